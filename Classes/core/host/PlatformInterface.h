// Routes the answers of the social login to the screens that wait under their callback id.
#pragma once

#include <map>
#include <string>

#include "engine/base/Signal.h"

namespace cardhall {

class PlatformInterface {
 public:
  static PlatformInterface& getIns() { return immortal<PlatformInterface>(); }

  // `platformCallBack` is as for guarded(), and is given each answer's text for as long as `owner` exists. The owner
  // needs no base of its own (PlatformDelegate): the callback id and the function are all it gives.
  template <class Owner, class Function>
  void registerDelegate(int callbackId, Owner* owner, Function platformCallBack) {
    answers_[callbackId].connect(owner, std::move(platformCallBack));
  }
  void unregisterDelegate(const Object* owner);

  void CallFunctionName(int callbackId, const std::string& answer);

 private:
  std::map<int, Signal<const std::string&>> answers_;
};

}  // namespace cardhall
