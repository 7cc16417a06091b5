#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Misc {

// Clones of several templates, one first-in first-out queue of idle instances per template. Instances in use
// stay where the caller put them; idle ones go under the optional parent. Main thread only.
template <typename T>
requires std::derived_from<T, engine::Component>
class SimplePool {
 public:
  explicit SimplePool(engine::Transform* parent = nullptr) : _parent(parent) {}

  // Creates `count` idle instances of the template ahead of use.
  void Prepare(T& tmpl, int count) {
    Register(tmpl);
    for (int i = 0; i < count; ++i) Return(&Clone(tmpl));
  }

  // The oldest idle instance of the template, activated; else a new clone under the parent that keeps the
  // template's active state. The instance is not reparented.
  T* Get(T& tmpl) {
    auto& queue = Register(tmpl);
    while (!queue.empty()) {
      engine::Ref<T> oldest = queue.front();
      queue.pop_front();
      if (!oldest) continue;
      oldest->gameObject().SetActive(true);
      return oldest.get();
    }
    return &Clone(tmpl);
  }

  // An instance this pool did not make (or no longer knows after Clear) is logged and left as it is.
  void Return(T* obj) {
    if (!obj) return;
    const auto record = _templates.find(obj->GetInstanceID());
    if (record == _templates.end()) {
      engine::Log::Error("[SimplePool] No template found for " + obj->name());
      return;
    }
    _pool[record->second].push_back(engine::Ref<T>(obj));
    obj->gameObject().SetActive(false);
    if (_parent) obj->transform().SetParent(_parent.get(), true);
  }

  // Destroys every idle instance and forgets every record; instances in use are left alone.
  void Clear() {
    for (auto& entry : _pool)
      for (const auto& item : entry.second)
        if (item) engine::Object::Destroy(&item->gameObject());
    _templates.clear();
    _pool.clear();
  }

 private:
  using Queue = std::deque<engine::Ref<T>>;

  Queue& Register(T& tmpl) { return _pool[tmpl.GetInstanceID()]; }

  T& Clone(T& tmpl) {
    T& clone = engine::Instantiate(tmpl, _parent.get());
    _templates[clone.GetInstanceID()] = tmpl.GetInstanceID();
    return clone;
  }

  engine::Ref<engine::Transform> _parent;
  // Instance id -> template id (ids are never reused, unlike addresses).
  std::unordered_map<std::int64_t, std::int64_t> _templates;
  std::unordered_map<std::int64_t, Queue> _pool;
};

}  // namespace Misc
