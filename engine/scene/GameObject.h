#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

class Transform;
class RectTransform;

namespace detail {

template <typename T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; })
    return T::kExecutionOrder;
  else
    return 0;
}

template <typename T>
void InjectComponent(Component& component, di::Container& container) {
  container.Inject(static_cast<T&>(component));
}

template <typename T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>)
    return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
  else if constexpr (std::is_default_constructible_v<T>)
    return std::unique_ptr<Component>(new T());
  else
    return nullptr;
}

}  // namespace detail

// A named node of a scene: a Transform (or RectTransform), children through it, and components. Objects
// are owned by their scene; code elsewhere keeps `Ref<GameObject>` or `Ref<SomeComponent>`.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new object with a Transform, at the root of the active scene (or of the scene being built), or
  // under `parent` with identity local placement.
  static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);
  // The same with a RectTransform, for UI.
  static GameObject& CreateUI(std::string name = "New Game Object", Transform* parent = nullptr);

  // Active objects of every open scene: the first whose name matches, or with a "/"-separated path the
  // object at that path from a root. Slow; for authoring commands.
  static GameObject* Find(std::string_view nameOrPath);

  Transform& transform() const { return *transform_; }
  // Null when this object has a plain Transform.
  RectTransform* rectTransform() const;
  Scene scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // An object becoming active in the hierarchy wakes its components and its newly active descendants
  // (Awake the first time, then OnEnable), parents first; becoming inactive sends OnDisable and stops their
  // routines. Setting the current value does nothing.
  void SetActive(bool active);

  // Layer 0..31 (see LayerMask); not applied to children.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  std::string tag = "Untagged";
  bool CompareTag(std::string_view other) const { return tag == other; }
  // Read by mesh combining.
  bool isStatic = false;

  // Adds a T (constructed from `args`). On an active object it wakes at once (Awake, OnEnable); Start
  // follows at the next update stage.
  template <typename T, typename... Args>
  requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Prepare(*component, detail::ExecutionOrderOf<T>(), &detail::CloneComponent<T>, InjectorFor<T>());
    Attach(std::move(component));
    return ref;
  }

  // The first component that is a T (exact class, base class or interface), in add order.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    return found;
  }
  // Calls `f` with each component that is a T, in add order, without allocating; `f` answers false to stop.
  template <typename T, typename F>
  void ForEachComponent(F&& f) const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()))
        if (!f(*t)) return;
  }
  // Self first, then descendants depth-first in sibling order; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&found](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&found](const GameObject& go) {
      for (const auto& c : go.components_)
        if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
      return true;
    });
    return found;
  }
  // Self, then ancestors.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Every component in add order, the transform first.
  std::vector<Component*> GetAllComponents() const;
  std::size_t ComponentCount() const { return components_.size(); }
  // The one at `index` of that order, below ComponentCount(): a walk over them that copies no list.
  Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

 private:
  friend class SceneWorld;
  friend class Transform;
  friend class Object;
  struct Token {};

 public:
  GameObject(Token, std::string name);

 private:
  template <typename T>
  static Component::Injector InjectorFor() {
    if constexpr (requires { typename T::InjectMethod; })
      return &detail::InjectComponent<T>;
    else
      return nullptr;
  }
  void Prepare(Component& component, int executionOrder, Component::Cloner cloner,
               Component::Injector injector);
  void Attach(std::unique_ptr<Component> component);

  // `visit` answers false to stop; inactive subtrees are skipped unless `includeInactive`.
  template <typename F>
  bool VisitSubtree(bool includeInactive, F&& visit) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int sceneHandle_ = 0;
  // Position in its scene's root list while a root.
  std::size_t rootIndex_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // Built but not yet woken (inside a scene load or an instantiation): counts as inactive.
  bool staged_ = false;
  bool dying_ = false;
};

}  // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <typename F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (int i = 0; i < transform_->childCount(); ++i)
    if (!transform_->GetChild(i).gameObject().VisitSubtree(includeInactive, visit)) return false;
  return true;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    if (auto* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
bool Component::TryGetComponent(T*& out) const {
  return gameObject_->TryGetComponent<T>(out);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitComponents(
      includeInactive,
      [](Component* c, void* context) {
        T* t = ComponentCast<T>(c);
        if (t) *static_cast<T**>(context) = t;
        return t == nullptr;
      },
      &found);
  return found;
}
template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  VisitComponents(
      includeInactive,
      [](Component* c, void* context) {
        if (T* t = ComponentCast<T>(c)) static_cast<std::vector<T*>*>(context)->push_back(t);
        return true;
      },
      &found);
  return found;
}

}  // namespace engine

namespace engine {

template <typename T>
T* Scene::FindRootComponent(std::string_view rootName) const {
  for (GameObject* root : GetRootObjects())
    if (root->name() == rootName)
      if (auto* found = root->GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine
