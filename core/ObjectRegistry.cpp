/*
 * Keeps two maps under the same ids, one of live object pointers and one of their data, so data
 * can be set before an object registers and remain after it leaves. Register and SetObjectData are
 * where the two meet: stored data is pushed into the object, and an object registering without any
 * supplies its own.
 */
#include "core/ObjectRegistry.h"

#include "core/MFormat.h"
#include "engine/Log.h"

ObjectRegistry::OnRegisteredEvent ObjectRegistry::OnRegistered;
ObjectRegistry::ObjectMap ObjectRegistry::_objectDict;
std::map<std::string, std::any> ObjectRegistry::_dataDict;

void ObjectRegistry::Register(const std::string& id, IRegistryObject* object, bool overwrite) {
  auto [it, added] = _objectDict.try_emplace(id, object);
  if (!added) {
    if (!overwrite) return;
    it->second = object;
  }
  // Listeners run before the data exchange, so they meet the object before it has received its
  // stored data.
  OnRegistered.Raise(id, object);
  if (auto data = _dataDict.find(id); data != _dataDict.end()) {
    if (object) object->SetData(data->second);
  } else if (object) {
    // Seeds the map, so a later object under this id receives this value unless it is cleared or
    // replaced.
    _dataDict[id] = object->GetData();
  }
}

void ObjectRegistry::Unregister(const std::string& id, bool clearData) {
  if (_objectDict.erase(id) == 0) {
    engine::Log::Warning("ObjectRegistry: Object with Id: " + id + " is not registered!");
    return;
  }
  if (clearData) _dataDict.erase(id);
}

void ObjectRegistry::UnregisterSafe(const IRegistryObject* caller, const std::string& id, bool clearData) {
  auto it = _objectDict.find(id);
  // After B overwrites A under one id, a late call from A leaves B's entry and data in place.
  if (it == _objectDict.end() || it->second != caller) return;
  _objectDict.erase(it);
  if (clearData) _dataDict.erase(id);
}

IRegistryObject* ObjectRegistry::GetObject(const std::string& id) {
  auto it = _objectDict.find(id);
  return it == _objectDict.end() ? nullptr : it->second;
}

bool ObjectRegistry::TryGetObject(const std::string& id, IRegistryObject*& object) {
  auto it = _objectDict.find(id);
  object = it == _objectDict.end() ? nullptr : it->second;
  // An id registered with a null pointer still returns true, unlike in the template overload.
  return it != _objectDict.end();
}

ObjectRegistry::ObjectMap ObjectRegistry::GetObjects(std::string_view idFilter) {
  const engine::text::Regex pattern = MFormat::FilterToRegex(idFilter);
  ObjectMap matches;
  for (const auto& [id, object] : _objectDict)
    if (pattern.IsMatch(id)) matches.emplace(id, object);
  return matches;
}

ObjectRegistry::ObjectMap ObjectRegistry::GetRegistry() {
  return _objectDict;
}

void ObjectRegistry::SetObjectData(const std::string& id, std::any data, bool overwrite) {
  if (_dataDict.contains(id) && !overwrite) {
    engine::Log::Warning("ObjectRegistry: Data for object with id: " + id + " is already set!");
    return;
  }
  std::any& stored = _dataDict[id];
  stored = std::move(data);
  // The argument has been moved from by now, so the object is given the stored value.
  if (IRegistryObject* object = GetObject(id)) object->SetData(stored);
}

std::any ObjectRegistry::GetObjectData(const std::string& id) {
  auto it = _dataDict.find(id);
  return it == _dataDict.end() ? std::any{} : it->second;
}

bool ObjectRegistry::TryGetObjectData(const std::string& id, std::any& data) {
  data = GetObjectData(id);
  // An empty value stored for an id reads the same as no entry.
  return data.has_value();
}

void ObjectRegistry::Reset() {
  _objectDict.clear();
  _dataDict.clear();
  OnRegistered.Clear();
}
