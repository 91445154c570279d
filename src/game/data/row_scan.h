#pragma once
// The two scans every table lookup is made of: the first row that matches, and a new list of all
// rows that match, both in table order.

#include <vector>

#include "engine/time/random.h"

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

// A uniform integer in [0, n) from the engine's one source of chance; 0 when n is 0 or less.
inline int RandomInt(int n) { return engine::Random::Int(0, n); }

// Removes random entries until at most `count` remain; the survivors keep their order.
template <class T>
void KeepRandom(std::vector<T>& list, int count) {
  while (static_cast<int>(list.size()) > count && count >= 0)
    list.erase(list.begin() + RandomInt(static_cast<int>(list.size())));
}

}  // namespace hemline::game
