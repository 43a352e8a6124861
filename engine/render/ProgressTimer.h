// Shows a percentage of a picture, as a clock's sweep or as a bar; anchored at its centre.
#pragma once

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace cardhall {

enum class ProgressType { Radial, Bar };

class ProgressTimer : public Node {
 public:
  static Ref<ProgressTimer> create(std::string_view picture, ProgressType type = ProgressType::Radial) {
    return make<ProgressTimer>(picture, type);
  }
  explicit ProgressTimer(std::string_view picture, ProgressType type = ProgressType::Radial);

  void setPicture(std::string_view name);
  const std::string& getPictureName() const { return nameOf(frame_); }

  void setType(ProgressType type) { type_ = type; }
  // 0 to 100; it starts at 0.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }

  // A sweep starts at twelve o'clock and runs clockwise unless reversed.
  void setReverseDirection(bool isReversed) { isReversed_ = isReversed; }
  // A fraction of the size: the centre of the sweep, or the point that the bar grows from.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  // How much of the bar's width and height follows the percentage: {1, 0} is a horizontal bar.
  void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void drawBar(Renderer& renderer, const DrawState& state) const;
  void drawSweep(Renderer& renderer, const DrawState& state) const;

  Ref<SpriteFrame> frame_;
  ProgressType type_;
  float percentage_ = 0;
  bool isReversed_ = false;
  Vec2 midpoint_ = anchor::kCenter;
  Vec2 barChangeRate_{1, 1};
};

// Actions for a ProgressTimer.
ActionPtr progressTo(float duration, float percentage);
ActionPtr progressFromTo(float duration, float from, float to);

}  // namespace cardhall
