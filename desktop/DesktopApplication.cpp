#include "desktop/DesktopApplication.h"

#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"

namespace cardhall {
namespace {

constexpr float kDesignWidth = 1280;
constexpr std::string_view kFont = "ctzip/fz.TTF";

class TitleScene : public Scene {
 public:
  TitleScene() {
    addChild(ColorLayer::create({74, 14, 28}));
    addAt(Label::create("cardhall", kFont, 120), getCenter() + Vec2{0, 80})->setColor({245, 200, 90});
    const auto box = addAt(EditBox::create({500, 64}), getCenter() - Vec2{0, 80});
    box->addChild(ColorLayer::create(color::kBlack, 120, box->getContentSize()), -1);
    box->setFont(kFont, 32);
    box->setPlaceholder("Tên của bạn");
    setBackKeyEnabled(true);
  }

  void keyBackClicked() override { Director::getInstance().end(); }
};

class TitleApplication : public Application {
 public:
  void applicationDidFinishLaunching() override {
    auto& director = Director::getInstance();
    const Size frame = director.getFrameSize();
    director.setDesignResolution({kDesignWidth, kDesignWidth * frame.height / frame.width});
    director.pushScene(make<TitleScene>());
  }
};

}  // namespace

std::unique_ptr<Application> makeDesktopApplication(const Options&) { return std::make_unique<TitleApplication>(); }

}  // namespace cardhall
