#pragma once
// A hash map that keeps the nodes of erased entries and builds later entries
// in them, so a map whose size goes up and down around the same figure (the
// text textures of a counter whose numbers change, say) stops allocating once
// it has been as full as it gets. Keys are assigned into a kept node's key, so
// a string key reuses its buffer too.
//
// Not thread-safe; iterators are the underlying map's and are invalidated as
// std::unordered_map's are.
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lp {

template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>,
          typename Alloc = std::allocator<std::pair<const Key, Value>>>
class RecyclingMap {
 public:
  using Map = std::unordered_map<Key, Value, Hash, Equal, Alloc>;
  using iterator = typename Map::iterator;
  using const_iterator = typename Map::const_iterator;

  iterator begin() { return map_.begin(); }
  iterator end() { return map_.end(); }
  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  std::size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }

  template <typename K>
  iterator find(const K& key) {
    return map_.find(key);
  }
  template <typename K>
  const_iterator find(const K& key) const {
    return map_.find(key);
  }

  // Sets the entry of `key` to `value`, in a kept node when the key is new.
  template <typename K, typename V>
  Value& Put(const K& key, V&& value) {
    auto it = map_.find(key);
    if (it != map_.end()) {
      it->second = std::forward<V>(value);
      return it->second;
    }
    if (spare_.empty()) return map_.emplace(Key(key), std::forward<V>(value)).first->second;
    typename Map::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = key;
    node.mapped() = std::forward<V>(value);
    return map_.insert(std::move(node)).position->second;
  }

  // Erases the entry at `it`, keeping its node; returns the next entry.
  iterator erase(iterator it) {
    iterator next = std::next(it);
    spare_.push_back(map_.extract(it));
    return next;
  }
  template <typename K>
  bool erase(const K& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    erase(it);
    return true;
  }

  // Empties the map and lets go of every kept node.
  void clear() {
    map_.clear();
    spare_.clear();
  }

  std::size_t spareCount() const { return spare_.size(); }

 private:
  Map map_;
  std::vector<typename Map::node_type> spare_;
};

}  // namespace lp
