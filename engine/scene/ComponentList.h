#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

// The components one frame hook calls, in update order: execution order, then creation (instance id).
// Adding and removing cost O(log n) amortised, so building or tearing down n objects stays O(n log n):
// additions wait in a side list that is sorted and merged in once, before the next walk; a removal finds
// its entry by binary search and leaves a hole, closed by a later merge. A walk sees the list as it was
// when it began; what is added meanwhile waits for the next walk. Main thread only.
class ComponentList {
 public:
  struct Entry {
    int order;
    std::int64_t id;
    // Null once removed (a hole).
    Component* component;
  };

  void Add(Component& component, int order, std::int64_t id) { added_.push_back({order, id, &component}); }

  // No effect when the component is not listed.
  void Remove(const Component& component, int order, std::int64_t id) {
    // A few fresh additions are searched as they stand; many are merged first, so that tearing down a
    // freshly built scene does not scan them once per object.
    if (added_.size() > kLinearAdded && walking_ == 0) Settle();
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
      if (it->component == &component) {
        it->component = nullptr;
        return;
      }
    }
    const Entry key{order, id, nullptr};
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key, Before);
    if (it != sorted_.end() && it->component == &component) {
      it->component = nullptr;
      ++holes_;
    }
  }

  // The entry a walk is at.
  class Slot {
   public:
    // False once the component was removed (and may be gone) during its own visit.
    bool Listed() const { return list_.sorted_[index_].component != nullptr; }
    // Takes the component out of the list.
    void Drop() {
      if (!Listed()) return;
      list_.sorted_[index_].component = nullptr;
      ++list_.holes_;
    }

   private:
    friend class ComponentList;
    Slot(ComponentList& list, std::size_t index) : list_(list), index_(index) {}
    ComponentList& list_;
    std::size_t index_;
  };

  // Calls visit(component, slot) for every listed component. Entries removed during the walk are skipped.
  template <typename F>
  void Walk(F&& visit) {
    Settle();
    ++walking_;
    const std::size_t n = sorted_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* component = sorted_[i].component;
      if (component) visit(*component, Slot(*this, i));
    }
    --walking_;
  }

  // Merges the additions and closes holes; does nothing during a walk.
  void Settle() {
    if (walking_ > 0) return;
    if (!added_.empty()) {
      std::erase_if(added_, [](const Entry& e) { return e.component == nullptr; });
      // Objects built one after another are added in update order already: one pass, no sort.
      if (!std::is_sorted(added_.begin(), added_.end(), Before)) std::sort(added_.begin(), added_.end(), Before);
    }
    // Holes are closed when there are many, or for free while merging.
    if (holes_ > 0 && (!added_.empty() || holes_ * 4 >= sorted_.size())) {
      std::erase_if(sorted_, [](const Entry& e) { return e.component == nullptr; });
      holes_ = 0;
    }
    if (added_.empty()) return;
    const bool after = sorted_.empty() || Before(sorted_.back(), added_.front());
    const auto middle = static_cast<std::ptrdiff_t>(sorted_.size());
    sorted_.insert(sorted_.end(), added_.begin(), added_.end());
    if (!after) std::inplace_merge(sorted_.begin(), sorted_.begin() + middle, sorted_.end(), Before);
    added_.clear();
  }

  void Clear() {
    sorted_.clear();
    added_.clear();
    holes_ = 0;
  }

 private:
  static constexpr std::size_t kLinearAdded = 16;

  static bool Before(const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.id < b.id;
  }

  std::vector<Entry> sorted_;
  std::vector<Entry> added_;
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace detail

}  // namespace engine
