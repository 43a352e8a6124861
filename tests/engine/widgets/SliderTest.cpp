/*
 * Moves a slider by its thumb or by taps and checks the value it announces, the value it keeps and
 * where the thumb stands. A world point is worked out from a fraction of the slider's size, so a
 * value is aimed at through its share of the range. The range is set before the first touch, since
 * those fractions depend on it.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Slider.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

constexpr SliderPictures kPictures{"gallery/slider_track.png", "gallery/slider_fill.png", "gallery/slider_thumb.png"};

Vec2 pointAt(const Slider& slider, Vec2 fraction) {
  return slider.convertToWorldSpace(slider.getContentSize().at(fraction));
}

TEST(SliderTest, FollowsTheFingerAndSnapsWhenReleased) {
  test::Driver driver;
  const auto slider = driver.show(Slider::create(kPictures));
  slider->setPosition({640, 360});
  slider->setRange(0, 4);
  slider->setSnapping(true);
  float announced = -1;
  slider->valueChanged.connect([&](float value) { announced = value; });

  // -1 and 5 lie a quarter of the length beyond the ends, so the value stays at 0 or 4; 2.5
  // settles on 2 and 2.52 on 3.
  for (const auto& [value, stop] : {std::pair{2.5F, 2}, {2.52F, 3}, {-1.F, 0}, {5.F, 4}}) {
    const Vec2 point = pointAt(*slider, {value / 4, 0.5});
    driver.press(slider->getThumb()->getWorldBox().center());
    driver.moveTo(point);
    EXPECT_NEAR(announced, std::clamp(value, 0.F, 4.F), 0.001);
    driver.release(point);
    EXPECT_EQ(announced, stop);
    EXPECT_EQ(slider->getThumb()->getWorldBox().center(), pointAt(*slider, {stop / 4.0, 0.5}));
  }
}

TEST(SliderTest, AVerticalOneRisesUpwardsWithinTheAllowedRange) {
  test::Driver driver;
  const auto slider = driver.show(Slider::create(kPictures, Orientation::Vertical));
  slider->setPosition({640, 360});
  slider->setRange(0, 6);
  slider->setAllowedRange(2, 4);

  driver.tap(pointAt(*slider, anchor::kTop));
  EXPECT_EQ(slider->getValue(), 4);
  EXPECT_FLOAT_EQ(slider->getThumb()->getWorldBox().center().x, 640);
  driver.drag({640, 360}, {640, 0});
  EXPECT_EQ(slider->getValue(), 2);

  slider->setValue(0);
  slider->setVisible(false);
  // The middle would give 3, inside the allowed range, so a value still at 0 shows that a hidden
  // slider ignores the tap.
  driver.tap({640, 360});
  EXPECT_EQ(slider->getValue(), 0);
}

}  // namespace
}  // namespace cardhall
