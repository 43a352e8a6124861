#include "engine/base/Object.h"

namespace cardhall {
namespace {

// True from the moment the last Ref lets go, while the destructors are still running.
bool isBeingDestroyed(const Object& object) {
  const std::weak_ptr<const Object> self = object.weak_from_this();
  const std::weak_ptr<const Object> neverShared;
  return self.expired() && (self.owner_before(neverShared) || neverShared.owner_before(self));
}

}  // namespace

UntypedHandle::UntypedHandle(const Object* object) {
  if (!object) return;
  if (!object->life_) object->life_ = make<const Object*>(object);
  life_ = object->life_;
}

bool UntypedHandle::isAlive() const {
  const auto life = life_.lock();
  return life && !isBeingDestroyed(**life);
}

}  // namespace cardhall
