#pragma once
// A table by key that remembers the order in which keys were first added: the run-time tables of the
// game manager are walked in the order they were built (the authored order), and looked up by key.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zv {

template <typename Key, typename Value>
class OrderedTable {
 public:
  using Entry = std::pair<Key, Value>;

  // Adds the entry unless the key is there already; false (and the table unchanged) when it is.
  bool Add(const Key& key, Value value) {
    if (index_.contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  bool Contains(const Key& key) const { return index_.contains(key); }
  // The value of the key, or nullptr.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // In the order keys were first added.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::unordered_map<Key, std::size_t> index_;
  std::vector<Entry> entries_;
};

}  // namespace zv
