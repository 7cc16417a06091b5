#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A template ("prefab"): a named builder that makes an object tree with its components and fields set.
// The builder receives the root (named after the template, with a Transform or, for UI templates, a
// RectTransform) and fills it in; it may deactivate the root, and copies keep that state.
//
//   Template tile("Tile", [](GameObject& root) {
//     root.AddComponent<SpriteRenderer>().SetSprite(Sprites::Get("tile_grass"));
//   });
//   GameObject& t = Instantiate(tile, &board);
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build, bool rect = false);

  const std::string& name() const;
  bool IsValid() const { return data_ != nullptr; }
  bool IsUI() const { return data_ && data_->rect; }
  friend bool operator==(const Template& a, const Template& b) { return a.data_ == b.data_; }

  // Runs the builder on `root` (the instantiation functions call it on a root that is not awake yet).
  void Build(GameObject& root) const;

 private:
  struct Data {
    std::string name;
    Builder build;
    bool rect;
  };
  std::shared_ptr<const Data> data_;
};

// Templates by key, for code that names them (per Player).
class Templates {
 public:
  static void Register(std::string key, Template tmpl);
  // Invalid when none is registered under `key`.
  static Template Find(std::string_view key);
  // Throws KeyNotFound when none is registered under `key`.
  static Template Get(std::string_view key);
};

// Copies and instantiation. The copy keeps the source's active state; an active copy has woken (Awake,
// OnEnable) before these return. Copies are named "<name>(Clone)".
//
// Without a parent the copy is a root of the active scene at the source's world pose. Under a parent,
// worldPositionStays keeps the source's world pose, else its local values.
GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// A live subtree: components are copied through their copy constructors (default-made when a class has
// none); Refs in their fields that point into the subtree point at the copies, others are kept.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies the component's object and answers the copy's matching component.
template <typename T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false);

// A mutable copy of a data asset (an Object that is neither a scene object nor a component), named
// "<name>(Clone)"; Destroy it when done.
template <typename T>
requires(std::derived_from<T, Object> && !std::derived_from<T, Component> &&
         !std::same_as<T, GameObject>) std::shared_ptr<T> Instantiate(const T& asset) {
  auto copy = std::make_shared<T>(asset);
  copy->SetName(asset.name() + "(Clone)");
  return copy;
}

// Builds `tmpl` under `parent`, injects every component of the new tree that declares an injection method
// from `container` (children before parents), wakes it, and answers its T: the root's, else the first in
// its descendants; null when there is none (the tree stays).
template <typename T>
T* InstantiateTemplate(di::Container& container, const Template& tmpl, Transform* parent = nullptr);

namespace detail {

struct InstantiateResult {
  GameObject* root = nullptr;
  Component* component = nullptr;
};
struct Pose {
  Vector3 position;
  Quaternion rotation;
};
// `want`: a component of `original` whose copy to answer.
InstantiateResult CopyLive(const GameObject& original, Transform* parent, bool worldPositionStays,
                           const Component* want, const Pose* pose = nullptr);
GameObject& InstantiateInjected(di::Container* container, const Template& tmpl, Transform* parent,
                                bool worldPositionStays, const Pose* pose = nullptr);

}  // namespace detail

template <typename T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent,
                                                        bool worldPositionStays) {
  auto result = detail::CopyLive(original.gameObject(), parent, worldPositionStays, &original);
  return *static_cast<T*>(result.component);
}

template <typename T>
T* InstantiateTemplate(di::Container& container, const Template& tmpl, Transform* parent) {
  GameObject& root = detail::InstantiateInjected(&container, tmpl, parent, false);
  if (!root.IsAlive()) return nullptr;
  if (auto* own = root.GetComponent<T>()) return own;
  return root.GetComponentInChildren<T>(true);
}

}  // namespace engine

namespace engine::di {

template <typename T>
T* Container::InstantiateTemplate(const engine::Template& tmpl, engine::Transform* parent) {
  return engine::InstantiateTemplate<T>(*this, tmpl, parent);
}

template <typename... Cs>
template <typename T>
Binder<Cs...>& Binder<Cs...>::FromNewTemplate(engine::Template tmpl, engine::Transform* parent) {
  const bool underParent = parent != nullptr;
  return FromMethod([tmpl = std::move(tmpl), under = engine::Ref<engine::Transform>(parent),
                     underParent](Container& container) -> std::shared_ptr<T> {
    if (underParent && !under)
      throw ResolveError("The parent for template '" + tmpl.name() + "' was destroyed" +
                         detail::ChainSuffix({}));
    T* made = engine::InstantiateTemplate<T>(container, tmpl, under.get());
    if (!made)
      throw ResolveError("Template '" + tmpl.name() + "' has no " + TypeName<T>() + " component" +
                         detail::ChainSuffix({}));
    // The scene owns the component; the container only points at it.
    return std::shared_ptr<T>(std::shared_ptr<void>(), made);
  });
}

}  // namespace engine::di
