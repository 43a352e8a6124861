// The Android activity as the host, reached through JNI. A call that cannot be made is logged and skipped.
#pragma once

#include <atomic>
#include <string_view>

#include <jni.h>

#include "core/host/Host.h"

namespace cardhall {

class InterfaceJNI final : public Host {
 public:
  static constexpr jint kJniVersion = JNI_VERSION_1_4;

  static InterfaceJNI& getInstance() { return immortal<InterfaceJNI>(); }

  // Any thread may call these two.
  void setJavaVM(JavaVM* vm) { vm_ = vm; }
  // A new activity replaces the one before, which is let go.
  void setJavaActiveObj(JNIEnv& env, jobject activity) {
    if (const jobject previous = activity_.exchange(env.NewGlobalRef(activity))) env.DeleteGlobalRef(previous);
  }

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

  std::atomic<JavaVM*> vm_ = nullptr;
  std::atomic<jobject> activity_ = nullptr;
};

}  // namespace cardhall
