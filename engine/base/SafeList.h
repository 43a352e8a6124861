// A list of pointers that may be changed while it is being walked.
#pragma once

#include <cstddef>
#include <vector>

namespace cardhall {

// What a member of a SafeList remembers, so that leaving takes constant time.
struct ListSlot {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t index = kNone;

  bool isListed() const { return index != kNone; }
};

template <class T>
class SafeList {
 public:
  void add(T& item, ListSlot& slot) {
    if (slot.isListed()) return;
    slot.index = entries_.size();
    entries_.push_back({&item, &slot});
  }

  void remove(ListSlot& slot) {
    if (!slot.isListed()) return;
    entries_[slot.index] = {};
    slot = {};
  }

  // Visits, in order of arrival, those who were listed when the walk began and still are. Walks must not nest.
  template <class Visitor>
  void forEach(Visitor visit) {
    closeGaps();
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* item = entries_[i].item) visit(*item);
    }
  }

 private:
  struct Entry {
    T* item = nullptr;
    ListSlot* slot = nullptr;
  };

  void closeGaps() {
    std::size_t kept = 0;
    for (const Entry& entry : entries_) {
      if (!entry.item) continue;
      entry.slot->index = kept;
      entries_[kept++] = entry;
    }
    entries_.resize(kept);
  }

  std::vector<Entry> entries_;
};

}  // namespace cardhall
