#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class DromakDeckView;

// The before-fight screen: the stage counter, the unit cards, the fight, edit and exit buttons in two
// layouts, the action buttons and, for testers, the forced-result buttons. Each callback is one slot that
// the controllers assign; an empty slot leaves its press without effect.
class RaidBeforeFightScreen : public UIScreen {
 public:
  std::function<void()> OnExitClicked;
  std::function<void()> OnFightEnterClicked;
  std::function<void()> OnEditClicked;
  std::function<void()> OnContinueClicked;
  std::function<void()> OnEnemyInfoClicked;
  std::function<void()> OnShowPerksClicked;
  std::function<void()> OnPerksForAdClicked;
  std::function<void()> OnReviveClicked;
  std::function<void()> OnHealForAdClicked;
  std::function<void()> OnVictoryClicked;
  std::function<void()> OnDefeatClicked;

  std::vector<engine::Ref<engine::ui::Text>> stageLabels;
  engine::Ref<engine::ui::Button> fightButton;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Button> editButton;
  std::vector<engine::Ref<engine::ui::Button>> exitButtons;
  engine::Ref<engine::ui::Button> enemyInfoButton;
  engine::Ref<engine::ui::Button> perksButton;
  engine::Ref<engine::ui::Button> perksForAdButton;
  engine::Ref<engine::ui::Text> perksForAdCounter;
  engine::Ref<engine::ui::Button> healForAdButton;
  engine::Ref<engine::ui::Button> victoryButton;
  engine::Ref<engine::ui::Button> defeatButton;
  std::vector<engine::Ref<engine::GameObject>> editModeElements;
  std::vector<engine::Ref<engine::GameObject>> quickModeElements;
  engine::Ref<DromakDeckView> deckView;
  engine::Template dromakWindowTemplate;
  engine::Template dromakWindowShardsTemplate;

  // "{0} / {1}" in every stage label.
  void SetStageInfo(std::int32_t currentStage, std::int32_t totalStages);
  void SetEditMode();
  void SetQuickMode();
  // The start-fight and the continue button together.
  void SetFightButtonInteractable(bool interactable);
  void SetAdsHealButtonVisible(bool visible);
  void SetPerksButtonInteractable(bool interactable);
  void SetAdsPerkButtonVisible(bool visible);
  void SetAdsPerkButtonCounter(std::int32_t count);

 protected:
  void Init() override;

 private:
  void SetLayout(bool edit);
};
