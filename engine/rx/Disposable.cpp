#include "engine/rx/Disposable.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine::rx {

namespace {

class ActionDisposable final : public engine::IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    // Cleared before the call, so a Dispose from inside the action does nothing.
    if (auto action = std::exchange(action_, nullptr)) action();
  }

 private:
  std::function<void()> action_;
};

class NoopDisposable final : public engine::IDisposable {
 public:
  void Dispose() override {}
};

}  // namespace

Disposable CreateDisposable(std::function<void()> onDispose) {
  return std::make_shared<ActionDisposable>(std::move(onDispose));
}

Disposable EmptyDisposable() {
  static const Disposable empty = std::make_shared<NoopDisposable>();
  return empty;
}

void SingleAssignmentDisposable::Set(Disposable disposable) {
  if (!disposable) return;
  if (disposed_) {
    disposable->Dispose();
    return;
  }
  held_ = std::move(disposable);
}

void SingleAssignmentDisposable::Dispose() {
  disposed_ = true;
  if (auto held = std::exchange(held_, nullptr)) held->Dispose();
}

CompositeDisposable::~CompositeDisposable() {
  try {
    Dispose();
  } catch (...) {
    // A destructor must not throw; the handles were still all disposed.
  }
}

void CompositeDisposable::Add(Disposable item) {
  if (!item) return;
  if (disposed_) {
    item->Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
  const auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  auto held = std::move(*it);
  items_.erase(it);
  held->Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::DisposeAll(std::vector<Disposable> items) {
  // Taken out of the group first: an item's Dispose may add to or clear the group.
  std::exception_ptr first;
  for (auto& item : items) {
    try {
      item->Dispose();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine::rx
