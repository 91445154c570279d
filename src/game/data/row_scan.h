#pragma once
// The two scans every table lookup is made of: the first row that matches, and a new list of all
// rows that match, both in table order.

#include <vector>

namespace hemline::game {

template <class Row, class Match>
const Row* FirstRow(const std::vector<Row>& rows, Match match) {
  for (const auto& row : rows)
    if (match(row)) return &row;
  return nullptr;
}

template <class Row, class Match>
std::vector<const Row*> MatchingRows(const std::vector<Row>& rows, Match match) {
  std::vector<const Row*> found;
  for (const auto& row : rows)
    if (match(row)) found.push_back(&row);
  return found;
}

// Removes random entries until at most `count` remain; the survivors keep their order.
template <class T>
void KeepRandom(std::vector<T>& list, int count, int (*random_int)(int)) {
  while (static_cast<int>(list.size()) > count && count >= 0)
    list.erase(list.begin() + random_int(static_cast<int>(list.size())));
}

}  // namespace hemline::game
