#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/task/Cancellation.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

// Editor-style flags; only hiding from the hierarchy has an effect here (scene dumps skip the object).
enum class HideFlags : std::uint32_t { None = 0, HideInHierarchy = 1, DontSave = 2 };
inline HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
inline bool HasFlag(HideFlags flags, HideFlags flag) {
  return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

namespace detail {

// Shared by an object and every Ref to it: Refs read empty once `alive` is false.
struct Life {
  bool alive = true;
};

class RefBase;

// Copying a subtree: every Ref copied while a context is current is recorded, and afterwards those that
// point into the copied subtree are moved to the copies. One per thread, current only during the copy.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Current();
  void Map(Object& original, Object& copy);
  Object* Find(const Object* original) const;
  // Retargets the recorded Refs and ends recording.
  void Finish();

  void Record(RefBase* ref);
  void Forget(RefBase* ref);

 private:
  CloneContext* previous_;
  std::vector<std::pair<const Object*, Object*>> map_;
  std::vector<RefBase*> refs_;
  bool finished_ = false;
};

}  // namespace detail

// Base of scene objects, components and assets (materials, textures, meshes, sprites, data assets).
// Identity is the object itself: two objects are equal only when they are the same object. Not copyable
// from outside; copies are made by Instantiate (or by a subclass that gives the copy a new identity).
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // A component reports its object's name.
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Unique for the run, never reused.
  std::int64_t GetInstanceID() const { return id_; }
  // False once the object was destroyed (a pending Destroy still reads alive until it runs).
  bool IsAlive() const { return life_->alive; }
  bool IsDestroyPending() const { return destroyPending_; }

  HideFlags hideFlags = HideFlags::None;

  // Cancelled when this object is destroyed; already cancelled for a destroyed object.
  CancellationToken TokenOnDestroy();

  // Deferred: takes effect after the frame's late-update stage, before render. Until then the object reads
  // alive and its callbacks run. Destroying a pending or destroyed object (or nullptr) does nothing.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }
  // At once; for teardown code that cannot wait for the end of the frame.
  static void DestroyImmediate(Object* object);
  // Moves the object's root into the persistent scene, which survives every unload.
  static void DontDestroyOnLoad(Object& object);

  // Components of type T (class or interface) on active objects of every loaded scene and the persistent
  // scene: scenes in load order (persistent last), then hierarchy order.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // Hands each component of those objects, in the same order, to `visit` with `context` until it answers
  // false; allocates nothing, so a frame or a polled condition may search.
  static void VisitComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context);

  friend bool operator==(const Object& a, const Object& b) { return &a == &b; }

  const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

 protected:
  explicit Object(std::string name = {});
  // A copy is a new object: new id, alive, not pending; only the name is taken.
  Object(const Object& other);

  // Called once when the destroy takes effect, before Refs read empty: assets release their data here.
  virtual void ReleaseResources() {}

 private:
  friend class SceneWorld;
  friend class GameObject;
  friend class Component;
  void MarkDestroyed();

  // What the scene world destroys this object as, set by the scene classes' constructors.
  enum class SceneKind : std::uint8_t { Asset, GameObject, Component };
  SceneKind sceneKind_ = SceneKind::Asset;

  std::string name_;
  std::int64_t id_;
  std::shared_ptr<detail::Life> life_;
  std::unique_ptr<CancellationTokenSource> destroyToken_;
  bool destroyPending_ = false;
};

// Where nothing else waits for it: cancelled when `object` is destroyed.
inline CancellationToken TokenOnDestroy(Object& object) {
  return object.TokenOnDestroy();
}

namespace detail {

class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& other)
      : object_(other.object_), life_(other.life_), typed_(other.typed_), retype_(other.retype_) {
    RecordIfCloning();
  }
  RefBase(RefBase&& other) noexcept
      : object_(other.object_), life_(std::move(other.life_)), typed_(other.typed_), retype_(other.retype_) {
    other.object_ = nullptr;
    other.typed_ = nullptr;
    RecordIfCloning();
  }
  RefBase& operator=(const RefBase& other) {
    object_ = other.object_;
    life_ = other.life_;
    typed_ = other.typed_;
    retype_ = other.retype_;
    RecordIfCloning();
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    object_ = other.object_;
    life_ = std::move(other.life_);
    typed_ = other.typed_;
    retype_ = other.retype_;
    other.object_ = nullptr;
    other.typed_ = nullptr;
    RecordIfCloning();
    return *this;
  }
  ~RefBase() {
    if (auto* context = CloneContext::Current()) context->Forget(this);
  }

  bool Alive() const { return object_ && life_ && life_->alive; }
  // The object, alive or not; for identity comparisons and hashing only.
  const Object* Target() const { return object_; }

 protected:
  using Retype = void* (*)(Object*);
  RefBase(Object* object, void* typed, Retype retype);

 private:
  friend class CloneContext;
  void RecordIfCloning() {
    if (object_)
      if (auto* context = CloneContext::Current()) context->Record(this);
  }
  void Retarget(Object* copy);

  Object* object_ = nullptr;
  std::shared_ptr<const Life> life_;
  void* typed_ = nullptr;
  // Turns an Object* into the typed part of the Ref's type, for retargeting copies.
  Retype retype_ = nullptr;

 protected:
  void* Typed() const { return Alive() ? typed_ : nullptr; }
};

template <typename T>
void* RetypeTo(Object* object) {
  return static_cast<void*>(dynamic_cast<T*>(object));
}

}  // namespace detail

// A reference to a scene object, component or asset that reads empty once the object is destroyed:
// "absent or destroyed" is one test, `if (ref)`. T may be an interface a component implements.
template <typename T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : detail::RefBase(ObjectOf(object), object, &detail::RetypeTo<std::remove_cv_t<T>>) {}
  Ref(T& object) : Ref(&object) {}
  template <typename U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(Typed()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return Alive(); }

  // The same object as another type, empty when it is not one.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void Reset() { *this = Ref(); }

 private:
  static Object* ObjectOf(T* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return const_cast<Object*>(static_cast<const Object*>(object));
    else
      return dynamic_cast<Object*>(const_cast<std::remove_cv_t<T>*>(object));
  }
};

// Equal when both name the same live object, or both are empty or destroyed.
template <typename A, typename B>
bool operator==(const Ref<A>& a, const Ref<B>& b) {
  const bool aliveA = static_cast<bool>(a), aliveB = static_cast<bool>(b);
  if (!aliveA || !aliveB) return aliveA == aliveB;
  return a.Target() == b.Target();
}
template <typename A>
bool operator==(const Ref<A>& a, std::nullptr_t) {
  return !a;
}
template <typename A, typename B>
bool operator==(const Ref<A>& a, const B* b) {
  if (!b) return !a;
  return a && a.Target() == dynamic_cast<const Object*>(b);
}

template <typename T>
Ref(T*) -> Ref<T>;
template <typename T>
Ref(T&) -> Ref<T>;

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.Target());
  }
};
