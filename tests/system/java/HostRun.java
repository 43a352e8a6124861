import com.zazozo.card.GameRenderer;
import com.zazozo.card.MainGameActivity;
import java.lang.ref.WeakReference;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.BooleanSupplier;
import lib.util.FacebookHelper;

/** Takes the library through an activity's life. Its arguments are the asset folder and the data folder. */
public final class HostRun {
  // Half the design size, so that touches have to be converted.
  private static final int WIDTH = 640;
  private static final int HEIGHT = 360;
  private static final int BACKSPACE = 4;
  private static final String TEXT = "Tiến lên 🃏";

  private static final MainGameActivity activity = new MainGameActivity();

  public static void main(String[] folders) throws InterruptedException {
    System.loadLibrary("cardhall");
    System.loadLibrary("test-surface");
    // An activity that the host replaces is let go, and the newest one hears the requests.
    WeakReference<MainGameActivity> replaced = registerAndDrop();
    onAnotherThread(activity::nativeInit);
    requireCollected(replaced, "the replaced activity to be let go");
    GameRenderer.setFolders(folders[0], folders[1]);
    createSurface();

    runUntil("the device login, with the store's key", () -> hasRequest(1, "[\"" + TEXT + "\"]"));
    typeAName();
    signIn();
    answerFromAnotherThread();
    loseTheSurface();
    replaceWhileCalling();
    exit();
    System.out.println("Done.");
  }

  private static void answerFromAnotherThread() throws InterruptedException {
    onAnotherThread(() -> activity.nativecall(2, "{\"result\":0,\"token\":\"" + TEXT + "\"}"));
    require(!hasRequest(100, ""), "the answer waits for the main thread");
    runUntil("the purchase's token to come back for signing", () -> hasRequest(100, TEXT));
    require(activity.requests.stream().allMatch(request -> request.thread() == Thread.currentThread()),
        "every request comes from the main thread");
  }

  // A new activity may come on the UI thread while the game thread calls out: every call reaches one of them, and
  // none reaches a reference that has been let go.
  private static void replaceWhileCalling() throws InterruptedException {
    final int calls = 2000;
    List<MainGameActivity> activities = new CopyOnWriteArrayList<>();
    AtomicBoolean isCalling = new AtomicBoolean(true);
    Thread uiThread = new Thread(() -> {
      while (isCalling.get()) {
        MainGameActivity next = new MainGameActivity();
        activities.add(next);
        next.nativeInit();
      }
    });
    onAnotherThread(() -> {
      activities.add(new MainGameActivity());
      activities.get(0).nativeInit();
    });
    uiThread.start();
    for (int i = 0; i < calls; ++i) GameRenderer.backKeyPressed();
    isCalling.set(false);
    uiThread.join();
    onAnotherThread(activity::nativeInit);
    require(activities.size() > 1, "the activity to be replaced during the calls");
    require(activities.stream().mapToInt(replaced -> replaced.requests.size()).sum() == calls,
        "every call to reach an activity");
  }

  private static void typeAName() {
    // The preloader takes the taps until the configuration has come.
    runUntil("the name box to be edited", () -> {
      tap(220, 27);
      return GameRenderer.isEditing();
    });
    GameRenderer.insertText(TEXT);
    GameRenderer.pressKey(BACKSPACE);
  }

  private static void signIn() {
    runUntil("the social login", () -> {
      tap(580, 30);
      return FacebookHelper.hasRegistered;
    });
  }

  private static void loseTheSurface() {
    GameRenderer.touchBegan(0, 1, 180);
    GameRenderer.touchesCancelled();
    // Nothing moves during a pause.
    GameRenderer.pause();
    int[] before = drawnPixels();
    require(Arrays.stream(before).distinct().count() > 1000, "there is a picture");
    createSurface();
    require(Arrays.equals(before, drawnPixels()), "the second surface shows the same picture");
    GameRenderer.resume();
  }

  private static void exit() throws InterruptedException {
    GameRenderer.backKeyPressed();
    require(hasRequest(0, "[]"), "the back key asks to exit");
    onAnotherThread(() -> activity.nativecall(0, "{}"));
    require(!GameRenderer.drawFrame(), "the client ends");
    createSurface();
    require(!GameRenderer.drawFrame(), "it stays ended");
  }

  private static void createSurface() {
    require(Surface.replace(WIDTH, HEIGHT), "there is a GL context");
    GameRenderer.surfaceCreated(WIDTH, HEIGHT);
    GameRenderer.surfaceChanged(WIDTH, HEIGHT);
  }

  private static int[] drawnPixels() {
    GameRenderer.drawFrame();
    return Surface.readPixels(WIDTH, HEIGHT);
  }

  private static void tap(float x, float y) {
    GameRenderer.touchBegan(0, x, y);
    GameRenderer.touchMoved(0, x + 1, y);
    GameRenderer.touchEnded(0, x + 1, y);
  }

  private static boolean hasRequest(int function, String part) {
    String start = "{\"functionName\":" + function + ",";
    return activity.requests.stream().map(MainGameActivity.Request::json)
        .anyMatch(json -> json.startsWith(start) && json.contains(part));
  }

  private static void runUntil(String what, BooleanSupplier isDone) {
    long deadline = System.currentTimeMillis() + 60_000;
    while (!isDone.getAsBoolean()) {
      require(GameRenderer.drawFrame() && System.currentTimeMillis() < deadline, what);
    }
  }

  private static WeakReference<MainGameActivity> registerAndDrop() throws InterruptedException {
    MainGameActivity first = new MainGameActivity();
    onAnotherThread(first::nativeInit);
    return new WeakReference<>(first);
  }

  private static void requireCollected(WeakReference<?> reference, String what) throws InterruptedException {
    long deadline = System.currentTimeMillis() + 10_000;
    while (reference.get() != null) {
      require(System.currentTimeMillis() < deadline, what);
      System.gc();
      Thread.sleep(10);
    }
  }

  private static void onAnotherThread(Runnable work) throws InterruptedException {
    Thread thread = new Thread(work);
    thread.start();
    thread.join();
  }

  private static void require(boolean condition, String what) {
    if (!condition) throw new AssertionError("Expected: " + what);
  }

  private HostRun() {}
}
