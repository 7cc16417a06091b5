#include "characters/DromakCardSlot.h"

#include <string>

#include "characters/DromakCardDrawerData.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void DromakCardDrawer::Draw(const DromakCardDrawerData& data) {
  if (portrait) {
    portrait->SetSprite(data.DromakSprite);
    portrait->SetEnabled(data.DromakSprite != nullptr);
  }
  if (level) level->SetText(std::to_string(data.DromakCard.level));
}

DromakCardDrawer* DromakCardSlot::Drawer() {
  if (_drawer) return _drawer.get();
  const engine::Template& prefab = shardsMode ? _shardsDrawerPrefab : _drawerPrefab;
  if (!prefab.IsValid()) {
    engine::Log::Error(std::string("[DromakCardSlot] No card drawer template for the ") +
                       (shardsMode ? "shards" : "normal") + " mode");
    return nullptr;
  }
  engine::GameObject& made = engine::Instantiate(prefab, &transform());
  _drawer = made.GetComponentInChildren<DromakCardDrawer>(true);
  if (!_drawer) engine::Log::Error("[DromakCardSlot] The card drawer template '" + prefab.name() + "' has no drawer");
  return _drawer.get();
}
