/*
 * Implements creation, lookup, activation and component attachment for game objects. Creation and
 * activation are handed to the current SceneWorld, while attachment links the component to its
 * object first and then reports it to the world. Look-ups walk the roots of the world's scenes and
 * pass over objects that are inactive in the hierarchy.
 */
#include "engine/scene/GameObject.h"

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

GameObject::GameObject(Token, std::string name) : Object(std::move(name)) { sceneKind_ = SceneKind::GameObject; }

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return SceneWorld::Current().CreateObject(std::move(name), parent, false);
}

GameObject& GameObject::CreateUI(std::string name, Transform* parent) {
  return SceneWorld::Current().CreateObject(std::move(name), parent, true);
}

namespace {

// Depth-first, parent before children. An inactive object ends the search of its whole subtree,
// since nothing below it can be active.
GameObject* FindByName(GameObject& go, std::string_view name) {
  if (!go.activeInHierarchy()) return nullptr;
  if (go.name() == name) return &go;
  for (Transform* child : go.transform().children())
    if (auto* found = FindByName(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

// "Panel" searches each root's whole tree, but "/Panel" matches roots alone. For
// "/UI/Panel/Button" the leading slash is cut, the root must be named "UI", and "Panel/Button" is
// looked up from its transform. If that fails, the search goes on, so a later root with the same
// name can still match.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto* world = SceneWorld::TryCurrent();
  if (!world || nameOrPath.empty()) return nullptr;
  const bool absolute = nameOrPath.front() == '/';
  if (absolute) nameOrPath.remove_prefix(1);
  const auto slash = nameOrPath.find('/');
  for (auto* scene : world->AllScenes()) {
    for (GameObject* root : scene->Roots()) {
      if (slash == std::string_view::npos) {
        if (absolute) {
          if (root->activeInHierarchy() && root->name() == nameOrPath) return root;
          continue;
        }
        if (auto* found = FindByName(*root, nameOrPath)) return found;
        continue;
      }
      if (root->name() != nameOrPath.substr(0, slash) || !root->activeInHierarchy()) continue;
      Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

RectTransform* GameObject::rectTransform() const {
  return transform_->IsRectTransform() ? static_cast<RectTransform*>(transform_) : nullptr;
}

// The handle is read from the topmost object, so a child's own sceneHandle_ has no say.
Scene GameObject::scene() const {
  return Scene(transform_->root().gameObject().sceneHandle_);
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || dying_) return;
  activeSelf_ = active;
  SceneWorld::Current().RefreshActivation(*this);
}

// An out-of-range layer is logged and the old one stays.
void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error(
        "[GameObject] A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

// Called while AddComponent still knows the concrete type; Attach sees just a Component.
void GameObject::Prepare(Component& component, int executionOrder, Component::Cloner cloner,
                         Component::Injector injector) {
  component.executionOrder_ = executionOrder;
  component.cloner_ = cloner;
  component.injector_ = injector;
}

// Both checks run before anything is linked, so a throw leaves the object unchanged and destroys
// the passed component. The first component attached must be a Transform, because the cast that
// fills transform_ is unchecked.
void GameObject::Attach(std::unique_ptr<Component> component) {
  if (dying_ || !IsAlive())
    throw InvalidOperation("Can't add a component to '" + name() + "': it is being destroyed.");
  if (component->isTransform_ && transform_)
    throw InvalidOperation("Can't add a second Transform to '" + name() + "'.");
  Component& added = *component;
  added.gameObject_ = this;
  auto& world = SceneWorld::Current();
  added.sequence_ = world.NextSequence();
  components_.push_back(std::move(component));
  if (!transform_) transform_ = static_cast<Transform*>(&added);
  // Comes last because an active object wakes the component at once, and its Awake may already use
  // gameObject() and transform().
  world.OnComponentAdded(added);
}

// The list is a separate copy, so adding components while walking it is harmless, but its pointers
// own nothing.
std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> all;
  all.reserve(components_.size());
  for (const auto& c : components_) all.push_back(c.get());
  return all;
}

}  // namespace engine
