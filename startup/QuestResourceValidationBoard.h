#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "goals/quests/QuestResourceValidation.h"

class IQuestTriggerLocalizationController;
class QuestDrawerView;

// The quest validation run over the running game: the board's district changes and kiosks, the overlay's
// dialogue window, and the HUD's quest drawer template and quest screen. The run's own drawer is made from
// the template in the HUD's quest container at the first quest shown and stays there.
class QuestResourceValidationBoard final : public IQuestResourceValidationHost {
 public:
  using Interfaces = engine::di::Implements<IQuestResourceValidationHost>;
  using Inject = engine::di::Deps<engine::di::Optional<IQuestTriggerLocalizationController>>;

  explicit QuestResourceValidationBoard(std::shared_ptr<IQuestTriggerLocalizationController> texts);

  std::int32_t CurrentMap() const override;
  engine::Task<> ChangeMap(std::int32_t index) override;
  void GenerateNeutralKioskGangs() override;
  int DialogueStepCount() const override;
  void SkipDialogueStep() override;
  void ShowQuest(const Quest& quest) override;
  void HideQuestScreen() override;

 private:
  std::shared_ptr<IQuestTriggerLocalizationController> texts_;
  engine::Ref<QuestDrawerView> drawer_;
};
