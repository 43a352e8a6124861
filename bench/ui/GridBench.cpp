// What scrolling a grid costs, which must not depend on how many cells it has.
#include "bench/Bench.h"
#include "bench/Growth.h"
#include "bench/engine/Scenery.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall::bench {
namespace {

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

// Grids that take the screen in turns, each scrolled to and fro about the middle of its content, fast enough for a
// column to be recycled every other frame.
struct GridStage {
  GridStage() { Director::getInstance().pushScene(scene); }

  std::function<void()> prepare(int cellCount) {
    const auto source = std::make_shared<CardSource>(cellCount);
    const auto grid = MultiRowTableViewUtil::create(*source, kScreen);
    grid->setDirection(ScrollDirection::Horizontal);
    takeTurn(*scene, shown, grid);
    grid->reloadData();
    return [this, source, grid, frame = 0]() mutable {
      takeTurn(*scene, shown, grid);
      const int steps = std::abs(frame++ % 80 - 40) - 20;
      grid->setContentOffset({grid->getMinContainerOffset().x / 2 + steps * kCell.width / 2, 0});
      Director::getInstance().update(1.F / 60);
      Renderer::getInstance().drawFrame();
      context->finish();
    };
  }

  std::unique_ptr<GlContext> context = GlContext::createOffscreen(kScreen);
  Ref<Scene> scene = Scene::create();
  Ref<Node> shown;
};

void scrollSmallGrid(benchmark::State& state) {
  GridStage stage;
  auto frame = stage.prepare(100);
  frame();
  for (auto _ : state) frame();
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
}
BENCHMARK(scrollSmallGrid)->Name("grid/scroll 100 cells")->Iterations(kFrames);

void scrollLargeGrid(benchmark::State& state) {
  GridStage stage;
  const auto prepare = [&stage](int cellCount) { return stage.prepare(cellCount); };
  expectGrowth(state, prepare, {100, 100'000}, 1.2);
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
}
BENCHMARK(scrollLargeGrid)->Name("grid/scroll 100,000 cells, against 100")->Iterations(1);

}  // namespace
}  // namespace cardhall::bench
