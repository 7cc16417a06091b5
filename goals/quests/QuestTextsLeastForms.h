#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"

namespace QuestTexts {
// Every "{GI}" of `text` replaced by `goalItem`, then every "{GV}" by `goalValue`.
std::string FillGoal(std::string text, const std::string& goalItem, const std::string& goalValue);
}  // namespace QuestTexts

// Least form until QuestTriggerLocalizationController exists. One rule for every title kind: the term of
// "QuestDescShort/" + the key, its "{GI}" and "{GV}" filled from the goal.
class QuestTriggerLocalizationLeastForm final : public IQuestTriggerLocalizationController {
 public:
  static constexpr const char* TitleTable = "QuestDescShort/";
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IQuestTriggerLocalizationController>;
  explicit QuestTriggerLocalizationLeastForm(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  std::string GetLocalizedString(EQuestShortDescType type, const std::string& key, const std::string& goalItem,
                                 std::int32_t goalValue) override;

 private:
  std::shared_ptr<ILocalization> _localization;
};

// Least form until QuestLocalizationProvider exists. Fills a description's goal fields.
class QuestLocalizationLeastForm final : public IQuestLocalizationProvider {
 public:
  using Interfaces = engine::di::Implements<IQuestLocalizationProvider>;
  std::string GetQuestGvGiReplacedDescription(const std::string& description, const std::string& goalItem,
                                              const std::string& goalValue) override {
    return QuestTexts::FillGoal(description, goalItem, goalValue);
  }
};
