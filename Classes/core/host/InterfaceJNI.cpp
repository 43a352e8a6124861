/*
 * Carries the client's requests to Java and brings text answers back. Requests for the activity
 * object look up its method on each call, while device facts and the social login go through
 * static methods by class name. Both paths run inside callJava, which finds the thread's
 * environment, bounds the local references and clears exceptions. The activity is shared between
 * threads under a mutex, and text crosses the border as UTF-16.
 */
#include "core/host/InterfaceJNI.h"

#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include <utf8.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr const char* kActivityClass = "com/zazozo/card/MainGameActivity";
constexpr const char* FBJavaClassName = "lib/util/FacebookHelper";

// Name and JNI signature must both match the Java method, or the lookup yields null and the call
// is logged as not found.
struct JavaMethod {
  const char* name;
  const char* signature;
};

constexpr JavaMethod kCallOut{"callOut", "(Ljava/lang/String;)Ljava/lang/String;"};

JavaMethod socialMethod(SocialRequest request) {
  switch (request) {
    case SocialRequest::Login: return {"login", "(I)V"};
    case SocialRequest::Logout: return {"logout", "(I)V"};
    case SocialRequest::PublishPhoto: return {"publish_photo", "(ILjava/lang/String;)V"};
    case SocialRequest::NoteRegistration: return {"onRegister", "()V"};
    case SocialRequest::FriendList: return {"getFriendList", "(I)V"};
    case SocialRequest::OwnProfile: break;
  }
  // OwnProfile leaves the switch to end here, so that the function returns a value on every path.
  return {"getMyProfile", "(I)V"};
}

// Attaches the calling thread if need be.
JNIEnv* findEnvironment(JavaVM* vm) {
  if (!vm) return nullptr;
  void* env = nullptr;
  jint status = vm->GetEnv(&env, InterfaceJNI::kJniVersion);
  // A thread that Java did not start has no environment until it is attached; one already attached
  // gets its own from GetEnv.
  if (status == JNI_EDETACHED) status = vm->AttachCurrentThread(&env, nullptr);
  return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Runs `call`, which says whether it reached the method, and leaves neither local references nor an exception behind.
template <class Call>
void callJava(JavaVM* vm, const char* method, Call call) {
  constexpr jint kLocalReferences = 8;
  JNIEnv* env = findEnvironment(vm);
  if (!env) return log::warning("cannot call the host's {}: this thread has no Java environment", method);

  // The frame collects the local references made by `call`. Without it they would pile up on a
  // native thread, which has no return to Java to free them. If the frame cannot be made, `call`
  // is not run.
  const bool hasFrame = env->PushLocalFrame(kLocalReferences) == JNI_OK;
  const bool isCalled = hasFrame && call(*env);
  if (env->ExceptionCheck() || !isCalled) {
    // A failed lookup leaves an exception pending as well, and most JNI functions must not be
    // called until it is cleared.
    env->ExceptionClear();
    log::warning("the host's {} {}", method, isCalled ? "threw an exception" : "was not found");
  }
  if (hasFrame) env->PopLocalFrame(nullptr);
}

template <class Call>
void callStatic(JavaVM* vm, const char* className, JavaMethod method, Call call) {
  callJava(vm, method.name, [&](JNIEnv& env) {
    jclass owner = env.FindClass(className);
    jmethodID id = owner ? env.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (id) call(env, owner, id);
    return id != nullptr;
  });
}

// The mask keeps the top five bits, which are the same for D800 to DFFF: DE00 & F800 = D800,
// whereas 0041 gives 0.
bool isSurrogate(char32_t unit) { return (unit & 0xF800U) == 0xD800U; }
bool isSurrogatePair(char32_t lead, char32_t trail) {
  return (lead & 0xFC00U) == 0xD800U && (trail & 0xFC00U) == 0xDC00U;
}

}  // namespace

std::string InterfaceJNI::toUtf8(JNIEnv& env, jstring text) {
  constexpr jchar kReplacement = 0xFFFD;
  if (!text) return {};
  const jsize length = env.GetStringLength(text);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  if (length > 0) env.GetStringRegion(text, 0, length, units.data());

  // utf16to8 throws on half a pair, so lone halves are replaced first. D83D DE00 is a pair and is
  // skipped whole; D83D followed by 0041 becomes FFFD 0041.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i + 1 < units.size() && isSurrogatePair(units[i], units[i + 1])) {
      ++i;
    } else if (isSurrogate(units[i])) {
      units[i] = kReplacement;
    }
  }
  std::string utf8;
  utf8::utf16to8(units.begin(), units.end(), std::back_inserter(utf8));
  return utf8;
}

