/*
 * Drives the scene tree, its actions, timers and input without a window, by stepping the director
 * by hand. Probe scenes write what happens to them into one shared list, and the tests compare
 * that list, order included. Time passes only through director.update, mostly by way of run, which
 * makes the results repeatable. Scene changes take effect on an update and not in the call that
 * asks for them.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timer.h"

namespace cardhall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes down everything that happens to it.
class Probe : public Scene {
 public:
  Probe(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

  // Runs inside touchBegan, so a test can change the tree while the touch is still being handed
  // out.
  Callback whenTouched;

  bool touchBegan(const Touch&) override {
    note("began");
    if (whenTouched) whenTouched();
    // Claims the touch, which is what brings the later ended or cancelled call to this probe.
    return true;
  }
  void touchEnded(const Touch&) override { note("ended"); }
  void touchCancelled(const Touch&) override { note("cancelled"); }
  void keyBackClicked() override { note("back"); }

 private:
  void onEnter() override { note("enter"); }
  void onEnterTransitionDidFinish() override { note("entered"); }
  void onExitTransitionDidStart() override { note("exiting"); }
  void onExit() override { note("exit"); }
  void note(const std::string& what) { events_.push_back(name_ + " " + what); }

  std::string name_;
  Events& events_;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    director.pushScene(root);
    // Lets the pushed root start running before a test begins.
    director.update(0);
  }

  void run(float seconds) {
    // Rounds to whole frames of 1/60 second: 0.25 becomes 15 updates and 0.3 becomes 18.
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) director.update(1.F / 60);
  }

  Ref<Probe> addTouchable(const std::string& name, int priority) {
    auto probe = root->addChild(make<Probe>(name, events));
    probe->setTouchPriority(priority);
    probe->setTouchEnabled(true);
    // Drops the notes made while the probe entered, so that a test sees just what it causes
    // itself.
    events.clear();
    return probe;
  }

  void tap() {
    input.touchBegan(0, {});
    input.touchEnded(0, {});
  }

  // Hands over the notes and leaves the list empty, so each check covers what happened since the
  // last one.
  Events takeEvents() { return std::exchange(events, {}); }

  Director& director = Director::getInstance();
  InputDispatcher& input = InputDispatcher::getInstance();
  Ref<Scene> root = Scene::create();
  Events events;
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(SceneTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
  auto node = root->addAt(Node::create(), anchor::kCenter, {100, 100});
  node->setContentSize({40, 20});
  node->setScale(2);
  node->setRotation(90);
  // The point is the middle of the right edge, 20 from the centre. Scale makes that 40, and a
  // clockwise quarter turn points it down: y is 100 - 40 = 60.
  expectNear(node->convertToWorldSpace({40, 10}), {100, 60});
  expectNear(node->convertToNodeSpace({100, 60}), {40, 10});
  // After the quarter turn the doubled width of 80 has become the height.
  EXPECT_NEAR(node->getBoundingBox().size.height, 80, 0.01);

  auto layer = root->addAt(Layer::create(), {10, 10});
  // A layer's own origin lands on the given position, with no shift by an anchor.
  expectNear(layer->convertToWorldSpace({}), {10, 10});

  node->setScale(0);
  // At scale 0 positions cannot be mapped back into the node, so even its own centre does not
  // count as inside.
  EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(SceneTest, NoBorderCropsEvenly) {
  director.setFrameSize({1000, 1000});
  director.setDesignResolution({1280, 640});
  // The larger of the two scales wins, 1000 / 640. Of the design width 1000 / 1.5625 = 640 stays
  // visible, and the rest is cut equally, 320 on each side.
  expectNear(director.getVisibleRect().origin, {320, 0});
  expectNear(director.convertFromSurface({0, 0}), {320, 640});
}

TEST_F(SceneTest, ChildrenStandByZThenByArrival) {
  auto a = root->addChild(Node::create(), 1);
  auto b = root->addChild(Node::create(), 0);
  auto c = root->addChild(Node::create(), 1);
  EXPECT_THAT(root->getChildren(), ElementsAre(b, a, c));
  // Setting the same z again still counts as a new arrival, so a moves behind c.
  a->setZOrder(1);
  EXPECT_THAT(root->getChildren(), ElementsAre(b, c, a));
}

TEST_F(SceneTest, ATransitionEndsTheOldSceneBeforeItFinishesTheNewOne) {
  auto old = addTouchable("old", 0);
  director.pushScene(make<Probe>("new", events), MoveIn{0.5});
  // The push has only been noted so far; the old scene runs until the next update.
  EXPECT_EQ(director.getRunningScene(), root.get());
  run(0.25);
  // A touch in the middle of a transition reaches neither scene, so the list below has no "began".
  tap();
  EXPECT_THAT(takeEvents(), ElementsAre("old exiting", "new enter"));
  run(0.3);
  EXPECT_THAT(takeEvents(), ElementsAre("old exit", "new entered"));

  director.pushScene(Scene::create(), MoveIn{0.5});
  run(0.1);
  // Both pops come while a transition is still running. It is cut short, the scenes in between
  // leave, and the root enters again. The extra popScene must not remove the root, which the last
  // tap shows by still being answered.
  director.popToRootScene();
  director.popScene();
  run(0.1);
  EXPECT_THAT(takeEvents(), ElementsAre("new exiting", "new exit", "old enter", "old entered"));
  tap();
  EXPECT_THAT(takeEvents(), ElementsAre("old began", "old ended"));
}

TEST_F(SceneTest, ACoveredSceneWaits) {
  root->runAction(moveBy(1, {60, 0}));
  run(0.5);
  director.pushScene(Scene::create());
  run(5);
  // Half the move was done before the cover came. The five covered seconds add nothing, and the
  // other half follows after the pop.
  expectNear(root->getPosition(), {30, 0});
  director.popScene();
  run(0.5);
  expectNear(root->getPosition(), {60, 0});
}

TEST_F(SceneTest, ComposedActionsKeepTimeAndLandExactly) {
  auto node = root->addChild(Node::create());
  int rounds = 0;
  // The spawn lasts 1 second, as long as its longer part. Each of the three rounds takes 0.25 up
  // and 0.25 back, so they end at 2.5, and the rotation ends at 3.
  node->runAction(sequence(spawn(eased(ease::elasticOut(), scaleTo(1, 3)), jumpBy(0.5, {10, 0}, 30, 1)),
                           repeat(sequence(thereAndBack(moveBy(0.25, {0, 8})), call([&] { ++rounds; })), 3),
                           rotateTo(0.5, 350)));
  run(0.25);
  // Half of the jump's 0.5 seconds: half the distance at full height.
  expectNear(node->getPosition(), {5, 30});
  run(1);
  EXPECT_EQ(node->getScale(), 3);
  // At 1.25 seconds the jump has landed at x 10 and the first round is at its turning point, 8 up.
  expectNear(node->getPosition(), {10, 8});
  run(1.5);
  EXPECT_EQ(rounds, 3);
  // The turn to 350 takes the short way, 10 degrees back from 0, and is half done at 2.75 seconds:
  // 360 - 5 = 355.
  EXPECT_NEAR(node->getRotation(), 355, 0.01);
  run(0.25);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, OneLongFrameSkipsNoStep) {
  int calls = 0;
  root->runAction(repeatForever(after(1, [&] { ++calls; })));
  // One update covers three whole periods and half of a fourth, so the callback must run three
  // times and not once.
  director.update(3.5);
  EXPECT_EQ(calls, 3);
}

TEST_F(SceneTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const Ease& curve : {ease::in(2), ease::out(2), ease::inOut(3), ease::sineInOut(), ease::backOut(),
                            ease::elasticOut(), ease::elasticInOut(), ease::bounceOut(), ease::bounceInOut()}) {
    EXPECT_NEAR(curve(0), 0, 0.002);
    EXPECT_NEAR(curve(1), 1, 0.002);
    // Neighbouring points may differ by 0.04 at most, which lets steep curves pass but catches a
    // jump between two pieces of a curve.
    for (float t = 0; t < 0.999F; t += 0.001F) EXPECT_NEAR(curve(t), curve(t + 0.001F), 0.04);
  }
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnNodeAndOthers) {
  const int before = Node::getLiveCount();
  // Only plain pointers are kept, so the tree holds the nodes and removing them there really ends
  // them.
  Node* first = root->addChild(Node::create()).get();
  Node* second = root->addChild(Node::create()).get();
  first->runAction(sequence(call([&] {
                              root->removeAllChildren();
                              // Still touches the node after its removal, so the node has to live
                              // until its own callback returns.
                              first->setTag(7);
                            }),
                            call([] { FAIL() << "ran after its action was stopped"; })));
  first->schedule("late", 0, [](float) { FAIL(); });
  second->runAction(call([] { FAIL(); }));
  run(0.1);
  EXPECT_EQ(Node::getLiveCount(), before);
}

TEST_F(SceneTest, TimersDoNotDriftAndMayReplaceThemselves) {
  int ticks = 0;
  Timer timer;
  timer.start(0.1, [&](float) { ++ticks; });
  // The callback reuses its own name while it runs. The replacement must survive the end of the
  // first entry; it fires at 1 + 9 = 10 seconds and stops the timer.
  root->scheduleOnce("step", 1, [&] { root->scheduleOnce("step", 9, [&] { timer.stop(); }); });
  run(9.95);
  // At 9.95 seconds 99 tenths have passed. A timer that lost the remainder of each frame would
  // fall behind here.
  EXPECT_EQ(ticks, 99);
  run(5);
  EXPECT_EQ(ticks, 100);
  EXPECT_FALSE(root->isScheduled("step"));
}

TEST_F(SceneTest, AGuardedCallbackOutlivesItsOwnerHarmlessly) {
  auto node = Node::create();
  const std::function<void(int)> setTag = guarded(node.get(), &Node::setTag);
  setTag(3);
  EXPECT_EQ(node->getTag(), 3);
  // Drops the last reference, so the call below must do nothing instead of reaching a dead node.
  node.reset();
  setTag(4);
}

TEST_F(SceneTest, TouchesGoByPriorityUntilSwallowed) {
  auto hidden = addTouchable("hidden", 0);
  auto cover = addTouchable("cover", 0);
  auto list = addTouchable("list", -5);
  list->setSwallowsTouches(false);
  tap();
  // The lower priority number goes first, and list lets the touch through. Among equals the later
  // one is asked first, so cover swallows it before hidden.
  EXPECT_THAT(takeEvents(), ElementsAre("list began", "cover began", "list ended", "cover ended"));

  input.touchBegan(0, {});
  events.clear();
  // Disabling a node in mid-touch cancels the touch for it at once. cancelTouches then reaches
  // cover alone, and the late end finds nobody.
  list->setTouchEnabled(false);
  input.cancelTouches();
  input.touchEnded(0, {});
  EXPECT_THAT(takeEvents(), ElementsAre("list cancelled", "cover cancelled"));
}

TEST_F(SceneTest, AHandlerMayRemoveItselfAndTheNext) {
  addTouchable("behind", 1);
  Probe* front = addTouchable("front", 0).get();
  front->setSwallowsTouches(false);
  front->whenTouched = [this] {
    root->removeAllChildren();
    // Removes front's own "began" and the exit notes, so whatever is left at the end came from a
    // call after the removal.
    events.clear();
  };
  tap();
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(SceneTest, TheBackKeyGoesToTheLatestListenerOnly) {
  addTouchable("screen", 0)->setBackKeyEnabled(true);
  auto popup = addTouchable("popup", 0);
  popup->setBackKeyEnabled(true);
  input.backKeyPressed();
  EXPECT_THAT(takeEvents(), ElementsAre("popup back"));
  // Once the popup is gone, the key falls back to the listener before it.
  popup->removeFromParent();
  events.clear();
  input.backKeyPressed();
  EXPECT_THAT(takeEvents(), ElementsAre("screen back"));
}

}  // namespace
}  // namespace cardhall
