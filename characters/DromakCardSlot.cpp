/*
 * Gives a slot its card view on demand. Awake asks for the drawer early when either template is
 * set; otherwise the first Drawer call makes it. Shards mode is read at that moment and picks the
 * template, and the drawer found is kept, so a later change of mode does not replace it.
 */
#include "characters/DromakCardSlot.h"

#include <string>

#include "characters/IDromakShardsActiveMarker.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

void DromakCardSlot::Awake() {
  // A slot made in code has no template yet; it makes its drawer on first use.
  if (_prefab.IsValid() || _shardsPrefab.IsValid()) Drawer();
}

bool DromakCardSlot::IsShardsActive() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator && locator->Get<IDromakShardsActiveMarker>() != nullptr;
}

void DromakCardSlot::LogWrongDrawerClass() const {
  engine::Log::Error("[DromakCardSlot] The drawer in slot " + gameObject().name() + " is of another class");
}

DromakCardDrawer* DromakCardSlot::Drawer() {
  if (_drawer) return _drawer.get();
  const bool shards = IsShardsActive();
  const engine::Template& prefab = shards ? _shardsPrefab : _prefab;
  if (!prefab.IsValid()) {
    engine::Log::Error(std::string("[DromakCardSlot] Не назначен префаб карточки (") +
                           (shards ? "_shardsPrefab" : "_prefab") + ") в слоте " + gameObject().name(),
                       this);
    // Nothing is kept on this path, so a later call tries again, and logs again while the template
    // stays unset.
    return nullptr;
  }
  engine::GameObject& made = engine::Instantiate(prefab, &transform());
  _drawer = made.GetComponentInChildren<DromakCardDrawer>(true);
  if (!_drawer)
    engine::Log::Error("[DromakCardSlot] The card drawer template '" + prefab.name() + "' has no drawer");
  return _drawer.get();
}
