/*
 * Flies chips from one point to another in two ways: as a stack whose chips leave one by one, or
 * as a burst that is steered home frame by frame. Both build a node of chip sprites and give it to
 * EffectUtil with a delay as its lifetime; when that is over, the node goes with whatever chips it
 * still holds.
 */
#include "ui/effects/CommonEffect.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "ui/effects/EffectUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kChip = "contentUI/common/ulti/chip{}.png";
constexpr int kChipKinds = 4;
}  // namespace art

// Counts are worked out from amounts that a server sent.
constexpr int kMaxChips = 200;

// The pictures are numbered from 1 and repeat: indexes 0 to 3 take chips 1 to 4, and index 4 takes
// chip 1 again.
Ref<Sprite> createChip(int index, float scale) {
  auto chip = Sprite::create(fmt::format(art::kChip, index % art::kChipKinds + 1));
  chip->setScale(scale);
  return chip;
}

struct Flight {
  float moveTime;
  float easeRate;
  float step;
  // How long the effect stays after the last chip has left.
  float linger;
};

void flyStack(int count, Vec2 from, Vec2 to, const Flight& flight) {
  // A negative count becomes an empty stack.
  count = std::clamp(count, 0, kMaxChips);
  const auto stack = Node::create();
  for (int index = 0; index < count; ++index) {
    const auto chip = stack->addAt(createChip(index, 0.6F), from + Vec2{0, 7 * index});
    // The highest index waits least. With 5 chips and a step of 0.1, index 4 leaves after 0.1
    // seconds and index 0 after 0.5.
    chip->runAction(sequence(delay(flight.step * (count - index)),
                             eased(ease::inOut(flight.easeRate), moveTo(flight.moveTime, to)), setShown(false)));
  }
  // The last chip leaves at step * count, and linger runs from there: 5 chips of a rain give 0.5 +
  // 0.25 = 0.75 seconds.
  EffectUtil::play(stack, delay(flight.step * count + flight.linger));
}

class FireWork : public Node {
 public:
  FireWork(int count, Vec2 from, Vec2 to, float wait, float scale) : target_(to), speedScale_(scale) {
    // One random turn for the whole burst; the chips are then spread evenly around the circle, 10
    // of them 36 degrees apart.
    const float firstAngle = kPi * randomBelow(10) / 10;
    for (int index = 0; index < count; ++index) {
      const auto chip = addAt(createChip(index, 0.7F), from);
      chip->setVisible(false);
      const float speed = scale * (kMinLaunchSpeed + randomBelow(kLaunchSpeedSpread));
      sparks_.push_back({chip, Vec2{speed, 0}.rotated(firstAngle + 2 * kPi * index / count)});
    }
    // The chips stay hidden through the wait, and the first flight step shows them.
    scheduleOnce("launch", wait, [this] { schedule("fly", 0, [this](float elapsed) { onFireWorkFrame(elapsed); }); });
  }

 private:
  static constexpr int kMinLaunchSpeed = 1100;
  static constexpr int kLaunchSpeedSpread = 600;
  static constexpr float kMaxSpeed = 1500;
  // The pull towards the target is nil at this distance, and grows to either side of it.
  static constexpr float kSlackDistance = 700;
  static constexpr float kCatchDistance = 30;

  struct Spark {
    Ref<Node> chip;
    Vec2 velocity;
  };

  void onFireWorkFrame(float elapsed) {
    for (Spark& spark : sparks_) fly(spark, elapsed);
    // Chips that arrived have left their parent. They are erased after the loop, so that it does
    // not change the list it walks.
    std::erase_if(sparks_, [](const Spark& spark) { return !spark.chip->getParent(); });
  }

  void fly(Spark& spark, float elapsed) const {
    Node& chip = *spark.chip;
    const Vec2 way = target_ - chip.getPosition();
    // At a distance of 1000 the pull is 300, and at 100 it is 600, both times the speed scale.
    spark.velocity += way.normalized() * std::abs(kSlackDistance - way.length()) * speedScale_;
    // Keeps the direction and caps the speed. At a scale of 0.7 the cap is 1050, so a chip
    // launched faster is held to that from its first step.
    spark.velocity = spark.velocity.normalized() * std::min(spark.velocity.length(), kMaxSpeed * speedScale_);
    chip.setPosition(chip.getPosition() + spark.velocity * elapsed);
    chip.setVisible(true);

    const Vec2 left = target_ - chip.getPosition();
    // The catch area must be larger than a step, or chips could jump over it: at full speed and 60
    // frames a second a step is 1500 / 60 = 25.
    if (std::abs(left.x) < kCatchDistance && std::abs(left.y) < kCatchDistance) chip.removeFromParent();
  }

  Vec2 target_;
  float speedScale_;
  std::vector<Spark> sparks_;
};

}  // namespace

void CommonEffect::createFlyCoinEffect(int count, Vec2 from, Vec2 to, float moveTime, float easeRate, float step) {
  flyStack(count, from, to, {.moveTime = moveTime, .easeRate = easeRate, .step = step, .linger = moveTime - 0.25F});
}

void CommonEffect::createRainCoinEffect(int count, Vec2 from, Vec2 to) {
  flyStack(count, from, to, {.moveTime = 0.4F, .easeRate = 1, .step = 0.1F, .linger = 0.25F});
}

void CommonEffect::createFireWorkCoinEffect(int count, Vec2 from, Vec2 to, float wait, float scale) {
  EffectUtil::play(make<FireWork>(std::min(count, kMaxChips), from, to, wait, scale), delay(2 * wait + 4 * scale));
}

}  // namespace cardhall
