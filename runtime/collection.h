// Collection: an ordered list of items, some of them with a key that is unique without regard
// to case, as the editor's language runtime provides it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/error.h"
#include "runtime/text.h"

namespace trevlin {

template <class T>
class Collection {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  void Add(T item) { Append(std::move(item), std::nullopt); }

  // A key already there (in any letter case) raises 457 and leaves the collection unchanged.
  void Add(T item, std::string_view key) {
    if (index_.contains(key)) Raise(err::kDuplicateKey);
    Append(std::move(item), std::string(key));
  }

  // A missing key raises 5; an index outside 1 to Count raises 9.
  T& Item(std::string_view key) { return items_[Position(key)]; }
  const T& Item(std::string_view key) const { return items_[Position(key)]; }
  T& Item(int32_t index) { return items_[Position(index)]; }
  const T& Item(int32_t index) const { return items_[Position(index)]; }

  bool Contains(std::string_view key) const { return index_.contains(key); }

  // Raise as Item does, leaving the collection unchanged.
  void Remove(std::string_view key) { RemoveAt(Position(key)); }
  void Remove(int32_t index) { RemoveAt(Position(index)); }

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::size_t Position(std::string_view key) const {
    const auto found = index_.find(key);
    if (found == index_.end()) Raise(err::kInvalidCall);
    return found->second;
  }
  std::size_t Position(int32_t index) const {
    if (index < 1 || index > Count()) Raise(err::kSubscriptOutOfRange);
    return static_cast<std::size_t>(index - 1);
  }

  // Leaves the collection as it was when memory runs out.
  void Append(T&& item, std::optional<std::string>&& key) {
    items_.push_back(std::move(item));
    try {
      keys_.push_back(std::move(key));
      if (keys_.back()) index_.emplace(*keys_.back(), items_.size() - 1);
    } catch (...) {
      if (keys_.size() == items_.size()) keys_.pop_back();
      items_.pop_back();
      throw;
    }
  }

  // Removal shifts the positions of the items after the removed one: linear in Count.
  void RemoveAt(std::size_t position) {
    if (keys_[position]) index_.erase(index_.find(*keys_[position]));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [key, at] : index_) {
      if (at > position) --at;
    }
  }

  std::vector<T> items_;
  std::vector<std::optional<std::string>> keys_;  // in step with items_
  std::unordered_map<std::string, std::size_t, IgnoreCaseHash, IgnoreCaseEqual> index_;
};

}  // namespace trevlin
