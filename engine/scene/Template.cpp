/*
 * Makes object trees from templates and from live objects. The Instantiate overloads lead to
 * InstantiateInjected, which runs a template's builder, or to CopyLive, which clones a subtree
 * through CopyTree. Both hold the new objects in staging while they are filled, parented and
 * posed, and release them last, so they wake in their final place. Templates looks up templates by
 * key in the current SceneWorld.
 */
#include "engine/scene/Template.h"

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace

Template::Template(std::string name, Builder build, bool rect)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(build), rect})) {}

const std::string& Template::name() const {
  // A default-made Template has no data, so the returned reference needs a string that outlives
  // the call.
  static const std::string empty;
  return data_ ? data_->name : empty;
}

void Template::Build(GameObject& root) const {
  if (data_ && data_->build) data_->build(root);
}

void Templates::Register(std::string key, Template tmpl) {
  SceneWorld::Current().RegisterTemplate(std::move(key), std::move(tmpl));
}

Template Templates::Find(std::string_view key) {
  return SceneWorld::Current().FindTemplate(key);
}

Template Templates::Get(std::string_view key) {
  Template found = Find(key);
  if (!found.IsValid()) throw KeyNotFound("No template is registered as '" + std::string(key) + "'.");
  return found;
}

// Copies an object, then its children depth first, and records each original with its copy in
// `context`. `found` receives the copy of `want` when the walk meets it.
GameObject& SceneWorld::CopyTree(const GameObject& original, Transform* parent, detail::CloneContext& context,
                                 const Component* want, Component*& found) {
  GameObject& copy = CreateObject(original.name(), parent, original.transform_->IsRectTransform());
  copy.activeSelf_ = original.activeSelf_;
  copy.layer_ = original.layer_;
  copy.tag = original.tag;
  copy.isStatic = original.isStatic;
  copy.hideFlags = original.hideFlags;
  context.Map(const_cast<GameObject&>(original), copy);
  for (const auto& c : original.components_) {
    // CreateObject already gave the copy its transform, so the values are copied into that one
    // rather than attaching a second.
    if (c.get() == original.transform_) {
      copy.transform_->CopyLocalFrom(*original.transform_);
      context.Map(*c, *copy.transform_);
      if (want == c.get()) found = copy.transform_;
      continue;
    }
    std::unique_ptr<Component> made = c->cloner_ ? c->cloner_(*c) : nullptr;
    if (!made) {
      Log::Warning("[Object] A component of '" + original.name() +
                   "' can't be copied: its class has neither a copy nor a default constructor.");
      continue;
    }
    // The cloner and injector go along too, so the copy can itself be copied and injected.
    made->executionOrder_ = c->executionOrder_;
    made->cloner_ = c->cloner_;
    made->injector_ = c->injector_;
    made->enabled_ = c->enabled_;
    context.Map(*c, *made);
    if (want == c.get()) found = made.get();
    copy.Attach(std::move(made));
  }
  const auto children = original.transform_->children_;
  for (Transform* child : children) CopyTree(child->gameObject(), copy.transform_, context, want, found);
  return copy;
}

namespace detail {

InstantiateResult CopyLive(const GameObject& original, Transform* parent, bool worldPositionStays,
                           const Component* want, const Pose* pose) {
  if (!original.IsAlive()) throw ArgumentError("The Object you want to instantiate is null.");
  auto& world = SceneWorld::Current();
  SceneWorld::Staging staging(world, 0);
  InstantiateResult result;
  {
    // Finish waits until the whole tree is mapped, because a Ref may point at an object copied
    // later than its owner.
    CloneContext context;
    result.root = &world.CopyTree(original, nullptr, context, want, result.component);
    context.Finish();
  }
  GameObject& root = *result.root;
  root.SetName(original.name() + kCloneSuffix);
  Transform& t = root.transform();
  const Transform& from = original.transform();
  // The copy is still a root here, so the source's world scale becomes its local one: a source of
  // scale 2 under a parent of scale 3 gives 6. Otherwise it keeps the local values from CopyTree.
  if (!parent || worldPositionStays) {
    t.SetPosition(from.position());
    t.SetRotation(from.rotation());
    t.SetLocalScale(from.lossyScale());
  }
  if (parent) t.SetParent(parent, worldPositionStays);
  // Set after parenting, so the given position and rotation win over what SetParent left. The
  // scale is untouched.
  if (pose) t.SetPositionAndRotation(pose->position, pose->rotation);
  staging.Release();
  return result;
}

GameObject& InstantiateInjected(di::Container* container, const Template& tmpl, Transform* parent,
                                bool worldPositionStays, const Pose* pose) {
  if (!tmpl.IsValid()) throw ArgumentNull("template");
  auto& world = SceneWorld::Current();
  SceneWorld::Staging staging(world, 0);
  GameObject& root = world.CreateObject(tmpl.name() + kCloneSuffix, nullptr, tmpl.IsUI());
  // Tells afterwards whether the builder destroyed its root; `root` itself must not be used before
  // that check.
  Ref<GameObject> alive(root);
  try {
    tmpl.Build(root);
  } catch (...) {
    // A failed builder leaves no half-made tree behind, and the caller gets its exception.
    Object::DestroyImmediate(&root);
    throw;
  }
  if (!alive) throw InvalidOperation("Template '" + tmpl.name() + "' destroyed its own root.");
  // Registered before Release, so components are injected by the time they wake.
  if (container) staging.Inject(*container);
  Transform& t = root.transform();
  if (parent) t.SetParent(parent, worldPositionStays);
  if (pose) t.SetPositionAndRotation(pose->position, pose->rotation);
  // Waking runs component code that may destroy the root, which is why InstantiateTemplate checks
  // IsAlive before searching it.
  staging.Release();
  return root;
}

}  // namespace detail

GameObject& Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays) {
  return detail::InstantiateInjected(nullptr, tmpl, parent, worldPositionStays);
}

GameObject& Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  const detail::Pose pose{position, rotation};
  // The pose is applied after parenting, so position and rotation are in world space even under a
  // parent.
  return detail::InstantiateInjected(nullptr, tmpl, parent, true, &pose);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return *detail::CopyLive(original, parent, worldPositionStays, nullptr).root;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  const detail::Pose pose{position, rotation};
  return *detail::CopyLive(original, parent, true, nullptr, &pose).root;
}

}  // namespace engine
