/*
 * Gathers quads into batches that each need one draw call, while overlapping quads keep their
 * order. add finds a batch through chooseBatch, which uses a coarse grid of covered cells to see
 * how far down a quad may slip. sort then lays each batch's quads side by side and fills in where
 * the batch starts. reset empties the queue and fits the grid to the surface.
 */
#include "engine/render/QuadQueue.h"

#include <algorithm>

namespace cardhall {
namespace {

// Keeps the cost of a quad bounded when every picture has a texture of its own.
constexpr std::size_t kMaxLookBack = 48;
constexpr std::size_t kUsualBatches = 256;
// A software rasteriser filters about this many pixels in the time that one more draw call takes.
constexpr float kPixelsPerDrawCall = 32768;

// Batches that differ only in filter may merge, and the result is drawn with Linear. That costs
// extra filtering for the Nearest side, so its area must be small: 100 by 100 pixels passes, 256
// by 256 does not.
bool canMerge(const QuadQueue::Batch& a, const QuadQueue::Batch& b) {
  if (a.material != b.material) return false;
  return a.filter == b.filter || (a.filter == Filter::Nearest ? a : b).area < kPixelsPerDrawCall;
}

}  // namespace

QuadQueue::QuadQueue() {
  quads_.reserve(kCapacity);
  batchOfQuad_.reserve(kCapacity);
  // Resized rather than reserved, because sort writes to it by index.
  sorted_.resize(kCapacity);
  batches_.reserve(kUsualBatches);
  coverages_.reserve(kUsualBatches);
}

void QuadQueue::reset(Size surface) {
  cellsPerPixel_ = {kCells / std::max(surface.width, 1.F), kCells / std::max(surface.height, 1.F)};
  quads_.clear();
  batchOfQuad_.clear();
  batches_.clear();
  coverages_.clear();
  isInOrder_ = true;
}

void QuadQueue::add(const Quad& quad, const Material& material, Filter filter, const Rect& bounds) {
  const float area = bounds.size.width * bounds.size.height;
  const Footprint footprint = footprintOf(bounds);
  const std::size_t batch = chooseBatch({material, filter, area}, footprint);
  Coverage& coverage = coverages_[batch];
  for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) coverage[row] |= footprint.columns;

  ++batches_[batch].count;
  batches_[batch].area += area;
  if (filter == Filter::Linear) batches_[batch].filter = filter;
  // Holds while each quad joins the last batch; the quads then lie grouped already and sort need
  // not copy them.
  isInOrder_ = isInOrder_ && batch + 1 == batches_.size();
  quads_.push_back(quad);
  batchOfQuad_.push_back(static_cast<std::uint16_t>(batch));
}

std::span<const Quad> QuadQueue::sort() {
  std::size_t end = 0;
  for (Batch& batch : batches_) {
    end += batch.count;
    // When copying is needed, first begins at the batch's end and is counted down below.
    batch.first = isInOrder_ ? end - batch.count : end;
  }
  if (isInOrder_) return quads_;

  // Going backwards keeps the order within a batch. For quads in batches 0, 1, 0 the starts begin
  // at 2 and 3 and end at 0 and 2.
  for (std::size_t i = quads_.size(); i-- > 0;) sorted_[--batches_[batchOfQuad_[i]].first] = quads_[i];
  return std::span(sorted_).first(quads_.size());
}

bool QuadQueue::Footprint::meets(const Coverage& coverage) const {
  for (int row = firstRow; row <= lastRow; ++row) {
    if (coverage[row] & columns) return true;
  }
  return false;
}

QuadQueue::Footprint QuadQueue::footprintOf(const Rect& bounds) const {
  // What lies off the surface counts towards the cells at its edge.
  const auto cell = [](float position) { return std::clamp(static_cast<int>(position), 0, kCells - 1); };
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  // One bit for each column: a left edge in cell 3 clears bits 0 to 2, and the other mask does the
  // same from the right.
  const std::uint64_t fromLeft = kAll << cell(bounds.left() * cellsPerPixel_.x);
  const std::uint64_t toRight = kAll >> (kCells - 1 - cell(bounds.right() * cellsPerPixel_.x));
  return {fromLeft & toRight, cell(bounds.bottom() * cellsPerPixel_.y), cell(bounds.top() * cellsPerPixel_.y)};
}

// The earliest batch that will do, which leaves the most room for what is drawn on top of this quad.
std::size_t QuadQueue::chooseBatch(const Batch& wanted, const Footprint& footprint) {
  std::size_t chosen = batches_.size();
  const std::size_t earliest = chosen - std::min(chosen, kMaxLookBack);
  for (std::size_t i = chosen; i-- > earliest;) {
    // Checked before the overlap, since a quad may join a batch it covers, being drawn after that
    // batch's earlier quads, but may not go below it.
    if (canMerge(batches_[i], wanted)) chosen = i;
    if (footprint.meets(coverages_[i])) break;
  }
  if (chosen == batches_.size()) {
    // The area is left out because add counts it in.
    batches_.push_back({wanted.material, wanted.filter});
    coverages_.emplace_back();
  }
  return chosen;
}

}  // namespace cardhall
