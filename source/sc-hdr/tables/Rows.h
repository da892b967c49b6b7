// A table's rows as one value, sized by the rows its definition lists: for a table that
// other files walk or count, so that its header names no row count.
#pragma once

#include <cstddef>

template <class Row>
class Rows {
 public:
  template <std::size_t N>
  constexpr Rows(const Row (&rows)[N]) : first(rows), count(N) {}

  constexpr const Row* begin() const { return first; }
  constexpr const Row* end() const { return first + count; }
  constexpr std::size_t size() const { return count; }
  constexpr const Row& operator[](std::size_t i) const { return first[i]; }

 private:
  const Row* first;
  std::size_t count;
};
