// The natives of the Java stand-in's Surface class: a GL surface, such as a phone would provide.
#include <vector>

#include <GLES2/gl2.h>
#include <jni.h>

#include "engine/base/Object.h"
#include "engine/render/GlContext.h"

extern "C" {

JNIEXPORT jboolean JNICALL Java_Surface_replace(JNIEnv*, jclass, jint width, jint height) {
  auto& context = cardhall::immortal<std::unique_ptr<cardhall::GlContext>>();
  context.reset();
  context = cardhall::GlContext::createOffscreen({width, height});
  return context != nullptr;
}

JNIEXPORT jintArray JNICALL Java_Surface_readPixels(JNIEnv* env, jclass, jint width, jint height) {
  const jsize count = width * height;
  std::vector<jint> pixels(count);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  jintArray result = env->NewIntArray(count);
  if (result) env->SetIntArrayRegion(result, 0, count, pixels.data());
  return result;
}

}  // extern "C"
