#pragma once
// A map that remembers the order in which keys were first inserted. Putting an
// existing key replaces its value in place, so key lists stay in row order.
// Values live in a deque: pointers returned by Find stay valid while the map
// only grows.
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lp {

template <class K, class V>
class OrderedMap {
 public:
  // Returns true when the key was already present (its value is replaced).
  bool Put(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      values_[it->second] = std::move(value);
      return true;
    }
    index_.emplace(key, values_.size());
    keys_.push_back(key);
    values_.push_back(std::move(value));
    return false;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second];
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  const std::vector<K>& keys() const { return keys_; }
  const std::deque<V>& values() const { return values_; }
  void clear() {
    keys_.clear();
    values_.clear();
    index_.clear();
  }

 private:
  std::vector<K> keys_;
  std::deque<V> values_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace lp
