/*
 * Reads the thimbles settings from JSON into two row lists and answers icon lookups on them. Load
 * wraps FromJson, and both return an object even when the input is unusable, so callers get empty
 * lists instead of null. Errors are contained per row: a bad row throws inside its own try block
 * and the rows after it are still read. Lookups are linear and remember which keys they have
 * already reported as missing.
 */
#include "features/minigames/thimbles/ThimbleGameSO.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

namespace Thimbles_MiniGame {

using Enums::EBidType;

// The pointer leads into rewardIconTypes and is valid only while that vector is unchanged. Callers
// must handle null.
const RewardIconInfo* ThimbleGameSO::GetRewardIconInfoByType(EBidType idType) const {
  for (const RewardIconInfo& row : rewardIconTypes)
    if (row.Type == idType) return &row;
  // insert reports true only for a new key, so repeated lookups of the same missing currency log
  // once.
  if (_missingTypes.insert(idType).second)
    engine::Log::Error(fmt::format("[ThimbleGameSO] No icon row for the bid type {0}; it shows no image.",
                                   engine::Enum::ToString(idType)));
  return nullptr;
}

const RewardIconInfo* ThimbleGameSO::GetRewardIconInfoByCurrencyType(EItemType item) const {
  const std::string name = engine::Enum::ToString(item);
  for (const RewardIconInfo& row : rewardIconTypes)
    if (engine::Enum::ToString(row.ItemType) == name) return &row;
  if (_missingItems.insert(item).second)
    engine::Log::Error(fmt::format("[ThimbleGameSO] No icon row for the item type {0}; it shows no image.", name));
  return nullptr;
}

namespace {

// The result of ReadText is not checked, so a row without this sprite is still accepted, unlike
// one with a missing enum field.
AssetReference ThimblesSoReference(const engine::Json& row, const char* field) {
  std::string key;
  engine::json::ReadText(row, field, key);
  return AssetReference(key);
}

// Throws for an absent field as well as for an unknown name; the text ends up in the log line of
// the row being read.
template <typename E>
E ThimblesSoEnum(const engine::Json& row, const char* field) {
  std::string text;
  if (!engine::json::ReadText(row, field, text)) throw std::invalid_argument(std::string("no ") + field);
  const auto value = engine::Enum::TryParse<E>(text);
  if (!value) throw std::invalid_argument(std::string(field) + " \"" + text + "\" is no member");
  return *value;
}

}  // namespace

std::shared_ptr<ThimbleGameSO> ThimbleGameSO::FromJson(const engine::Json& content) {
  auto so = std::make_shared<ThimbleGameSO>();
  if (!content.is_object()) return so;
  if (const engine::Json* rows = engine::json::Find(content, "rewardIconTypes"); rows && rows->is_array())
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const engine::Json& row = (*rows)[i];
      try {
        RewardIconInfo info;
        info.Type = ThimblesSoEnum<EBidType>(row, "Type");
        info.ItemType = ThimblesSoEnum<EItemType>(row, "ItemType");
        info.Icon = ThimblesSoReference(row, "Icon");
        info.BigIcon = ThimblesSoReference(row, "BigIcon");
        info.BetIcon = ThimblesSoReference(row, "BetIcon");
        info.RewardIcon = ThimblesSoReference(row, "RewardIcon");
        // Reached only when both enum fields have parsed, so no half-filled row enters the list.
        so->rewardIconTypes.push_back(std::move(info));
      } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("[ThimbleGameSO] rewardIconTypes row {0} is left out: {1}", i, error.what()));
      }
    }
  if (const engine::Json* rows = engine::json::Find(content, "rewardSideFallingInfos"); rows && rows->is_array())
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const engine::Json& row = (*rows)[i];
      try {
        RewardSideFallingInfo info;
        info.BidType = ThimblesSoEnum<EBidType>(row, "BidType");
        const engine::Json* falling = engine::json::Find(row, "IsSideFalling");
        // An absent or non-boolean flag counts as false and the row is kept; only a bad BidType
        // drops it.
        info.IsSideFalling = falling && falling->is_boolean() && falling->get<bool>();
        so->rewardSideFallingInfos.push_back(info);
      } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("[ThimbleGameSO] rewardSideFallingInfos row {0} is left out: {1}", i, error.what()));
      }
    }
  return so;
}

// Catches a failed read and a failed parse alike. Row errors never get this far, because FromJson
// handles them itself.
std::shared_ptr<ThimbleGameSO> ThimbleGameSO::Load(const std::string& path) {
  try {
    return FromJson(engine::json::Parse(engine::fs::ReadAllText(path)));
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[ThimbleGameSO] The settings {0} do not read: {1}", path, error.what()));
    return std::make_shared<ThimbleGameSO>();
  }
}

}  // namespace Thimbles_MiniGame
