#include "ui/widgets/NumberLabelUtil.h"

#include "core/text/StringUtil.h"
#include "engine/actions/Actions.h"

namespace cardhall {
namespace {

constexpr std::string_view kStepTimer = "count step";
constexpr std::string_view kEndTimer = "count end";
constexpr int kSwellTag = 1;

constexpr float kStepInterval = 0.1F;
constexpr float kSwellPerStep = 1.01F;
constexpr float kShrinkTime = 0.4F;

}  // namespace

NumberLabelUtil::NumberLabelUtil(Gold number, float fontSize)
    : LabelUtil(std::to_string(number), font::kMedium, fontSize), target_(number), shown_(number) {}

void NumberLabelUtil::setNumber(Gold number) {
  const bool isNew = std::exchange(target_, number) != number;
  if (isAnimated_) {
    if (isNew) startCounting();
  } else if (isScheduled(kEndTimer)) {
    stopCounting();
    setScale(1);
  } else if (isNew) {
    display(number);
  }
}

void NumberLabelUtil::setMoneyFormat(bool isMoneyFormat) {
  isMoneyFormat_ = isMoneyFormat;
  display(shown_);
}

void NumberLabelUtil::startCounting() {
  const int steps = std::max(static_cast<int>(animationTime_ / kStepInterval), 1);
  const Gold from = shown_;
  const Gold distance = subtractGold(target_, from);

  stopActionByTag(kSwellTag);
  schedule(kStepTimer, kStepInterval, [this, from, distance, steps, step = 0](float) mutable {
    step = std::min(step + 1, steps);
    display(addGold(from, toGold(static_cast<double>(distance) * step / steps)));
    runAction(scaleBy(kStepInterval, kSwellPerStep), kSwellTag);
  });
  scheduleOnce(kEndTimer, animationTime_, [this] {
    stopCounting();
    runAction(scaleTo(kShrinkTime, 1), kSwellTag);
  });
}

void NumberLabelUtil::stopCounting() {
  unschedule(kStepTimer);
  unschedule(kEndTimer);
  stopActionByTag(kSwellTag);
  display(target_);
}

void NumberLabelUtil::display(Gold number) {
  shown_ = number;
  setString(isMoneyFormat_ ? StringUtil::formatMoneyNumber(number) : StringUtil::formatNumber(number));
}

}  // namespace cardhall
