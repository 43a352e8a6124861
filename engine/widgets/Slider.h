// A thumb that the player drags along a track to pick a value.
#pragma once

#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace cardhall {

enum class Orientation { Horizontal, Vertical };

struct SliderPictures {
  std::string_view track;
  // Laid over the track, from its start up to the thumb.
  std::string_view progress;
  std::string_view thumb;
};

// As large as its track and anchored at its centre; values rise to the right or upwards. It swallows its touches.
class Slider : public Node {
 public:
  static constexpr int kThumbZ = 10;

  static Ref<Slider> create(const SliderPictures& pictures, Orientation orientation = Orientation::Horizontal) {
    return make<Slider>(pictures, orientation);
  }
  explicit Slider(const SliderPictures& pictures, Orientation orientation = Orientation::Horizontal);

  // The values at the two ends of the track, 0 and 1 until set. The whole of it becomes allowed.
  void setRange(float minimum, float maximum);
  // The part of the range that a finger can reach.
  void setAllowedRange(float minimum, float maximum);
  float getMinimum() const { return minimum_; }
  float getMaximum() const { return maximum_; }

  float getValue() const { return value_; }
  // Keeps the value within the range, allowed or not, and announces it. The thumb stays within the allowed part.
  void setValue(float value);
  // The whole value nearest to the thumb; from exactly half way, the lower one.
  int getNearestStop() const;
  // Makes a released thumb jump to the nearest stop.
  void setSnapping(bool isSnapping) { isSnapping_ = isSnapping; }

  // Both keep to the allowed range. Locations are in the slider's space, on the middle line of the track.
  float valueForLocation(Vec2 location) const;
  Vec2 locationForValue(float value) const;

  // Centred on the track. On a vertical slider its anchor is the middle of its left edge, where a tag can hang.
  const Ref<Node>& getThumb() const { return thumb_; }

  Signal<float> valueChanged;

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  bool isVertical() const { return orientation_ == Orientation::Vertical; }
  void layOut();

  Orientation orientation_;
  Ref<Node> progressWindow_;
  Ref<Node> thumb_;
  float minimum_ = 0;
  float maximum_ = 1;
  float allowedMinimum_ = 0;
  float allowedMaximum_ = 1;
  float value_ = 0;
  bool isSnapping_ = false;
  bool isHeld_ = false;
};

}  // namespace cardhall
