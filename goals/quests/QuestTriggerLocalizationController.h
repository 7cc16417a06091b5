#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "goals/quests/IQuestTriggerLocalization.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "startup/foundation/Initializables.h"

// Hands a quest title to the one title maker of its kind; a kind without one gives "#<kind>#".
class QuestTriggerLocalizationController final : public IQuestTriggerLocalizationController, public IInitializable {
 public:
  static constexpr const char* NotSupportedPrefix = "#";
  using Inject = engine::di::Deps<engine::di::List<IQuestTriggerLocalization>>;
  using Interfaces = engine::di::Implements<IQuestTriggerLocalizationController, IInitializable>;

  // Two makers of one kind are a composition error.
  explicit QuestTriggerLocalizationController(std::vector<std::shared_ptr<IQuestTriggerLocalization>> localizations);

  void Initialize() override {}
  std::string GetLocalizedString(EQuestShortDescType triggerType, const std::string& key, const std::string& goalItem,
                                 std::int32_t goalValue) override;

 private:
  std::map<EQuestShortDescType, std::shared_ptr<IQuestTriggerLocalization>> _localizations;
};
