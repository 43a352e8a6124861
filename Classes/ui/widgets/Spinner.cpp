#include "ui/widgets/Spinner.h"

#include "engine/render/Sprite.h"
#include "ui/effects/Motion.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kWheel = "contentUI/common/ulti/loadingWait.png";
constexpr std::string_view kEmblem = "contentUI/common/ulti/icon.png";
}  // namespace art

constexpr float kSecondsPerTurn = 2;

}  // namespace

Spinner::Spinner() : wheel_(addChild(createWheel(kSecondsPerTurn))) {
  addChild(Sprite::create(art::kEmblem));
  setCascading(true);
}

Ref<Node> Spinner::createWheel(float secondsPerTurn) {
  auto wheel = Sprite::create(art::kWheel);
  wheel->runAction(spinForever(secondsPerTurn));
  return wheel;
}

}  // namespace cardhall
