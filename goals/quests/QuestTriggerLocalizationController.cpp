/*
 * Sorts the injected title makers into a map by their trigger type, then passes each title request
 * to the maker found there. The map is filled in the constructor alone, so lookups need no earlier
 * call to Initialize.
 */
#include "goals/quests/QuestTriggerLocalizationController.h"

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"

QuestTriggerLocalizationController::QuestTriggerLocalizationController(
    std::vector<std::shared_ptr<IQuestTriggerLocalization>> localizations) {
  for (auto& localization : localizations) {
    // Empty entries are skipped and leave their kind without a maker.
    if (!localization) continue;
    // Read before the move, since emplace may empty the pointer even when the kind is taken.
    const EQuestShortDescType type = localization->TriggerType();
    if (!_localizations.emplace(type, std::move(localization)).second)
      throw engine::InvalidOperation("A second quest title localization for " + engine::Enum::ToString(type));
  }
}

std::string QuestTriggerLocalizationController::GetLocalizedString(EQuestShortDescType triggerType,
                                                                   const std::string& key, const std::string& goalItem,
                                                                   std::int32_t goalValue) {
  const auto found = _localizations.find(triggerType);
  if (found != _localizations.end()) return found->second->GetLocalizedString(key, goalItem, goalValue);
  // An unknown kind is logged and yields a visible marker instead of an exception.
  const std::string name = engine::Enum::ToString(triggerType);
  engine::Log::Error(fmt::format("Trigger type {0} is not supported for localization.", name));
  return NotSupportedPrefix + name + NotSupportedPrefix;
}
