/*
 * Ties a component to its game object, the scene world and its routines. Name, tag and transform
 * are read from the owning object, so all of its components share them. Before attachment the name
 * falls back to the component's own, while tag() and transform() need an owner. Switching an
 * attached component goes through the current SceneWorld, and routine calls go to a host built on
 * first use.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/task/Routine.h"

namespace engine {

// Routines of one component: startable while its object is active in the hierarchy.
class ComponentRoutineHost final : public RoutineHost {
 public:
  explicit ComponentRoutineHost(Component& owner) : RoutineHost(owner.name()), owner_(owner) {}

 protected:
  // The enabled flag is not consulted, so a disabled component can still start routines on an
  // active object.
  bool CanStartRoutines() const override {
    return owner_.IsAlive() && owner_.gameObject_ && owner_.gameObject_->activeInHierarchy();
  }

 private:
  Component& owner_;
};

Component::Component() { sceneKind_ = SceneKind::Component; }

// The injector and cloner are copied because they were chosen for the concrete type, which can't
// be recovered from a plain Component reference.
Component::Component(const Component& other)
    : Object(other),
      injector_(other.injector_),
      cloner_(other.cloner_),
      executionOrder_(other.executionOrder_),
      enabled_(other.enabled_),
      isTransform_(other.isTransform_) {
  sceneKind_ = SceneKind::Component;
}

// Defined here because destroying routines_ needs the complete ComponentRoutineHost, which the
// header only forward-declares.
Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
  if (gameObject_)
    gameObject_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
  return gameObject_->tag;
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (!CanBeDisabled() || enabled == enabled_) return;
  // An unattached component just stores the flag, without needing a current world.
  if (!gameObject_) {
    enabled_ = enabled;
    return;
  }
  SceneWorld::Current().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routines_) routines_ = std::make_unique<ComponentRoutineHost>(*this);
  return routines_->StartRoutine(std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (routines_) routines_->StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (routines_) routines_->StopAllRoutines();
}

// Builds the host even if no routine has started yet, so the token can be taken first.
CancellationToken Component::RoutineToken() {
  if (!routines_) routines_ = std::make_unique<ComponentRoutineHost>(*this);
  return routines_->RoutineToken();
}

RoutineHandle StartRoutine(Component& host, Routine routine) {
  return host.StartRoutine(std::move(routine));
}

}  // namespace engine
