#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

// The base of everything the global Pool holds. Fields are set on the template.
class PoolObject : public engine::Component {
 public:
  // Selects one template among templates of the same class; empty when absent.
  std::string poolObjectSubtype;
  // How many idle instances Pool::Init creates ahead of use; below 1 creates none.
  std::int32_t initialSpawnCount = 0;

  std::int32_t InitialSpawnCount() const { return initialSpawnCount; }
  const std::string& GetPoolObjectSubtype() const { return poolObjectSubtype; }
  // The instance's run-time class.
  const std::type_info& GetPoolObjectType() const { return typeid(*this); }

  // Handed out: activates the object. Subclasses reset their state and normally call the base.
  virtual void OnPop();
  // Taken back: deactivates the object.
  virtual void OnPush();
  // Hands this instance back to the global pool, when there is one.
  void Push();

 protected:
  PoolObject() = default;
  PoolObject(const PoolObject&) = default;
};

// A PoolObject for effects that need no behaviour of their own.
class MPoolObject : public PoolObject {};

// The app-wide pool of template clones, found by component class and subtype. Idle instances of a class
// wait inactive under "<class name>Pool" below the root "Pools", which survives scene loads; they are
// handed out first in, first out. Main thread only.
class Pool {
 public:
  // Templates whose scripts derive from PoolObject; build data.
  std::vector<engine::Ref<PoolObject>> templates;

  Pool() = default;
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // The global pool; null until Init.
  static Pool* Instance() { return _instance; }

  // Makes this the global pool, creates "Pools" and pre-creates each template's initial instances.
  void Init();
  bool IsInitialised() const { return _initialised; }
  // Lists a template that a later part of the start brings (a scene's own templates); once the pool is in
  // use its initial instances are made at once. A template listed already is left as it is.
  void AddTemplate(PoolObject& tmpl);

  // An instance of T and the subtype under `parent` (the class's pool parent when none), activated; null
  // when no template matches (logged) or before Init.
  template <typename T>
  static T* Get(const std::string& subtype = {}, engine::Transform* parent = nullptr) {
    return dynamic_cast<T*>(Get(typeid(T), subtype, parent));
  }
  static PoolObject* Get(const std::type_info& type, const std::string& subtype, engine::Transform* parent);

  // Takes an instance back; ignored for null and for a class this pool never made a parent for.
  void Push(PoolObject* obj);

 private:
  using IdleList = std::deque<engine::Ref<PoolObject>>;

  // The template's initial idle instances.
  void Prewarm(PoolObject& tmpl);
  PoolObject* Get_Internal(const std::type_info& type, const std::string& subtype, engine::Transform* parent);
  PoolObject* GetAvailable(const std::type_info& type, const std::string& subtype);
  // Logs the missing template when none matches.
  PoolObject* GetTemplate(const std::type_info& type, const std::string& subtype) const;
  PoolObject* FindTemplate(const std::type_info& type, const std::string& subtype) const;
  void AddToAvailable(const std::type_info& type, const std::string& subtype, PoolObject& obj);
  // The root "Pools", kept over scene loads.
  void CreatePoolsBucket();
  engine::Transform& GetPoolParent(const std::type_info& type);
  // The class's live pool parent, else null.
  engine::Transform* FindPoolParent(const std::type_info& type) const;
  // Reparents to `parent` keeping the world pose, then takes the template's local pose when it is known.
  void SetupTransform(engine::Transform& instanceTransform, const engine::Transform* newTransform,
                      engine::Transform* parent);

  static Pool* _instance;

  std::unordered_map<std::type_index, std::unordered_map<std::string, IdleList>> _availableObjects;
  std::unordered_map<std::type_index, engine::Ref<engine::Transform>> _poolParents;
  engine::Ref<engine::Transform> _poolsBucket;
  bool _initialised = false;
};
