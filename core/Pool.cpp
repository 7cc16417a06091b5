/*
 * Keeps clones of template objects for reuse, in idle queues keyed by run-time class and then
 * subtype. Init publishes the pool, makes the root and prewarms the templates; a Get before that
 * logs an error and yields null. Get takes the oldest live idle clone or instantiates the
 * template, then reparents, poses and activates it, while Push moves it back under its class's
 * parent, queues it and deactivates it. Idle clones are held through engine::Ref, so one destroyed
 * while waiting is noticed and skipped.
 */
#include "core/Pool.h"

#include "engine/Log.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

Pool* Pool::_instance = nullptr;

void PoolObject::OnPop() {
  if (IsAlive()) gameObject().SetActive(true);
}

void PoolObject::OnPush() {
  if (IsAlive()) gameObject().SetActive(false);
}

void PoolObject::Push() {
  if (Pool* pool = Pool::Instance()) pool->Push(this);
}

Pool::~Pool() {
  // Another pool's Init may have taken over the global pointer since, so only the pool still
  // installed clears it.
  if (_instance == this) _instance = nullptr;
}

void Pool::Init() {
  _instance = this;
  _initialised = true;
  _availableObjects.clear();
  _poolParents.clear();

  CreatePoolsBucket();

  // Comes after the maps are cleared and the root is made, since Prewarm fills both maps and hangs
  // its clones below the root. Empty template references are skipped.
  for (const auto& ref : templates)
    if (PoolObject* tmpl = ref.get()) Prewarm(*tmpl);
}

void Pool::AddTemplate(PoolObject& tmpl) {
  for (const auto& ref : templates)
    if (ref.get() == &tmpl) return;
  templates.emplace_back(tmpl);
  // Before Init the template is only listed, and Init's own pass prewarms it; doing so here as
  // well would double its clones.
  if (_initialised) Prewarm(tmpl);
}

void Pool::Prewarm(PoolObject& tmpl) {
  if (tmpl.InitialSpawnCount() < 1) return;
  const std::type_info& type = tmpl.GetPoolObjectType();
  const std::string subtype = tmpl.GetPoolObjectSubtype();
  for (std::int32_t i = 0; i < tmpl.InitialSpawnCount(); ++i) {
    PoolObject& clone = engine::Instantiate(tmpl, &GetPoolParent(type));
    clone.OnPush();
    AddToAvailable(type, subtype, clone);
  }
}

PoolObject* Pool::Get(const std::type_info& type, const std::string& subtype, engine::Transform* parent) {
  if (!_instance) {
    engine::Log::Error("[Pool] Get before Pool.Init: no '" + engine::di::ReadableTypeName(type) + "':'" +
                       subtype + "'");
    return nullptr;
  }
  return _instance->Get_Internal(type, subtype, parent);
}

PoolObject* Pool::Get_Internal(const std::type_info& type, const std::string& subtype,
                               engine::Transform* parent) {
  PoolObject* instance = GetAvailable(type, subtype);
  const PoolObject* tmpl = nullptr;
  if (instance) {
    // The template is needed only for its pose here, so the lookup that does not log is used: an
    // idle clone is still handed out when its template is gone, just without a pose reset.
    tmpl = FindTemplate(type, subtype);
  } else {
    PoolObject* found = GetTemplate(type, subtype);
    if (!found) return nullptr;
    tmpl = found;
    instance = &engine::Instantiate(*found);
  }
  // Made even when the caller gives a parent: a class once handed out can always be pushed back.
  engine::Transform& poolParent = GetPoolParent(type);
  SetupTransform(instance->transform(), tmpl ? &tmpl->transform() : nullptr, parent ? parent : &poolParent);
  // Activated last, so an OnPop override already sees the final parent and pose.
  instance->OnPop();
  return instance;
}

PoolObject* Pool::GetAvailable(const std::type_info& type, const std::string& subtype) {
  const auto byType = _availableObjects.find(std::type_index(type));
  if (byType == _availableObjects.end()) return nullptr;
  const auto list = byType->second.find(subtype);
  if (list == byType->second.end()) return nullptr;
  // Instances destroyed while idle are dropped on the way.
  while (!list->second.empty()) {
    // Each reference is popped before it is checked: from [destroyed, live] the first pass drops
    // the destroyed one and the second returns the live one, leaving the list empty.
    engine::Ref<PoolObject> first = list->second.front();
    list->second.pop_front();
    if (first) return first.get();
  }
  return nullptr;
}

PoolObject* Pool::FindTemplate(const std::type_info& type, const std::string& subtype) const {
  for (const auto& ref : templates) {
    PoolObject* tmpl = ref.get();
    if (tmpl && tmpl->GetPoolObjectType() == type && tmpl->GetPoolObjectSubtype() == subtype) return tmpl;
  }
  return nullptr;
}

PoolObject* Pool::GetTemplate(const std::type_info& type, const std::string& subtype) const {
  PoolObject* tmpl = FindTemplate(type, subtype);
  if (!tmpl)
    engine::Log::Error("[Pool] No pool template found for '" + engine::di::ReadableTypeName(type) + "':'" +
                       subtype + "'");
  return tmpl;
}

void Pool::AddToAvailable(const std::type_info& type, const std::string& subtype, PoolObject& obj) {
  _availableObjects[std::type_index(type)][subtype].push_back(engine::Ref<PoolObject>(obj));
}

void Pool::CreatePoolsBucket() {
  engine::GameObject& bucket = engine::GameObject::Create("Pools");
  _poolsBucket = engine::Ref<engine::Transform>(bucket.transform());
  engine::Object::DontDestroyOnLoad(bucket);
}

engine::Transform* Pool::FindPoolParent(const std::type_info& type) const {
  const auto found = _poolParents.find(std::type_index(type));
  return found == _poolParents.end() ? nullptr : found->second.get();
}

engine::Transform& Pool::GetPoolParent(const std::type_info& type) {
  // A holder that was destroyed comes back as null, so a new one is made and replaces its entry in
  // the map.
  if (engine::Transform* existing = FindPoolParent(type)) return *existing;
  // Recreated if the root was destroyed (a player torn down under a global pool).
  if (!_poolsBucket) CreatePoolsBucket();
  engine::GameObject& holder =
      engine::GameObject::Create(engine::di::ReadableTypeName(type) + "Pool", _poolsBucket.get());
  _poolParents[std::type_index(type)] = engine::Ref<engine::Transform>(holder.transform());
  return holder.transform();
}

void Pool::SetupTransform(engine::Transform& instanceTransform, const engine::Transform* newTransform,
                          engine::Transform* parent) {
  instanceTransform.SetParent(parent, true);
  if (!newTransform) return;
  // Local values are relative to the parent, so they are written after the reparenting, which
  // would otherwise recompute them to keep the world pose.
  instanceTransform.SetLocalPosition(newTransform->localPosition());
  instanceTransform.SetLocalRotation(newTransform->localRotation());
  instanceTransform.SetLocalScale(newTransform->localScale());
}

void Pool::Push(PoolObject* obj) {
  if (!obj || !_initialised || !obj->IsAlive()) return;
  const std::type_info& type = obj->GetPoolObjectType();
  // Looked up without creating it: a missing or destroyed parent means the object is left exactly
  // as it is, still active and not queued.
  engine::Transform* poolParent = FindPoolParent(type);
  if (!poolParent) return;
  obj->transform().SetParent(poolParent, true);
  AddToAvailable(type, obj->GetPoolObjectSubtype(), *obj);
  obj->OnPush();
}
