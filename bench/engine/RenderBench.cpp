// What a frame costs: drawing it, and moving and batching its nodes.
#include "bench/Bench.h"
#include "bench/Growth.h"
#include "bench/engine/Scenery.h"
#include "engine/actions/Actions.h"
#include "engine/assets/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace cardhall::bench {
namespace {

constexpr float kFrameTime = 1.F / 60;
constexpr int kFrames = 60;
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";
constexpr const char* kFont = "Roboto-Bold.ttf";

// A running scene with a context to draw it in.
struct Stage {
  Stage() {
    FileUtils::getInstance().setAssetRoot(kFontFolder);
    Director::getInstance().pushScene(scene);
    scene->addAt(Sprite::createWithTexture(Texture::createFromImage(paintBackground())), kScreen.center());
  }

  void runFrame() const {
    Director::getInstance().update(kFrameTime);
    Renderer::getInstance().drawFrame();
    context->finish();
  }

  void timeFrames(benchmark::State& state) const {
    runFrame();
    for (auto _ : state) runFrame();
    expectRelative(state, kReferenceScene);
    reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
  }

  std::unique_ptr<GlContext> context = GlContext::createOffscreen(kScreen);
  Ref<Scene> scene = Scene::create();
};

void addCards(Node& parent, int count) {
  const auto sheet = Texture::createFromImage(paintSheet());
  for (const auto& [onSheet, position] : scatterCards(count)) {
    parent.addAt(Sprite::createWithTexture(sheet, onSheet), anchor::kBottomLeft, position);
  }
}

void drawReferenceScene(benchmark::State& state) {
  const Stage stage;
  addCards(*stage.scene, kReferenceCards);
  stage.timeFrames(state);
}
BENCHMARK(drawReferenceScene)->Name("draw/reference scene")->Iterations(kFrames);

// Turned cards cannot be moved onto whole pixels, so every one of theirs is filtered.
void drawTurnedCards(benchmark::State& state) {
  const Stage stage;
  const auto cards = stage.scene->addChild(Node::create());
  addCards(*cards, kReferenceCards);
  cards->setRotation(0.01F);
  stage.timeFrames(state);
}
BENCHMARK(drawTurnedCards)->Name("draw/reference scene, every card filtered")->Iterations(kFrames);

// A table, seats made of three sheets, a stencil and two labels, a deck of cards, and a dialog over a dimming layer.
void addBusyTable(Node& scene) {
  const std::array sheets{Texture::createFromImage(paintSheet()), Texture::createFromImage(paintSheet()),
                          Texture::createFromImage(paintSheet())};
  const auto picture = [&sheets](int sheet, Size size) {
    auto sprite = Sprite::createWithTexture(sheets[sheet], scatterCards(1).front().onSheet);
    sprite->setScaleXY({size.width / kCard.width, size.height / kCard.height});
    return sprite;
  };
  scene.addAt(picture(0, {1100, 520}), kScreen.center());
  for (int i = 0; i < 9; ++i) {
    const Vec2 around = Vec2{1, 0}.rotated(radians(40.F * static_cast<float>(i)));
    const auto seat = scene.addAt(Node::create(), kScreen.center() + Vec2{around.x * 540, around.y * 280});
    seat->addChild(picture(1, {110, 110}));
    const auto avatar = seat->addChild(ClippingNode::create(picture(1, {96, 96})));
    avatar->setAlphaThreshold(0.05F);
    avatar->addChild(picture(2, {100, 100}));
    seat->addAt(picture(0, {140, 50}), {0, -60});
    seat->addAt(Label::create("Nguyễn Thị Hằng", kFont, 18), {0, -50});
    seat->addAt(Label::create("1.250.000", kFont, 18), {0, -70});
  }
  addCards(scene, 52);
  scene.addChild(ColorLayer::create(color::kBlack, 150));
  scene.addAt(picture(1, {640, 380}), kScreen.center());
  scene.addAt(Label::create("Bạn không đủ tiền để vào bàn này. Bạn có muốn nạp thêm không?", kFont, 28, {560, 0}),
              kScreen.center());
}

void drawBusyTable(benchmark::State& state) {
  const Stage stage;
  addBusyTable(*stage.scene);
  stage.timeFrames(state);
}
BENCHMARK(drawBusyTable)->Name("draw/busy table under a dialog")->Iterations(kFrames);

void addMovingCards(Node& scene, int count) {
  addCards(scene, count);
  for (const auto& card : scene.getChildren()) {
    card->runAction(repeatForever(thereAndBack(spawn(moveBy(0.5F, {40, 25}), rotateBy(0.5F, 30)))));
  }
}

// Moving cards, a heap of them for each size, that take the stage in turns. A frame stops short of the draw calls,
// which are the driver's.
struct BatchStage : Stage {
  BatchStage() { Renderer::getInstance().setSubmitting(false); }

  std::function<void()> prepare(int count) {
    const auto cards = Node::create();
    addMovingCards(*cards, count);
    return [this, cards] {
      takeTurn(*scene, shown, cards);
      Director::getInstance().update(kFrameTime);
      Renderer::getInstance().drawFrame();
    };
  }

  Ref<Node> shown;
};

void batchThousand(benchmark::State& state) {
  BatchStage stage;
  const auto frame = stage.prepare(1000);
  frame();
  for (auto _ : state) frame();
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
  expectTime(state, std::chrono::duration<double>(0.05 * kFrameTime));
}
BENCHMARK(batchThousand)->Name("frame/update and batch 1,000 nodes")->Iterations(10 * kFrames);

void batchTenThousand(benchmark::State& state) {
  BatchStage stage;
  // Linear is 10 and quadratic 100. A node costs the same from 500 to 5,000 of them, but 10,000 (some 3 KB each) no
  // longer fit the processor's cache, and there a node costs up to twice as much.
  const auto prepare = [&stage](int count) { return stage.prepare(count); };
  expectGrowth(state, prepare, {1000, 10000}, 20);
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
}
BENCHMARK(batchTenThousand)->Name("frame/update and batch 10,000 nodes, against 1,000")->Iterations(1);

void countSteadyAllocations(benchmark::State& state) {
  const Stage stage;
  addMovingCards(*stage.scene, 1000);
  addBusyTable(*stage.scene);
  stage.runFrame();
  stage.runFrame();
  const auto before = countAllocations();
  for (auto _ : state) stage.runFrame();
  expectFigure(state, static_cast<double>(countAllocations() - before), 0, "allocations");
}
BENCHMARK(countSteadyAllocations)->Name("frame/heap use of 70 steady frames")->Iterations(70);

}  // namespace
}  // namespace cardhall::bench
