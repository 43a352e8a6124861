package com.zazozo.card;

/** How a host runs the client on its GL surface. Every call is for the thread that owns the surface. */
public final class GameRenderer {
  public static native void setFolders(String assets, String data);

  public static native void surfaceCreated(int width, int height);

  public static native void surfaceChanged(int width, int height);

  public static native boolean drawFrame();

  public static native void pause();

  public static native void resume();

  public static native void touchBegan(int finger, float x, float y);

  public static native void touchMoved(int finger, float x, float y);

  public static native void touchEnded(int finger, float x, float y);

  public static native void touchesCancelled();

  public static native void backKeyPressed();

  public static native boolean isEditing();

  public static native void insertText(String text);

  public static native void pressKey(int key);

  private GameRenderer() {}
}
