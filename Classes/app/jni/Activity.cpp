// What the activity and the social-login class call, from any thread.
#include "core/host/InterfaceJNI.h"

using cardhall::Host;
using cardhall::HostFunction;
using cardhall::InterfaceJNI;

extern "C" {

// The VM calls this while it loads the library, and refuses the library if it does not support the
// returned version. A JavaVM pointer serves every thread, whereas a JNIEnv belongs to one.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  InterfaceJNI::getInstance().setJavaVM(vm);
  return InterfaceJNI::kJniVersion;
}

// `activity` is a local reference, which ends with this call; keeping the object takes a global
// one.
JNIEXPORT void JNICALL Java_com_zazozo_card_MainGameActivity_nativeInit(JNIEnv* env, jobject activity) {
  InterfaceJNI::getInstance().setJavaActiveObj(*env, activity);
}

// `type` is the number of a HostFunction, so the Java side and that enum have to agree.
JNIEXPORT void JNICALL Java_com_zazozo_card_MainGameActivity_nativecall(JNIEnv* env, jobject, jint type, jstring json) {
  Host::answer(static_cast<HostFunction>(type), InterfaceJNI::toUtf8(*env, json));
}

JNIEXPORT void JNICALL Java_lib_util_FacebookHelper_nativeCallback(JNIEnv* env, jclass, jint callbackId,
                                                                   jstring answer) {
  Host::answerSocial(callbackId, InterfaceJNI::toUtf8(*env, answer));
}

}  // extern "C"
