#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/IDisposable.h"

namespace engine::rx {

// What Subscribe answers. Dropping the handle leaves the subscription running, so that a subscription
// made for its side effects needs no holder; only Dispose ends it.
using Disposable = std::shared_ptr<engine::IDisposable>;

// A handle that runs `onDispose` on the first Dispose only.
Disposable CreateDisposable(std::function<void()> onDispose);
// A handle whose Dispose does nothing; shared, never null.
Disposable EmptyDisposable();

// Holds at most one handle that is set once. Disposing before the handle arrives disposes it on
// arrival: a source may finish its observer while Subscribe is still running.
class SingleAssignmentDisposable final : public engine::IDisposable {
 public:
  void Set(Disposable disposable);
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  Disposable held_;
  bool disposed_ = false;
};

// A group of handles disposed together. Main thread only.
class CompositeDisposable final : public engine::IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  // The owner going away ends its subscriptions; a forgotten Dispose would leave callbacks into a dead
  // object.
  ~CompositeDisposable() override;

  // After the group was disposed an added handle is disposed at once.
  void Add(Disposable item);
  // Disposes and drops one handle; false when the group does not hold it.
  bool Remove(const Disposable& item);
  // Disposes every handle; the group stays usable.
  void Clear();
  // Disposes every handle and every handle added later.
  void Dispose() override;

  bool IsDisposed() const { return disposed_; }
  std::size_t Count() const { return items_.size(); }

 private:
  static void DisposeAll(std::vector<Disposable> items);

  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine::rx
