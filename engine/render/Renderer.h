// Draws the scene graph with OpenGL ES 2, in as few draw calls as the order of overlapping pictures allows.
#pragma once

#include <array>

#include "engine/assets/Image.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace cardhall {

class Texture;

// What a shape is filled with: a texture, or else the plain colour of the draw state.
struct Paint {
  Texture* texture = nullptr;
  // Maps the shape's own points to texture coordinates.
  Transform mapping;
  BlendFunc blendFunc;
};

class Renderer {
 public:
  static Renderer& getInstance() { return immortal<Renderer>(); }
  Renderer();
  ~Renderer();

  // Clears the current context's surface to black and draws the director's scenes. The viewport is as large as the
  // director's frame size, and has its lower left corner at that pixel of the surface.
  void drawFrame(Vec2 viewportOrigin = {});
  // The viewport of the last frame.
  Image readPixels() const;
  // Of the last frame.
  int getDrawCalls() const;
  // When off, frames are batched but not handed to the driver, so that our share of their cost can be measured.
  void setSubmitting(bool isSubmitting);

  // Call it when the context has gone or been replaced. Everything is loaded again as it is needed.
  void contextLost();

  // The rest is for a node's draw() and drawTree(). Shapes are in the node's own space.
  void drawRect(const DrawState& state, const Rect& rect, const Paint& paint = {});
  void drawTriangle(const DrawState& state, const std::array<Vec2, 3>& corners, const Paint& paint);

  // Until the matching pop, only what is inside the rectangle, and inside those pushed before it, is drawn.
  void pushScissor(const Rect& worldRect);
  void popScissor();
  // The same for the pixels of `stencil`, placed as a child of `parent`, that have more alpha than the threshold.
  void pushStencil(Node& stencil, const DrawState& parent, float alphaThreshold);
  void popStencil();

  // Clears a texture and draws a node into it, so that the area from the origin to `area` fills it, bottom row first.
  void drawInto(Texture& target, Node& node, Size area);

  // From the world to the pixels that are being drawn, with y upwards.
  const Transform& getWorldToPixels() const;
  // Moves a picture that is drawn upright and unscaled by less than a pixel, so that its `corner` lies on a pixel's.
  // It is then sharp, and cheaper to draw.
  DrawState alignedToPixels(const DrawState& state, Vec2 corner) const;
  // Whether anything of that rectangle could show.
  bool isInView(const DrawState& state, const Rect& rect) const;
  // Draws what has been queued; needed before a texture's pixels are overwritten in the middle of a frame.
  void flush();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace cardhall
