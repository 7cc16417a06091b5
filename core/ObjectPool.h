#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/Exception.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

// Clones of one template for one view, sized to the number of items the view shows. Instances come back
// last in, first out. Main thread only.
template <typename T>
requires std::derived_from<T, engine::Component>
class ObjectPool {
 public:
  ObjectPool(T& tmpl, engine::Transform& parent) : _parent(parent), _template(tmpl) {}

  // The instances in use, in the order they were handed out.
  const std::vector<engine::Ref<T>>& Active() const { return _active; }

  // Deactivates surplus instances from the end of the active list, or hands out more: idle ones last in,
  // first out (activated), else new clones under the parent that keep the template's active state.
  void EnsureCount(int count) {
    const std::size_t target = count > 0 ? static_cast<std::size_t>(count) : 0;
    while (_active.size() > target) {
      engine::Ref<T> last = _active.back();
      _active.pop_back();
      if (last) last->gameObject().SetActive(false);
      _inactive.push_back(last);
    }
    while (_active.size() < target) {
      T* instance = TakeInactive();
      if (instance) {
        instance->gameObject().SetActive(true);
      } else {
        if (!_template) throw engine::ArgumentError("The Object you want to instantiate is null.");
        instance = &engine::Instantiate(*_template, _parent.get());
      }
      _active.push_back(engine::Ref<T>(instance));
    }
  }

  void DeactivateAll() {
    for (const auto& item : _active) {
      if (item) item->gameObject().SetActive(false);
      _inactive.push_back(item);
    }
    _active.clear();
  }

 private:
  // The last idle instance that still exists.
  T* TakeInactive() {
    while (!_inactive.empty()) {
      engine::Ref<T> last = _inactive.back();
      _inactive.pop_back();
      if (last) return last.get();
    }
    return nullptr;
  }

  engine::Ref<engine::Transform> _parent;
  engine::Ref<T> _template;
  std::vector<engine::Ref<T>> _active;
  std::vector<engine::Ref<T>> _inactive;
};
