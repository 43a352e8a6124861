/*
 * Cuts a picture into three rows and three columns and draws up to nine pieces. getMiddle gives
 * the part that stretches, bandsOf splits each axis on its own, and each pair of row and column
 * yields a transform from the picture to the node.
 */
#include "engine/render/NinePatch.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace cardhall {
namespace {

// One of the three bands along an axis: where it starts and how long it is, in the picture and on the node.
struct Band {
  float from;
  float fromLength;
  float to;
  float toLength;

  float stretch() const { return toLength / fromLength; }
  float shift() const { return to - from * stretch(); }
};

// A picture 30 long with its middle from 10 to 20, on a node 50 long, gives bands of 10, 30 and
// 10. On a node 10 long the caps shrink by half to 5 each and the middle gets nothing.
std::array<Band, 3> bandsOf(float pictureLength, float middleStart, float middleLength, float length) {
  const float before = middleStart;
  const float after = pictureLength - middleStart - middleLength;
  const float shrink = before + after > length ? length / (before + after) : 1;
  const float middle = length - (before + after) * shrink;
  return {{{0, before, 0, before * shrink},
           {before, middleLength, before * shrink, middle},
           {before + middleLength, after, before * shrink + middle, after * shrink}}};
}

}  // namespace

NinePatch::NinePatch(std::string_view picture) : frame_(requirePicture(picture)) {
  setAnchorPoint(anchor::kCenter);
  Node::setContentSize(getOriginalSize());
}

NinePatch::NinePatch(std::string_view picture, Size size) : NinePatch(picture) { Node::setContentSize(size); }

// With y upwards.
Rect NinePatch::getMiddle() const {
  const Size size = frame_->size;
  const Rect middle = capInsets_.intersection({{}, size});
  if (middle.size == Size{}) return {size.at({1.F / 3, 1.F / 3}), size * (1.F / 3)};
  // The insets count downwards: in a picture 30 high, a middle from 5 to 15 below the top lies
  // from 15 to 25 above the bottom.
  return {{middle.left(), size.height - middle.top()}, middle.size};
}

void NinePatch::draw(Renderer& renderer, const DrawState& state) {
  if (!frame_ || getWidth() <= 0 || getHeight() <= 0) return;
  const Transform toWorld = renderer.alignedToPixels(state, {}).toWorld;
  const Rect middle = getMiddle();
  const Paint paint{frame_->texture.get(), frame_->getTextureMapping()};
  for (const Band& row : bandsOf(frame_->size.height, middle.bottom(), middle.size.height, getHeight())) {
    for (const Band& column : bandsOf(frame_->size.width, middle.left(), middle.size.width, getWidth())) {
      const Rect piece =
          frame_->getTrimmedRect().intersection({{column.from, row.from}, {column.fromLength, row.fromLength}});
      if (piece.size == Size{}) continue;
      // A band from 10 to 20 that lands on 10 to 40 has stretch 3 and shift -20, so 20 maps to 40.
      const Transform stretch{{column.stretch(), 0}, {0, row.stretch()}, {column.shift(), row.shift()}};
      renderer.drawRect({toWorld * stretch, state.color, state.opacity}, piece, paint);
    }
  }
}

}  // namespace cardhall
