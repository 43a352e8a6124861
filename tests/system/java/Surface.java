/** An offscreen GL surface for the calling thread. */
final class Surface {
  /** Destroys the surface and its context, if there is one, and makes another. */
  static native boolean replace(int width, int height);

  static native int[] readPixels(int width, int height);
}
