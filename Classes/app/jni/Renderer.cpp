// The static natives of com.zazozo.card.GameRenderer, through which a host runs the client on its GL surface. They are
// all for the thread that owns the surface, which is the client's main thread.
#include "app/ClientApplication.h"
#include "core/host/InterfaceJNI.h"
#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

Size surfaceOf(jint width, jint height) {
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 locationOf(jfloat x, jfloat y) { return Director::getInstance().convertFromSurface({x, y}); }

// Why the client cannot start: another client holds the data folder. Empty when it may.
std::string& folderRefusal() { return immortal<std::string>(); }

void throwIllegalState(JNIEnv& env, const char* reason) {
  if (jclass exception = env.FindClass("java/lang/IllegalStateException")) env.ThrowNew(exception, reason);
}

void start(JNIEnv& env, Size surface) try {
  // Without its folder the client would keep what it is given, a paid receipt among it, in memory only.
  if (!folderRefusal().empty()) {
    throwIllegalState(env, folderRefusal().c_str());
    return;
  }
  auto application = std::make_unique<ClientApplication>(ClientApplication::findDeployment());
  AudioEngine::getInstance().openDevice();
  Engine::getInstance().start(std::move(application), surface);
} catch (const DeploymentError& error) {
  throwIllegalState(env, error.what());
}

}  // namespace

extern "C" {

// Before the first surface, which will not start the client on a data folder that another client holds.
JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_setFolders(JNIEnv* env, jclass, jstring assets, jstring data) {
  FileUtils::getInstance().setAssetRoot(InterfaceJNI::toUtf8(*env, assets));
  try {
    UserDefault::getInstance().setDirectory(InterfaceJNI::toUtf8(*env, data));
    folderRefusal().clear();
  } catch (const FolderInUse& error) {
    folderRefusal() = error.what();
  }
}

// The first surface starts the client, or throws an IllegalStateException that says what is wrong with the deployment
// or the data folder. A later one stands for a lost GL context.
JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_surfaceCreated(JNIEnv* env, jclass, jint width, jint height) {
  auto& engine = Engine::getInstance();
  if (engine.isStarted()) {
    engine.restore();
  } else if (!engine.hasEnded()) {
    start(*env, surfaceOf(width, height));
  }
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
  Engine::getInstance().resize(surfaceOf(width, height));
}

// False once the client has ended: the host then closes the activity.
JNIEXPORT jboolean JNICALL Java_com_zazozo_card_GameRenderer_drawFrame(JNIEnv*, jclass) {
  auto& engine = Engine::getInstance();
  if (!engine.isStarted()) return JNI_FALSE;
  engine.step();
  if (engine.hasEnded()) {
    engine.stop();
    return JNI_FALSE;
  }
  engine.draw();
  return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_pause(JNIEnv*, jclass) {
  Engine::getInstance().enterBackground();
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_resume(JNIEnv*, jclass) {
  Engine::getInstance().enterForeground();
}

// Touches are in pixels from the surface's top left corner.
JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_touchBegan(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  InputDispatcher::getInstance().touchBegan(finger, locationOf(x, y));
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_touchMoved(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  InputDispatcher::getInstance().touchMoved(finger, locationOf(x, y));
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_touchEnded(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  InputDispatcher::getInstance().touchEnded(finger, locationOf(x, y));
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_touchesCancelled(JNIEnv*, jclass) {
  InputDispatcher::getInstance().cancelTouches();
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_backKeyPressed(JNIEnv*, jclass) {
  InputDispatcher::getInstance().backKeyPressed();
}

// The host shows its keyboard while this is true.
JNIEXPORT jboolean JNICALL Java_com_zazozo_card_GameRenderer_isEditing(JNIEnv*, jclass) {
  return TextInput::getInstance().getFocus() != nullptr;
}

JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_insertText(JNIEnv* env, jclass, jstring text) {
  if (TextField* field = TextInput::getInstance().getFocus()) field->insertText(InterfaceJNI::toUtf8(*env, text));
}

// `key` is the number of an EditKey.
JNIEXPORT void JNICALL Java_com_zazozo_card_GameRenderer_pressKey(JNIEnv*, jclass, jint key) {
  if (TextField* field = TextInput::getInstance().getFocus()) field->pressKey(static_cast<EditKey>(key));
}

}  // extern "C"
}  // namespace cardhall
