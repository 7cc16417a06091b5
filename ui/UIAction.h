#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A handler without arguments that keeps its identity when copied, so a handler list can find and
// remove the very handler it was given (button click lists, one-shot handlers).
class UIAction {
 public:
  UIAction() = default;
  UIAction(std::nullptr_t) {}
  template <typename F>
    requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, UIAction>)
  UIAction(F f) : fn_(std::make_shared<const std::function<void()>>(std::move(f))) {}

  void operator()() const {
    if (fn_ && *fn_) (*fn_)();
  }
  explicit operator bool() const { return fn_ && *fn_; }
  bool operator==(const UIAction& other) const { return fn_ == other.fn_; }

 private:
  std::shared_ptr<const std::function<void()>> fn_;
};

// An ordered list of handlers, called in order; a handler added twice runs twice.
class UIActionList {
 public:
  void Set(UIAction action) {
    items_.clear();
    if (action) items_.push_back(std::move(action));
  }
  void Add(UIAction action) {
    if (action) items_.push_back(std::move(action));
  }
  // Removes the last registration of `action`, as removing a delegate from a multicast one does.
  bool Remove(const UIAction& action) {
    auto it = std::find(items_.rbegin(), items_.rend(), action);
    if (it == items_.rend()) return false;
    items_.erase(std::next(it).base());
    return true;
  }
  void Clear() { items_.clear(); }
  // Runs the handlers present when the call began; changes made by a handler count from the next call.
  void Invoke() const {
    const std::vector<UIAction> snapshot = items_;
    for (const UIAction& action : snapshot) action();
  }
  bool Contains(const UIAction& action) const { return std::find(items_.begin(), items_.end(), action) != items_.end(); }
  const std::vector<UIAction>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<UIAction> items_;
};
