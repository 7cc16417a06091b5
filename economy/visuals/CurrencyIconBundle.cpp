/*
 * Looks up sized currency icons by item type and event icons by id, each with a linear scan in
 * which the first match decides.
 */
#include "economy/visuals/CurrencyIconBundle.h"

#include <fmt/format.h>

#include "core/RewardContainer.h"
#include "engine/Log.h"

IconMapRef CurrencyIconBundle::GetCurrencyVisual(EItemType itemType) const {
  for (const ItemVisualPreset& preset : _currencyVisualPresets) {
    if (preset.ItemType() != itemType) continue;
    // A matching preset without a visual ends the search: later presets of the same type are not
    // tried, and the error and empty map below follow.
    if (!preset.GetVisual()) break;
    return std::make_shared<IconMap>(*preset.GetVisual()->VisualDictionary());
  }
  engine::Log::Error(fmt::format("{0} (CurrencyIconBundle): No currency preset found for type {1}", name_,
                                 engine::Enum::ToString(itemType)));
  return std::make_shared<IconMap>();
}

IconMapRef CurrencyIconBundle::GetCurrencyVisual(const RewardContainer& reward) const {
  return GetCurrencyVisual(reward.ItemType);
}

SpriteRef EventIconBundle::GetEventIcon(const std::string& id) const {
  for (const EventIconData& entry : _eventIcons)
    if (entry.Id == id) return entry.Icon;
  return nullptr;
}
