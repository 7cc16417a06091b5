// The members of VezaDB that read the goods records. They live beside the records so that core/ includes
// nothing of economy/.
#include <cstddef>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/MFormat.h"
#include "core/VezaDB.h"
#include "economy/currency/GoodInfo.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"

std::shared_ptr<engine::Sprite> VezaDB::GetGoodIconSprite(const GoodInfo* good) const {
  if (!good) {
    engine::Log::Error("VezaDB.GetGoodIconSprite(): Received null GoodInfo object.");
    return nullptr;
  }
  if (good->iconID >= 0 && static_cast<std::size_t>(good->iconID) < goodIcons.size()) return goodIcons[good->iconID];
  engine::Log::Error(fmt::format("{0}.GetGoodIconSprite(): Invalid iconID: {1}. List index out of range. GoodID: {2}",
                                 "VezaDB", good->iconID, good->goodID));
  return nullptr;
}

std::string VezaDB::GetGoodIconText(const GoodInfo* good) const {
  const auto sprite = GetGoodIconSprite(good);
  return sprite ? MFormat::SpriteTag(sprite->name(), false) : std::string();
}
