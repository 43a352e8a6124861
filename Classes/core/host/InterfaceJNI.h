// The Android activity as the host, reached through JNI. A call that cannot be made is logged and skipped.
#pragma once

#include <atomic>
#include <mutex>
#include <string_view>

#include <jni.h>

#include "core/host/Host.h"

namespace cardhall {

class InterfaceJNI final : public Host {
 public:
  static constexpr jint kJniVersion = JNI_VERSION_1_4;

  static InterfaceJNI& getInstance() { return immortal<InterfaceJNI>(); }

  // Any thread may call these two, and every call below.
  void setJavaVM(JavaVM* vm) { vm_ = vm; }
  // A new activity replaces the one before, which is let go. A call to the old one that is under way keeps it until
  // it returns.
  void setJavaActiveObj(JNIEnv& env, jobject activity);

  // JNI's own "UTF" functions use a variant that garbles emoji; these two speak real UTF-8. Null reads as "", and
  // what is not valid text becomes U+FFFD.
  static std::string toUtf8(JNIEnv& env, jstring text);
  static jstring toJavaString(JNIEnv& env, std::string_view utf8);

  void callOut(const std::string& request) override;

  std::string getVersionCode() override;
  std::string getDeviceId() override;
  std::string getVersionOS() override;
  std::string getDeviceName() override;

  void callSocial(SocialRequest request, int callbackId, const std::string& text) override;
  std::string getSocialStatus() override;

 private:
  std::string getStaticText(const char* className, const char* method, const char* fallback) const;
  // A local reference to the activity for the calling thread, or null.
  jobject takeActivity(JNIEnv& env);

  std::atomic<JavaVM*> vm_ = nullptr;
  std::mutex activityMutex_;  // A call takes its local reference under it, so that none is taken from a deleted one.
  jobject activity_ = nullptr;
};

}  // namespace cardhall
