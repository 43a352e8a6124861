package lib.util;

/** Stands in for the social login, which signs in a guest and answers from a thread of its own. */
public final class FacebookHelper {
  public static volatile boolean hasRegistered = false;

  public static native void nativeCallback(int callbackId, String answer);

  public static void login(int callbackId) {
    new Thread(() -> {
      nativeCallback(callbackId, null);
      nativeCallback(callbackId, "{\"status\":\"OPENED\",\"token\":\"guest:java-device\"}");
    }).start();
  }

  public static void onRegister() {
    hasRegistered = true;
  }

  private FacebookHelper() {}
}
