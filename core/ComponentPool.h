#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace component_pool_detail {

// "Ns::Outer<Ns::Card>" -> "Outer<Ns::Card>": the class name without its namespace.
std::string ShortClassName(const std::string& qualified);

// Resumes at the post-late-update pass of a later frame than the current one, so that the work before and
// after it never lands in the same frame.
engine::Task<> NextFramePostLateUpdate(engine::CancellationToken token);

// Awaits the task and drops its outcome, failure included.
engine::Task<> DropOutcome(engine::Task<> task);

}  // namespace component_pool_detail

// Clones of one template with a hidden storage for idle instances, prewarming and creation spread over
// frames (at most `batchSize` new instances per frame in the awaitable operations). Idle instances come back
// last in, first out. Main thread only.
template <typename T>
requires std::derived_from<T, engine::Component>
class ComponentPool {
 public:
  // Creates the deactivated storage object "_PoolStorage_<class>" under `parent`. Batch sizes below 1 count
  // as 1.
  ComponentPool(T& tmpl, engine::Transform& parent, std::int32_t prewarmCount = 25,
                std::int32_t batchSize = 4)
      : _template(tmpl),
        _parent(parent),
        _batchSize(std::max<std::int32_t>(1, batchSize)),
        _prewarmCount(prewarmCount) {
    engine::GameObject& storage = engine::GameObject::Create(
        "_PoolStorage_" + component_pool_detail::ShortClassName(engine::di::TypeName<T>()));
    storage.transform().SetParent(&parent, false);
    storage.SetActive(false);
    _storageParent = engine::Ref<engine::Transform>(storage.transform());
  }
  // Frame-spread operations still running end with the pool (their wait is cancelled).
  ~ComponentPool() { _life.Cancel(); }
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;

  std::int32_t AvailableCount() const {
    return static_cast<std::int32_t>(std::count_if(_available.begin(), _available.end(),
                                                   [](const engine::Ref<T>& item) { return bool(item); }));
  }

  // The most recently returned idle instance, moved under the parent and activated; else a new clone under
  // the parent that keeps the template's active state.
  T* Get() {
    while (!_available.empty()) {
      engine::Ref<T> last = _available.back();
      _available.pop_back();
      if (!last) continue;
      last->transform().SetParent(_parent.get(), false);
      last->gameObject().SetActive(true);
      return last.get();
    }
    return &CloneUnder(_parent.get());
  }

  engine::Task<T*> GetAsync() { return engine::Task<T*>::FromResult(Get()); }

  // Deactivates the item and keeps it in the storage; null and destroyed items are ignored.
  void Return(T* item) {
    if (!item || !item->IsAlive()) return;
    item->gameObject().SetActive(false);
    item->transform().SetParent(_storageParent.get(), false);
    _available.push_back(engine::Ref<T>(item));
  }
  void Return(const engine::Ref<T>& item) { Return(item.get()); }
  template <typename Items>
  void ReturnAll(const Items& items) {
    for (const auto& item : items) Return(item);
  }

  // Returns surplus items from the end of `activeList`, then appends Get() results up to `count`.
  void RequireCount(int count, std::vector<engine::Ref<T>>& activeList) {
    ReturnSurplus(count, activeList);
    while (static_cast<int>(activeList.size()) < count) activeList.push_back(engine::Ref<T>(Get()));
  }

  // As RequireCount, but new clones are made at most `batchSize` per frame. `activeList` must outlive the
  // task.
  engine::Task<> EnsureCapacityAsync(int count, std::vector<engine::Ref<T>>& activeList) {
    ReturnSurplus(count, activeList);
    const engine::CancellationToken token = _life.Token();
    int created = 0;
    while (static_cast<int>(activeList.size()) < count) {
      if (AvailableCount() > 0) {
        activeList.push_back(engine::Ref<T>(Get()));
        continue;
      }
      if (created >= _batchSize) {
        co_await component_pool_detail::NextFramePostLateUpdate(token);
        created = 0;
        if (!_template || !_parent) co_return;
      }
      activeList.push_back(engine::Ref<T>(&CloneUnder(_parent.get())));
      ++created;
    }
  }

  // Creates idle instances in the storage until `count` (or the prewarm count) are idle, `batchSize` per
  // frame. Stops when the template or the storage is gone.
  engine::Task<> PrewarmAsync(std::optional<std::int32_t> count = std::nullopt) {
    if (!_template || !_storageParent) co_return;
    const engine::CancellationToken token = _life.Token();
    const std::int32_t target = count.value_or(_prewarmCount);
    const std::int32_t toCreate = std::max<std::int32_t>(0, target - AvailableCount());
    for (std::int32_t i = 0; i < toCreate; ++i) {
      if (i > 0 && i % _batchSize == 0) {
        co_await component_pool_detail::NextFramePostLateUpdate(token);
        if (!_template || !_storageParent) co_return;
      }
      T& clone = CloneUnder(_storageParent.get());
      clone.gameObject().SetActive(false);
      _available.push_back(engine::Ref<T>(clone));
    }
  }

  // PrewarmAsync without waiting for it; its failure is dropped.
  void Prewarm(std::optional<std::int32_t> count = std::nullopt) {
    component_pool_detail::DropOutcome(PrewarmAsync(count)).Forget();
  }

 private:
  // Throws ArgumentError once the template was destroyed.
  T& CloneUnder(engine::Transform* parent) {
    if (!_template) throw engine::ArgumentError("The Object you want to instantiate is null.");
    return engine::Instantiate(*_template, parent);
  }

  void ReturnSurplus(int count, std::vector<engine::Ref<T>>& activeList) {
    while (static_cast<int>(activeList.size()) > std::max(count, 0)) {
      engine::Ref<T> last = activeList.back();
      activeList.pop_back();
      Return(last);
    }
  }

  engine::Ref<T> _template;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::Transform> _storageParent;
  std::vector<engine::Ref<T>> _available;
  std::int32_t _batchSize;
  std::int32_t _prewarmCount;
  engine::CancellationTokenSource _life;
};
