/*
 * Makes quest titles, one class per way of naming the goal item. The value form leaves the whole
 * job to the quest localization provider; the others look up a short text by key, and the upgrade
 * forms first turn the goal item into a display name and pass it to WithItem. Missing services do
 * not stop a title: a key, term or raw item stands in.
 */
#include "goals/quests/QuestTriggerLocalizations.h"

#include <charconv>
#include <optional>

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/ILocalization.h"
#include "economy/currency/GoodInfo.h"
#include "engine/Log.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "goals/quests/QuestLocalizationProvider.h"
#include "ui/IHomeInteriorLocalizationProvider.h"

namespace quest_trigger_localizations {

// The goal item as a whole integer; logs and answers none for anything else.
std::optional<std::int32_t> ParseId(const std::string& item) {
  std::int32_t id = 0;
  const char* end = item.data() + item.size();
  const auto [ptr, ec] = std::from_chars(item.data(), end, id);
  // The whole text must be one number in the int32 range: "12" gives 12, while "12a" stops at the
  // "a" and "3000000000" overflows, so both give none.
  if (item.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Error("Goal item " + item + " is not a valid integer.");
    return std::nullopt;
  }
  return id;
}

}  // namespace quest_trigger_localizations

std::string ValueTriggerLocalization::GetLocalizedString(const std::string& key, const std::string&,
                                                         std::int32_t goalValue) {
  // The fallback is the bare key, whereas ShortText falls back to the key with its table prefix.
  if (!_questLocalizationProvider) return key;
  return _questLocalizationProvider->GetShortDescGvReplacedText(key, goalValue);
}

std::string PlainTriggerLocalization::ShortText(const std::string& key) const {
  const std::string term = std::string(QuestTexts::QuestDescShortTable) + key;
  return _localizationProvider ? _localizationProvider->Get(term) : term;
}

// Puts the item into the short text first and the value second; the item must already be the name
// to display.
std::string PlainTriggerLocalization::WithItem(const std::string& key, const std::string& item,
                                               std::int32_t goalValue) const {
  return QuestTexts::Replace(QuestTexts::Replace(ShortText(key), QuestTexts::GiReplaceKey, item),
                             QuestTexts::GvReplaceKey, std::to_string(goalValue));
}

std::string PlainTriggerLocalization::GetLocalizedString(const std::string& key, const std::string&, std::int32_t) {
  return ShortText(key);
}

std::string UpgradeHomeTriggerLocalization::GetLocalizedString(const std::string& key, const std::string& goalItem,
                                                               std::int32_t goalValue) {
  const auto id = quest_trigger_localizations::ParseId(goalItem);
  // An item that is no number ends the title early: the bare key is returned, and ParseId has
  // logged the reason.
  if (!id) return key;
  const std::string name =
      _homeInteriorLocalizationProvider ? _homeInteriorLocalizationProvider->GetFurnitureName(*id) : goalItem;
  return WithItem(key, name, goalValue);
}

std::string UpgradeDrmoakTriggerLocalization::GetLocalizedString(const std::string& key, const std::string& goalItem,
                                                                 std::int32_t goalValue) {
  const auto id = quest_trigger_localizations::ParseId(goalItem);
  if (!id) return key;
  // The raw item stays as the name when there is no provider to translate it.
  std::string name = goalItem;
  if (_dromakLocalizationProvider) {
    // DefaultDromakId stands for the hero's current character, so its name is looked up through
    // the hero storage; without a storage the id asked for is -1.
    name = *id == DefaultDromakId
               ? _dromakLocalizationProvider->GetHeroNameLocalizedById(_heroStorage ? _heroStorage->HeroCharacter() : -1)
               : _dromakLocalizationProvider->GetDromakNameLocalizedById(*id);
  }
  return WithItem(key, name, goalValue);
}

std::string UpgradeKioskByGoodsIdTriggerLocalization::GetLocalizedString(const std::string& key,
                                                                         const std::string& goalItem,
                                                                         std::int32_t goalValue) {
  std::string name = goalItem;
  // An empty item gets no lookup, so WithItem receives an empty name. Otherwise the goods' name
  // term is translated, or used as it is without a localization provider.
  if (!goalItem.empty()) {
    const std::string term = GoodInfo::LocalizedNameKey(goalItem);
    name = _localizationProvider ? _localizationProvider->Get(term) : term;
  }
  return WithItem(key, name, goalValue);
}
