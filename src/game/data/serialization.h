#pragma once
// Wrappers that let the record serialiser write what it cannot write bare: a list becomes
// {"target":[...]}, and a dictionary becomes {"keys":[...],"values":[...]}, two arrays in the
// dictionary's own order. Saved looks and album photos are stored in these shapes.

#include <algorithm>
#include <boost/describe/class.hpp>
#include <utility>
#include <vector>

#include "game/data/basic_types.h"

namespace hemline::game {

template <class... T>
class Serialization;

// A list, written as the one member "target".
template <class T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

  const std::vector<T>& ToList() const { return target; }

  std::vector<T> target;  // written and read by the serialiser

  BOOST_DESCRIBE_CLASS(Serialization, (), (target), (), ())
};

// A dictionary, written as parallel "keys" and "values" arrays. The serialiser calls
// OnBeforeSerialize before it writes and OnAfterDeserialize after it reads.
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
 public:
  Serialization() = default;
  explicit Serialization(OrderedMap<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

  const OrderedMap<TKey, TValue>& ToDictionary() const { return target; }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Pairs keys[i] with values[i] for as many pairs as the shorter array holds; a key that comes
  // twice keeps its later value.
  void OnAfterDeserialize() {
    target = {};
    const std::size_t pairs = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < pairs; ++i) target[keys[i]] = values[i];
  }

  std::vector<TKey> keys;      // written and read by the serialiser
  std::vector<TValue> values;  // written and read by the serialiser

  BOOST_DESCRIBE_CLASS(Serialization, (), (keys, values), (), ())

 private:
  OrderedMap<TKey, TValue> target;  // not written
};

}  // namespace hemline::game
