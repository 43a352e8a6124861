// Ownership and lifetime: shared references, handles that notice a death, and callbacks tied to their owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace cardhall {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

using Callback = std::function<void()>;

// The base of whatever a callback or a Handle may point at. It can live anywhere: in a Ref, a unique_ptr or a member.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Holding the result keeps a Ref-owned object alive. It is empty for other objects, and inside a constructor.
  Ref<const Object> keepAlive() const { return weak_from_this().lock(); }

 private:
  friend class UntypedHandle;

  mutable Ref<const Object*> life_;
};

class UntypedHandle {
 protected:
  UntypedHandle() = default;
  explicit UntypedHandle(const Object* object);

  bool isAlive() const;

 private:
  std::weak_ptr<const Object*> life_;
};

// A pointer that owns nothing and turns null when its object is gone. Unlike a weak_ptr it can be taken from `this` in
// a constructor. For the main thread only.
template <class T>
class Handle : UntypedHandle {
 public:
  Handle() = default;
  Handle(T* object) : UntypedHandle(object), object_(object) {}
  template <class Derived>
  Handle(const Ref<Derived>& object) : Handle(object.get()) {}

  T* get() const { return isAlive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return isAlive(); }

 private:
  T* object_ = nullptr;
};

// The body of a guarded callback. Inside that lambda, clang 14 would compile the branches not taken as well.
template <class Owner, class Function, class... Args>
void callFor([[maybe_unused]] Owner* owner, const Function& function, [[maybe_unused]] Args&&... args) {
  if constexpr (!std::is_member_function_pointer_v<Function>) {
    if constexpr (std::is_invocable_v<const Function&, Args...>) {
      function(std::forward<Args>(args)...);
    } else {
      function();
    }
  } else if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
    (owner->*function)(std::forward<Args>(args)...);
  } else {
    (owner->*function)();
  }
}

// A callback that does nothing once `owner` is gone, and keeps it alive while it runs. `function` is a member function
// of the owner or any callable; it may take the callback's arguments or none.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
  return [handle = Handle<Owner>(owner), function = std::move(function)]<class... Args>(Args&&... args) {
    Owner* self = handle.get();
    if (!self) return;
    const auto alive = self->keepAlive();
    callFor(self, function, std::forward<Args>(args)...);
  };
}

// The one instance of T, made on first use and never destroyed, so that nothing depends on the order of exit.
template <class T>
T& immortal() {
  static T& instance = *new T;
  return instance;
}

}  // namespace cardhall