jstring InterfaceJNI::toJavaString(JNIEnv& env, std::string_view utf8) {
  // The blank makes a character that is cut off at the end an invalid one, which is replaced instead of thrown about.
  const std::string valid = utf8::replace_invalid(std::string(utf8) + ' ');
  std::vector<jchar> units;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  // Leaves out the blank added above: "ab" makes three units, of which two are passed on. There is
  // at least one unit, so the length never falls below 0.
  return env.NewString(units.data(), static_cast<jsize>(units.size() - 1));
}

void InterfaceJNI::setJavaActiveObj(JNIEnv& env, jobject activity) {
  // The reference passed in ends with the native call that brought it; a global one lasts until it
  // is deleted. A null activity gives null, which leaves callOut() without a target.
  const jobject current = env.NewGlobalRef(activity);
  jobject previous = nullptr;
  {
    const std::lock_guard lock(activityMutex_);
    previous = std::exchange(activity_, current);
  }
  if (previous) env.DeleteGlobalRef(previous);
}

// The local reference keeps the activity alive for this call even if setJavaActiveObj() deletes
// the global one meanwhile. It is released with callJava's frame.
jobject InterfaceJNI::takeActivity(JNIEnv& env) {
  const std::lock_guard lock(activityMutex_);
  return activity_ ? env.NewLocalRef(activity_) : nullptr;
}

void InterfaceJNI::callOut(const std::string& request) {
  callJava(vm_, kCallOut.name, [&](JNIEnv& env) {
    jobject activity = takeActivity(env);
    jmethodID id =
        activity ? env.GetMethodID(env.GetObjectClass(activity), kCallOut.name, kCallOut.signature) : nullptr;
    jstring argument = id ? toJavaString(env, request) : nullptr;
    // Null when there is no activity, no such method or no memory for the text; callJava then logs
    // the call as not found.
    if (!argument) return false;
    jobject answer = env.CallObjectMethod(activity, id, argument);
    // The answer must not be touched while an exception is pending. It is only logged here.
    if (!env.ExceptionCheck()) log::debug("the host answered: {}", toUtf8(env, static_cast<jstring>(answer)));
    return true;
  });
}

std::string InterfaceJNI::getStaticText(const char* className, const char* method, const char* fallback) const {
  // The fallback stands when the method cannot be reached, throws or returns null. An empty answer
  // does replace it.
  std::string text = fallback;
  callStatic(vm_, className, {method, "()Ljava/lang/String;"}, [&](JNIEnv& env, jclass owner, jmethodID id) {
    jobject answer = env.CallStaticObjectMethod(owner, id);
    if (!env.ExceptionCheck() && answer) text = toUtf8(env, static_cast<jstring>(answer));
  });
  return text;
}

std::string InterfaceJNI::getVersionCode() { return getStaticText(kActivityClass, "getVersionCode", ""); }

std::string InterfaceJNI::getDeviceId() { return getStaticText(kActivityClass, "getDeviceId", "Android"); }

std::string InterfaceJNI::getVersionOS() { return getStaticText(kActivityClass, "getVersionOS", "Unknow"); }

std::string InterfaceJNI::getDeviceName() { return getStaticText(kActivityClass, "getDeviceName", "AndroidUnknow"); }

std::string InterfaceJNI::getSocialStatus() { return getStaticText(FBJavaClassName, "getStatus", ""); }

void InterfaceJNI::callSocial(SocialRequest request, int callbackId, const std::string& text) {
  callStatic(vm_, FBJavaClassName, socialMethod(request), [&](JNIEnv& env, jclass owner, jmethodID id) {
    // Each method takes as many of these as its signature names.
    const std::array<jvalue, 2> arguments{{{.i = callbackId}, {.l = toJavaString(env, text)}}};
    // Making the string may itself have thrown, and Java must not be called in that state.
    if (!env.ExceptionCheck()) env.CallStaticVoidMethodA(owner, id, arguments.data());
  });
}

}  // namespace cardhall
