#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::collections_detail {

// Entries in slots, enumerated in slot order. A removed entry frees its slot; the next insertion takes the
// slot freed last (a stack), otherwise a new slot at the end. Saved files and tie-breaks depend on this
// order, so it must not change.
template <class Stored, class Key, class KeyOf, class Hash, class KeyEqual>
class SlotTable {
 public:
  template <bool Const>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Stored;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const Stored*, Stored*>;
    using reference = std::conditional_t<Const, const Stored&, Stored&>;
    using Slots = std::conditional_t<Const, const std::vector<std::optional<Stored>>,
                                     std::vector<std::optional<Stored>>>;

    Iterator() = default;
    Iterator(Slots* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
    // A mutable iterator converts to a const one.
    operator Iterator<true>() const requires(!Const) { return Iterator<true>(slots_, i_); }

    reference operator*() const { return *(*slots_)[i_]; }
    pointer operator->() const { return &*(*slots_)[i_]; }
    Iterator& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }

   private:
    void Skip() {
      while (slots_ && i_ < slots_->size() && !(*slots_)[i_]) ++i_;
    }
    Slots* slots_ = nullptr;
    std::size_t i_ = 0;
  };

  SlotTable() = default;
  SlotTable(std::size_t buckets, const Hash& hash, const KeyEqual& equal) : index_(buckets, hash, equal) {}
  SlotTable(const SlotTable&) = default;
  SlotTable(SlotTable&&) noexcept = default;
  // Entries with const keys cannot be assigned one by one, so assignment rebuilds.
  SlotTable& operator=(const SlotTable& other) {
    if (this != &other) {
      SlotTable copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  SlotTable& operator=(SlotTable&&) noexcept = default;

  // The stored entry and true, or the existing entry of that key and false.
  template <class... Args>
  std::pair<Stored*, bool> TryEmplace(const Key& key, Args&&... args) {
    if (const auto it = index_.find(key); it != index_.end()) return {&*slots_[it->second], false};
    std::size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      slots_[slot].emplace(std::forward<Args>(args)...);
      free_.pop_back();
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, std::forward<Args>(args)...);
    }
    try {
      index_.emplace(key, slot);
    } catch (...) {
      slots_[slot].reset();
      free_.push_back(slot);
      throw;
    }
    return {&*slots_[slot], true};
  }

  Stored* Find(const Key& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &*slots_[it->second];
  }
  const Stored* Find(const Key& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &*slots_[it->second];
  }

  // Moves the entry out, or nullopt when the key is missing.
  std::optional<Stored> Extract(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    const std::size_t slot = it->second;
    index_.erase(it);
    std::optional<Stored> out(std::move(slots_[slot]));
    slots_[slot].reset();
    free_.push_back(slot);
    return out;
  }

  bool Erase(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    index_.erase(it);
    slots_[slot].reset();
    free_.push_back(slot);
    return true;
  }

  // Removes the entries the predicate selects, visiting them in enumeration order; answers how many.
  template <class Pred>
  std::size_t EraseIf(Pred pred) {
    std::size_t removed = 0;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot] && pred(std::as_const(*slots_[slot]))) {
        index_.erase(KeyOf{}(*slots_[slot]));
        slots_[slot].reset();
        free_.push_back(slot);
        ++removed;
      }
    }
    return removed;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  std::size_t Count() const { return index_.size(); }

  Iterator<false> begin() { return {&slots_, 0}; }
  Iterator<false> end() { return {&slots_, slots_.size()}; }
  Iterator<true> begin() const { return {&slots_, 0}; }
  Iterator<true> end() const { return {&slots_, slots_.size()}; }

 private:
  std::vector<std::optional<Stored>> slots_;
  std::vector<std::size_t> free_;
  std::unordered_map<Key, std::size_t, Hash, KeyEqual> index_;
};

// The key as message text, for the key types that have one.
template <class Key>
std::optional<std::string> KeyText(const Key& key) {
  if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (std::is_enum_v<Key>) {
    return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
  } else if constexpr (std::is_arithmetic_v<Key>) {
    return std::to_string(key);
  } else {
    return std::nullopt;
  }
}

}  // namespace engine::collections_detail
