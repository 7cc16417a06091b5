#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Exception.h"

// A UI object that can be found by id; a small data value stored per id outlives it and is handed to the
// next object registering under that id.
class IRegistryObject {
 public:
  virtual ~IRegistryObject() = default;
  virtual void SetData(const std::any& data) = 0;
  virtual std::any GetData() = 0;
};

// The process-wide directory of named UI objects (buttons and screens register, tutorial steps and
// tooltips look up). Objects are not owned: they unregister before they go. Main thread only.
class ObjectRegistry {
 public:
  using OnRegisteredEvent = engine::Event<const std::string&, IRegistryObject*>;
  using ObjectMap = std::map<std::string, IRegistryObject*>;

  // A taken id without `overwrite` is left as it is: no event, no data exchange.
  static void Register(const std::string& id, IRegistryObject* object, bool overwrite = false);
  static void Unregister(const std::string& id, bool clearData = false);
  // Only when `caller` still owns the id, so an object cannot drop a later owner's registration.
  static void UnregisterSafe(const IRegistryObject* caller, const std::string& id, bool clearData = false);

  static IRegistryObject* GetObject(const std::string& id);
  // InvalidCast when the registered object is no T; null when nothing is registered.
  template <typename T>
  static T* GetObject(const std::string& id) {
    IRegistryObject* object = GetObject(id);
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) throw engine::InvalidCast();
    return typed;
  }
  static bool TryGetObject(const std::string& id, IRegistryObject*& object);
  template <typename T>
  static bool TryGetObject(const std::string& id, T*& object) {
    object = GetObject<T>(id);
    return object != nullptr;
  }

  // Ids matched whole and case-sensitively; '*' matches any run of characters.
  static ObjectMap GetObjects(std::string_view idFilter);
  static ObjectMap GetRegistry();

  static void SetObjectData(const std::string& id, std::any data, bool overwrite = false);
  // Empty when nothing is stored.
  static std::any GetObjectData(const std::string& id);
  static bool TryGetObjectData(const std::string& id, std::any& data);

  static OnRegisteredEvent OnRegistered;

  // Forgets every object and every stored data; for tests.
  static void Reset();

 private:
  static ObjectMap _objectDict;
  static std::map<std::string, std::any> _dataDict;
};
