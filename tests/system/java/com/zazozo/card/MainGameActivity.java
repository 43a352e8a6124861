package com.zazozo.card;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Stands in for the activity: it notes each request, and the thread that made it. */
public final class MainGameActivity {
  public record Request(String json, Thread thread) {}

  public final List<Request> requests = new CopyOnWriteArrayList<>();

  public native void nativeInit();

  public native void nativecall(int type, String json);

  public String callOut(String json) {
    requests.add(new Request(json, Thread.currentThread()));
    return "noted";
  }

  public static String getVersionCode() {
    return "12";
  }

  public static String getDeviceId() {
    return "java-device";
  }

  public static String getVersionOS() {
    return "14";
  }

  public static String getDeviceName() {
    return "Điện thoại 📱";
  }
}
