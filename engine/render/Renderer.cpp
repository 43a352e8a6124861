/*
 * Turns rectangles and triangles into quads in pixel coordinates and queues them until a flush
 * hands them to the device in batches. State holds the queue, the device and the current Context,
 * which says where drawing goes, how the world maps to pixels and what clips it. Each push saves
 * that context and its pop restores it, so the two have to nest. Clipping is copied into the
 * material of each quad, so a scissor or stencil needs no flush, but a change of target does.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/GlDevice.h"
#include "engine/scene/Director.h"

namespace cardhall {
namespace {

Pixel premultiply(Color color, int opacity) {
  if (opacity == kOpaque) return {color.r, color.g, color.b, kOpaque};
  return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity),
          static_cast<std::uint8_t>(opacity)};
}

bool hasArea(const Rect& rect) { return rect.size.width > 0 && rect.size.height > 0; }

// An `a` without area counts as nothing yet, so a union can start from an empty rectangle without
// drawing in the point (0, 0).
Rect around(const Rect& a, const Rect& b) {
  if (!hasArea(a)) return b;
  const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
  return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

Rect roundedToPixels(const Rect& rect) {
  const Vec2 low{std::round(rect.left()), std::round(rect.bottom())};
  return {low, {std::round(rect.right()) - low.x, std::round(rect.top()) - low.y}};
}

// One sum tests both coordinates, since an infinity or NaN in either of them carries through.
bool isFinite(const Rect& rect) { return std::isfinite(rect.right() + rect.top()); }

bool isUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

bool isSameLength(float a, float b) { return std::abs(std::abs(a) - std::abs(b)) < 1e-5F; }

// Whether every pixel gets exactly one texel, so that filtering would change nothing.
bool mapsTexelsToPixels(const Transform& toPixels, const Transform& mapping, Size texels) {
  const auto matches = [](float pixelStep, float pixelOrigin, float texelStep, float texelOrigin) {
    if (!isSameLength(pixelStep, texelStep)) return false;
    // When the steps have opposite signs, it is the sum of pixel and texel that stays constant.
    // With pixel = 10 + t and texel = 32 - t it is always 42, a whole number, so pixel centres
    // meet texel centres.
    const float shift = pixelStep * texelStep > 0 ? pixelOrigin - texelOrigin : pixelOrigin + texelOrigin;
    return std::abs(shift - std::rint(shift)) < 1.F / 512;
  };
  return isUpright(toPixels) &&
         matches(toPixels.xAxis.x, toPixels.origin.x, mapping.xAxis.x * texels.width,
                 mapping.origin.x * texels.width) &&
         matches(toPixels.yAxis.y, toPixels.origin.y, mapping.yAxis.y * texels.height,
                 mapping.origin.y * texels.height);
}

// Where drawing goes and what limits it.
struct Context {
  RenderTarget target;
  Transform worldToPixels;
  // Nothing outside these pixels can show.
  Rect view;
  // The part of every quad's material that clipping decides.
  Material clipping;
  // Around what has been drawn of the innermost stencil.
  Rect stencilBounds;
};

}  // namespace

struct Renderer::State {
  std::optional<GlDevice> device;
  QuadQueue queue;
  Context context;
  std::vector<Context> outerContexts;
  int drawCalls = 0;
  bool isSubmitting = true;

  void push() { outerContexts.push_back(context); }
  void pop() {
    context = outerContexts.back();
    outerContexts.pop_back();
  }

  void flush() {
    const auto quads = queue.sort();
    if (isSubmitting && !quads.empty()) device->draw(context.target, quads, queue.getBatches());
    // Counted even when nothing is submitted, and added up because one frame may flush several
    // times.
    drawCalls += static_cast<int>(queue.getBatches().size());
    queue.reset(context.target.size);
  }

  // Replaces the whole context: the view becomes the full target and the clipping goes back to its
  // defaults, so no outer scissor or stencil reaches what is drawn next. Quads still queued are
  // dropped, so flush first.
  void begin(const RenderTarget& target, const Transform& worldToPixels, Pixel background) {
    context = {target, worldToPixels, {{}, target.size}};
    queue.reset(target.size);
    if (isSubmitting) GlDevice::clear(target, background);
  }

  bool isInView(const Rect& bounds) const {
    return hasArea(bounds) && hasArea(context.view) && bounds.intersects(context.view) && isFinite(bounds);
  }

  void add(const DrawState& state, const Transform& toPixels, const std::array<Vec2, 4>& corners, const Rect& bounds,
           const Paint& paint);
};

void Renderer::State::add(const DrawState& state, const Transform& toPixels, const std::array<Vec2, 4>& corners,
                          const Rect& bounds, const Paint& paint) {
  if (state.opacity == 0 || !isInView(bounds)) return;
  Material material = context.clipping;
  material.blendFunc = paint.blendFunc;
  material.texture = paint.texture;
  Filter filter = Filter::Nearest;
  if (paint.texture) {
    if (!paint.texture->load()) return;
    if (!mapsTexelsToPixels(toPixels, paint.mapping, paint.texture->sizeInPixels_)) filter = paint.texture->filter_;
  }
  const bool isOpaque = state.opacity == kOpaque && (!paint.texture || paint.texture->isOpaque_);
  // With full alpha everywhere, normal blending leaves just the new colour, so replacing gives the
  // same picture.
  if (isOpaque && material.blendFunc == blend::kNormal) material.blendFunc = blend::kReplace;

  const Pixel color = premultiply(state.color, state.opacity);
  const auto vertex = [&](Vec2 corner) { return Vertex{toPixels.apply(corner), paint.mapping.apply(corner), color}; };
  const Rect visible = bounds.intersection(context.view);
  // While a stencil is open, this gathers the area it may mark; pushStencil then makes that the
  // view of the clipped content.
  if (material.stencilPass == StencilPass::Open) context.stencilBounds = around(context.stencilBounds, visible);
  // What is queued was asked for earlier, so drawing it before the new quad keeps the order.
  if (queue.isFull()) flush();
  queue.add({vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])}, material, filter,
            visible);
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Vec2 viewportOrigin) {
  auto& director = Director::getInstance();
  const float scale = director.getPixelsPerUnit();
  // Puts the lower left corner of the visible rectangle at pixel (0, 0): with an origin of -20 and
  // a scale of 2 the offset is 40, and -20 * 2 + 40 = 0.
  const Transform worldToPixels{{scale, 0}, {0, scale}, director.getVisibleRect().origin * -scale};

  if (!state_->device) state_->device.emplace();
  state_->drawCalls = 0;
  state_->begin({viewportOrigin, director.getFrameSize()}, worldToPixels, {0, 0, 0, kOpaque});
  director.render(*this);
  flush();
}

Image Renderer::readPixels() const { return GlDevice::readPixels(state_->context.target); }

int Renderer::getDrawCalls() const { return state_->drawCalls; }

void Renderer::setSubmitting(bool isSubmitting) { state_->isSubmitting = isSubmitting; }

// Without a device the next drawFrame makes a new one. The count is shared by all textures.
void Renderer::contextLost() {
  ++Texture::currentContext_;
  state_->device.reset();
}

void Renderer::drawRect(const DrawState& state, const Rect& rect, const Paint& paint) {
  const Transform toPixels = getWorldToPixels() * state.toWorld;
  state_->add(state, toPixels,
              {rect.origin, {rect.right(), rect.bottom()}, {rect.left(), rect.top()}, {rect.right(), rect.top()}},
              toPixels.apply(rect), paint);
}

void Renderer::drawTriangle(const DrawState& state, const std::array<Vec2, 3>& corners, const Paint& paint) {
  const Transform toPixels = getWorldToPixels() * state.toWorld;
  const auto& [a, b, c] = corners;
  const Vec2 low{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
  const Rect box{low, {std::max({a.x, b.x, c.x}) - low.x, std::max({a.y, b.y, c.y}) - low.y}};
  // The last corner is given twice, so the quad's second triangle has no area and only the first
  // one shows.
  state_->add(state, toPixels, {a, b, c, c}, toPixels.apply(box), paint);
}

void Renderer::pushScissor(const Rect& worldRect) {
  state_->push();
  Context& context = state_->context;
  const Rect wanted = getWorldToPixels().apply(worldRect);
  const Rect view = isFinite(wanted) ? roundedToPixels(wanted.intersection(context.view)) : Rect{};
  // An empty view makes isInView refuse every quad until the pop. None is therefore queued with
  // the all-zero scissor box, which is also what a context without a scissor has.
  context.view = hasArea(view) ? view : Rect{};
  context.clipping.scissor = {static_cast<int>(context.view.left()), static_cast<int>(context.view.bottom()),
                              static_cast<int>(context.view.right()), static_cast<int>(context.view.top())};
}

void Renderer::popScissor() { state_->pop(); }

// Draws the stencil's own quads at the current depth, then raises the depth for the content. At
// depth 0 the stencil touches pixels with count 0, and the content needs count 1. The depth must
// not go up before the stencil is rendered, or its quads would look for pixels that nothing has
// marked yet. A stencil that draws nothing leaves an empty view, so its content is skipped.
void Renderer::pushStencil(Node& stencil, const DrawState& parent, float alphaThreshold) {
  state_->push();
  Context& context = state_->context;
  context.stencilBounds = {};
  context.clipping.stencilPass = StencilPass::Open;
  context.clipping.alphaThreshold = alphaThreshold;
  stencil.render(*this, {.toWorld = parent.toWorld});

  context.clipping.stencilPass = StencilPass::Test;
  context.clipping.alphaThreshold = 0;
  ++context.clipping.stencilDepth;
  context.view = context.stencilBounds;
}

// Takes back the marks by drawing over the stencil's area, still at the raised depth, so that only
// marked pixels are touched. The pop comes last because it restores the lower depth.
void Renderer::popStencil() {
  Context& context = state_->context;
  context.clipping.stencilPass = StencilPass::Close;
  // The view is already in pixels, so the rectangle must not be scaled again.
  context.worldToPixels = {};
  // The bounds may end inside a pixel, so the quad reaches one pixel further on each side: a view
  // at (10.5, 4) of 20 by 8 is drawn from (9.5, 3) as 22 by 10.
  drawRect({}, {context.view.origin - Vec2{1, 1}, context.view.size + Size{2, 2}});
  state_->pop();
}

void Renderer::drawInto(Texture& target, Node& node, Size area) {
  // Quads waiting for the outer target must go out now, because begin() empties the queue.
  flush();
  state_->push();
  const Transform fit{{target.getWidth() / area.width, 0}, {0, target.getHeight() / area.height}, {}};
  state_->begin(GlDevice::createTarget(target), fit, {});
  node.render(*this);
  flush();
  // The target is read from the inner context, so it is destroyed after the flush that draws into
  // it and before the pop.
  GlDevice::destroyTarget(state_->context.target);
  state_->pop();
  // The last flush left the queue set to the texture's size; the outer target needs its own again.
  state_->queue.reset(state_->context.target.size);
}

const Transform& Renderer::getWorldToPixels() const { return state_->context.worldToPixels; }

DrawState Renderer::alignedToPixels(const DrawState& state, Vec2 corner) const {
  if (!isUpright(state.toWorld)) return state;
  const Transform& toPixels = getWorldToPixels();
  const Vec2 scale{toPixels.xAxis.x, toPixels.yAxis.y};
  if (!isSameLength(state.toWorld.xAxis.x * scale.x, 1) || !isSameLength(state.toWorld.yAxis.y * scale.y, 1))
    return state;

  const Vec2 pixel = toPixels.apply(state.toWorld.apply(corner));
  // Halves go upwards on both sides of zero, 2.5 to 3 and -2.5 to -2, so neighbours half a pixel
  // off move the same way.
  const auto toNearest = [](float position) { return std::floor(position + 0.5F) - position; };
  DrawState aligned = state;
  // The shift is in pixels and the origin in world units: at scale 2, a corner at pixel 11.3 moves
  // by -0.3 pixels, which is -0.15 units.
  aligned.toWorld.origin += {toNearest(pixel.x) / scale.x, toNearest(pixel.y) / scale.y};
  return aligned;
}

bool Renderer::isInView(const DrawState& state, const Rect& rect) const {
  return state.opacity > 0 && state_->isInView((getWorldToPixels() * state.toWorld).apply(rect));
}

void Renderer::flush() { state_->flush(); }

}  // namespace cardhall
