#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {

namespace di {
class Container;
}

class GameObject;
class Transform;
class Scene;
class ComponentRoutineHost;

// Something attached to a GameObject. Subclasses override the callbacks they need:
//
//   class Spinner : public engine::Component {
//    protected:
//     void Update() override { transform().Rotate({0, 90 * Time::deltaTime(), 0}); }
//   };
//
// Awake runs once, when the object first becomes active in the hierarchy (whether or not the component is
// enabled); OnEnable right after it while enabled; Start once before the first Update; OnDisable and
// OnDestroy on the way out. A class may declare `static constexpr int kExecutionOrder` (default 0): lower
// numbers wake and update first; ties keep creation order.
//
// A component's fields are copied (its copy constructor) when its object is instantiated from a live
// object; fields that point at scene objects should be `Ref<T>`, so copies inside the copied subtree are
// remapped to the new objects.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Components without their own switch (Transform) read enabled always.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and awoken.
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  bool TryGetComponent(T*& out) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Routines hosted by this component: they start only while the object is active in the hierarchy, stop
  // when it becomes inactive or the component is destroyed, and keep running while it is merely disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Cancelled when the routines stop (deactivation, destroy); pass it to work the routines start.
  CancellationToken RoutineToken();

  int ExecutionOrder() const { return executionOrder_; }
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

 protected:
  Component();
  // Fields of the copy come from the subclass's copy constructor; the copy is not attached, not awoken.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame hooks tell the world when a class leaves them to these defaults, so it stops calling them.
  virtual void Update() { unusedHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
  virtual void OnApplicationFocus(bool focused) { static_cast<void>(focused); }
  virtual void OnApplicationQuit() {}
  // The RectTransform of this object changed size.
  virtual void OnRectTransformDimensionsChange() {}
  // The object was reparented.
  virtual void OnTransformParentChanged() {}

  // Whether `SetEnabled` may switch this component off (false for transforms).
  virtual bool CanBeDisabled() const { return true; }

 private:
  friend class GameObject;
  friend class SceneWorld;
  friend class Transform;
  friend class RectTransform;
  friend class ComponentRoutineHost;

  // The world's callback lists, as bits of `listed_` and `unusedHooks_`.
  enum : std::uint8_t { kAnyHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kFixedUpdateHook = 8 };

  using Injector = void (*)(Component&, di::Container&);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  std::unique_ptr<ComponentRoutineHost> routines_;
  Injector injector_ = nullptr;
  Cloner cloner_ = nullptr;
  std::uint64_t sequence_ = 0;
  int executionOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  // OnEnable delivered and no OnDisable since.
  bool enabledNotified_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool injected_ = false;
  // Set by Transform: the world keeps transforms out of its callback lists.
  bool isTransform_ = false;
  // The lists of the world this component is in, and the frame hooks its class does not override.
  std::uint8_t listed_ = 0;
  std::uint8_t unusedHooks_ = 0;
};

// Starts `routine` hosted by `host` (see Component::StartRoutine).
RoutineHandle StartRoutine(Component& host, Routine routine);

}  // namespace engine
