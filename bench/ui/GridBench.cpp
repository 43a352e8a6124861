// What scrolling a grid costs, which must not depend on how many cells it has.
#include "bench/Bench.h"
#include "bench/engine/Scenery.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall::bench {
namespace {

constexpr const char* kSmallGrid = "grid/scroll 100 cells";
constexpr Size kCell{200, 240};
constexpr int kFrames = 240;

struct CardSource : TableViewDataSourceUtil {
  explicit CardSource(int cellCount) : count(cellCount) {}

  Size cellSizeForTable(const TableView&) override { return kCell; }
  int numberOfCellsInTableView(const TableView&) override { return count; }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int) override {
    if (auto cell = table.dequeueCell()) return cell;
    auto cell = TableViewCell::create();
    cell->addAt(Sprite::createWithTexture(sheet, scatterCards(1).front().onSheet), kCell.center());
    return cell;
  }

  int count;
  Ref<Texture> sheet = Texture::createFromImage(paintSheet());
};

// To and fro about the middle of the content, fast enough for a column to be recycled every other frame.
void scroll(benchmark::State& state, int cellCount) {
  const auto context = GlContext::createOffscreen(kScreen);
  CardSource source(cellCount);
  auto& director = Director::getInstance();
  director.pushScene(Scene::create());
  const auto grid = director.getTopScene()->addChild(MultiRowTableViewUtil::create(source, kScreen));
  grid->setDirection(ScrollDirection::Horizontal);
  grid->reloadData();

  int frame = 0;
  const auto runFrame = [&] {
    const int steps = std::abs(frame++ % 80 - 40) - 20;
    grid->setContentOffset({grid->getMinContainerOffset().x / 2 + steps * kCell.width / 2, 0});
    director.update(1.F / 60);
    Renderer::getInstance().drawFrame();
    context->finish();
  };
  runFrame();
  for (auto _ : state) runFrame();
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
  grid->removeFromParent();
}

void scrollSmallGrid(benchmark::State& state) { scroll(state, 100); }
BENCHMARK(scrollSmallGrid)->Name(kSmallGrid)->Iterations(kFrames);

void scrollLargeGrid(benchmark::State& state) {
  scroll(state, 100'000);
  expectRelative(state, kSmallGrid, 1.2);
}
BENCHMARK(scrollLargeGrid)->Name("grid/scroll 100,000 cells")->Iterations(kFrames);

}  // namespace
}  // namespace cardhall::bench
