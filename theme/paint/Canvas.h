// Draws shapes, soft shadows and other images onto an image.
#pragma once

#include <functional>

#include "theme/paint/Image.h"
#include "theme/paint/Paint.h"
#include "theme/paint/Shape.h"

// cairo names its own struct so; declaring it here keeps cairo out of this header.
using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace cardhall::theme {

// A blur reaches `blur` pixels beyond the shape's edge, whatever the canvas's transformation.
struct Shadow {
  Rgba color = kBlack.faded(0.5);
  double blur = 3;
  double drop = 0;
};

class Canvas {
 public:
  using Drawing = std::function<void()>;

  explicit Canvas(Image& image);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  void fill(const Shape& shape, const Paint& paint);
  // With round ends and corners.
  void stroke(const Shape& shape, const Paint& paint, double width);
  void shadow(const Shape& shape, const Shadow& shadow);
  void innerShadow(const Shape& shape, const Shadow& shadow);
  void image(const Image& image, Box box);
  // Roughens what is opaque by up to `strength` of 255: cloth for the eye, and no bands in wide gradients.
  void grain(int strength);

  // Each of these changes how `draw` comes out, and nothing after it.
  void clipped(const Shape& shape, const Drawing& draw);
  void faded(double opacity, const Drawing& draw);
  void shadowed(const Shadow& shadow, const Drawing& draw);
  void erased(const Drawing& draw);
  void rotated(double degrees, Vec pivot, const Drawing& draw);
  void scaled(Vec factors, Vec pivot, const Drawing& draw);
  // Lets `draw` work on a grid of its own, which is laid into the middle of the box in proportion.
  void onGrid(Vec gridSize, Box box, const Drawing& draw);

  cairo_t* context() { return context_; }

 private:
  void trace(const Shape& shape);
  void paintBlurred(cairo_pattern_t* silhouette, const Shadow& shadow);

  Image& image_;
  cairo_t* context_;
};

}  // namespace cardhall::theme
