// An empty scene with the texts loaded, and probes that tell which touches get through.
#pragma once

#include <gmock/gmock.h>

#include "core/config/ConfigLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/Driver.h"
#include "ui/Stacking.h"

namespace cardhall::test {

inline constexpr std::string_view kOkPicture = "dialog/dialog_1.png";
inline constexpr std::string_view kCancelPicture = "dialog/dialog_2.png";
inline constexpr std::string_view kClickSound = "d11.mp3";
inline constexpr std::string_view kOpenSound = "d2.mp3";
inline constexpr std::string_view kCloseSound = "d20.mp3";

class KitFixture : public testing::Test, public Driver {
 protected:
  KitFixture() { ConfigLoader::getInstance().loadLookupData(); }

  // Whether a tap there reaches a handler of that priority.
  bool reaches(int touchPriority, Vec2 point = {20, 20}) {
    struct Probe : Node {
      bool touchBegan(const Touch&) override { return isTouched = true; }
      bool isTouched = false;
    };
    const auto probe = show(make<Probe>());
    probe->setTouchPriority(touchPriority);
    probe->setTouchEnabled(true);
    tap(point);
    probe->removeFromParent();
    return probe->isTouched;
  }

  void showHall() { scene().addAt(Sprite::create("contentUI/common/login/login_bg.png"), anchor::kBottomLeft, {}); }

  Director& director = Director::getInstance();
};

}  // namespace cardhall::test
