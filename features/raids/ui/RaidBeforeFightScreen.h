#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class DromakDeckView;
class MButton_Click;
class ObservedButton;

// The screen before every stage fight: the stage as current over total, the squad deck and the action
// buttons. It decides nothing: the raid flow picks the edit or the quick mode after opening and fills the
// callback slots, which each tap reads at the time of the tap.
class RaidBeforeFightScreen : public UIScreen {
 public:
  using Callback = std::function<void()>;

  std::vector<engine::Ref<engine::ui::Text>> stageTexts;
  engine::Ref<DromakDeckView> _dromakDeckView;
  // The raid character windows' templates (normal and shards mode), opened by the deck's info taps.
  engine::Template _raidDromakWindow;
  engine::Template _raidDromakWindowShards;

  engine::Ref<MButton_Click> startFightButton;
  engine::Ref<MButton_Click> exitButton;
  engine::Ref<MButton_Click> victoryButton;
  engine::Ref<MButton_Click> defeatButton;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Button> quickExitButton;
  engine::Ref<engine::ui::Button> editButton;
  engine::Ref<ObservedButton> enemyInfoButton;
  engine::Ref<ObservedButton> showPerksButton;
  engine::Ref<ObservedButton> perksForAdButton;
  engine::Ref<engine::ui::Text> perksForAdCounterText;
  engine::Ref<ObservedButton> healForAdButton;

  std::vector<engine::Ref<engine::GameObject>> defaultElementsToShow;
  std::vector<engine::Ref<engine::GameObject>> defaultElementsToHide;
  std::vector<engine::Ref<engine::GameObject>> editModeElementsToShow;
  std::vector<engine::Ref<engine::GameObject>> editModeElementsToHide;
  std::vector<engine::Ref<engine::GameObject>> quickModeElementsToShow;
  std::vector<engine::Ref<engine::GameObject>> quickModeElementsToHide;

  TutorialFocusTarget _healAdsButtonPlaceHolder;
  TutorialFocusTarget _editButtonPlaceHolder;

  Callback OnExitClicked;
  Callback OnFightEnterClicked;
  Callback OnEditClicked;
  // Assigned by the raid flow; no element of the screen raises it.
  Callback OnContinueClicked;
  Callback OnEnemyInfoClicked;
  Callback OnShowPerksClicked;
  Callback OnPerksForAdClicked;
  // Assigned by the raid flow; no element of the screen raises it.
  Callback OnReviveClicked;
  Callback OnHealForAdClicked;
  Callback OnVictoryClicked;
  Callback OnDefeatClicked;

  DromakDeckView* dromakDeckView() const { return _dromakDeckView.get(); }
  const engine::Template& raidDromakWindow() const { return _raidDromakWindow; }
  const engine::Template& raidDromakWindowShards() const { return _raidDromakWindowShards; }
  const TutorialFocusTarget& HealAdsButtonPlaceHolder() const { return _healAdsButtonPlaceHolder; }
  const TutorialFocusTarget& EditButtonPlaceHolder() const { return _editButtonPlaceHolder; }

  // Opens or closes, then restores the default elements either way, so a mode is set after opening.
  void Show(bool show) override;
  void SetEditMode();
  void SetQuickMode();
  // Every stage text shows "{0} / {1}" with the two numbers.
  void SetStageInfo(std::int32_t currentStage, std::int32_t totalStages);
  void SetFightButtonInteractable(bool interactable);
  void SetPerksButtonInteractable(bool interactable);
  void SetAdsPerkButtonVisible(bool visible);
  void SetAdsHealButtonVisible(bool visible);
  void SetAdsPerkButtonCounter(std::int32_t count);

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  // Raises the slot's value at the time of the tap; nothing when it is empty.
  static void Raise(const Callback& slot) {
    if (slot) slot();
  }
  // The taps that let the screen reach the slots; a member-pointer keeps the read at tap time.
  std::function<void()> Handler(Callback RaidBeforeFightScreen::*slot);

  engine::rx::CompositeDisposable _disposables;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, std::uint64_t>> _plainClicks;
};
