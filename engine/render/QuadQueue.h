// Collects a frame's quads and groups them by how they are drawn. A quad joins an earlier group of its kind unless
// something in between overlaps it, so the picture is the same as if all were drawn in order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace cardhall {

// Whole pixels; `right` and `top` are the first ones outside.
struct PixelBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  constexpr bool operator==(const PixelBox&) const = default;
};

// The stencil buffer counts, for each pixel, how many of the open stencils cover it.
enum class StencilPass : std::uint8_t { Test, Open, Close };

// Everything that must be equal for two quads to share a draw call.
struct Material {
  Texture* texture = nullptr;
  BlendFunc blendFunc;
  StencilPass stencilPass = StencilPass::Test;
  // Only pixels with this count are touched.
  int stencilDepth = 0;
  // While a stencil is opened, pixels with no more alpha than this stay closed.
  float alphaThreshold = 0;
  PixelBox scissor;

  constexpr bool operator==(const Material&) const = default;
};

struct Vertex {
  Vec2 position;
  Vec2 texCoord;
  Pixel color;
};

// Two triangles: corners 0, 1, 2 and 2, 1, 3.
using Quad = std::array<Vertex, 4>;

class QuadQueue {
 public:
  // Few enough that 16 bits number their corners.
  static constexpr std::size_t kCapacity = 4096;

  struct Batch {
    Material material;
    Filter filter = Filter::Linear;
    float area = 0;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  QuadQueue();

  // Empties the queue. The size, in pixels, is that of what is drawn to.
  void reset(Size surface);
  bool isFull() const { return quads_.size() == kCapacity; }
  // `bounds` are the pixels that the quad may touch, within the surface. A quad that asks for the nearest texel may
  // share the linear filter of others of its material, so it must look the same with either.
  void add(const Quad& quad, const Material& material, Filter filter, const Rect& bounds);

  // The quads in the order of their batches. Nothing more can be added until the next reset.
  std::span<const Quad> sort();
  std::span<const Batch> getBatches() const { return batches_; }

 private:
  // The surface is cut into a grid of this many cells each way, with one bit for each.
  static constexpr int kCells = 64;
  using Coverage = std::array<std::uint64_t, kCells>;

  struct Footprint {
    std::uint64_t columns;
    int firstRow;
    int lastRow;

    bool meets(const Coverage& coverage) const;
  };

  Footprint footprintOf(const Rect& bounds) const;
  std::size_t chooseBatch(const Batch& wanted, const Footprint& footprint);

  Vec2 cellsPerPixel_;
  std::vector<Quad> quads_;
  std::vector<std::uint16_t> batchOfQuad_;
  std::vector<Batch> batches_;
  std::vector<Coverage> coverages_;
  std::vector<Quad> sorted_;
  bool isInOrder_ = true;
};

}  // namespace cardhall
