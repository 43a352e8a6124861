// Finding and ordering the records in the data model's lists.
#pragma once

#include <algorithm>

namespace cardhall {

// The first record with that `id`, or null.
template <class Records>
auto* findById(Records& records, int id) {
  const auto found = std::find_if(records.begin(), records.end(), [id](const auto& record) { return record.id == id; });
  return found == records.end() ? nullptr : &*found;
}

template <class Iterator, class Field>
void sortHighestFirst(Iterator begin, Iterator end, Field field) {
  std::stable_sort(begin, end, [field](const auto& a, const auto& b) { return a.*field > b.*field; });
}

}  // namespace cardhall
