// The renderer's hold on one GL context: its shaders, and the calls that draw a batch.
#pragma once

#include <array>

#include "engine/render/QuadQueue.h"

namespace cardhall {

// What is drawn to: a rectangle of the context's own surface, or a texture.
struct RenderTarget {
  Vec2 origin;
  Size size;
  unsigned framebuffer = 0;
};

class GlDevice {
 public:
  GlDevice();

  // Sets every pixel of the framebuffer, also outside the target's rectangle.
  static void clear(const RenderTarget& target, Pixel color);
  static Image readPixels(const RenderTarget& target);
  // The caller destroys it.
  static RenderTarget createTarget(Texture& texture);
  static void destroyTarget(const RenderTarget& target);

  void draw(const RenderTarget& target, std::span<const Quad> quads, std::span<const QuadQueue::Batch> batches);

 private:
  enum Shader { kPlain, kTextured, kMask, kShaderCount };

  struct Program {
    unsigned id = 0;
    int scale = 0;
    int threshold = 0;
  };

  void useProgram(const Material& material, const RenderTarget& target);
  static void useTexture(Texture& texture, Filter filter);

  std::array<Program, kShaderCount> programs_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace cardhall
