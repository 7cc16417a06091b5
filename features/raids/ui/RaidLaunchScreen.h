#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
class Material;
class Transform;
namespace ui {
class Image;
class LocalizedText;
class Text;
}  // namespace ui
}  // namespace engine
class ItemAmountView;
class DifficultyButtonsController;
class ItemCommonVisualList;
class MButton_Click;
class ObservedButton;

// The window through which the day's raid is entered from the board: its name and rewards, the countdown to
// the next daily refresh, the difficulty picker of a raid not started, the progress of one under way and the
// completed state. It decides nothing: its controller fills it and answers the four callbacks.
class RaidLaunchScreen : public UIScreen {
 public:
  static constexpr const char* kIntensityProperty = "_Intensity";

  std::function<void()> OnCloseClicked;
  std::function<void()> OnInfoButtonClicked;
  std::function<void(std::int32_t)> OnStartRaidClicked;
  std::function<void(std::int32_t)> OnDifficultyClicked;

  std::string complexityKey = "Raids/raid.main.complexity";
  std::string progressKey = "Raids/raid.main.status.progress";
  std::string buttonTextStartKey = "Raids/raid.main.button.start";
  std::string buttonTextContinueKey = "Raids/raid.main.button.continue";

  engine::Ref<engine::ui::Image> headerImage;
  // The header image's material, whose "_Intensity" lights the completed state.
  std::shared_ptr<engine::Material> headerMaterial;
  engine::Ref<MButton_Click> closeButton;
  engine::Ref<ObservedButton> infoButton;
  engine::Ref<engine::ui::Text> refreshTimeText;
  engine::Ref<engine::ui::Text> raidNameText;
  engine::Ref<engine::ui::LocalizedText> raidNameLocalize;
  // The rewards row: one copy of the item template per reward under the grid.
  engine::Ref<engine::Transform> rewardsGrid;
  engine::Ref<ItemAmountView> rewardItemPrefab;
  engine::Ref<engine::ui::LocalizedText> progressLocalize;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<MButton_Click> startButton;
  engine::Ref<engine::ui::LocalizedText> startButtonLocalize;
  engine::Ref<engine::GameObject> refreshTimerContainer;
  engine::Ref<DifficultyButtonsController> difficultyButtons;
  engine::Ref<engine::GameObject> progressContainer;
  engine::Ref<engine::GameObject> completedContainer;
  TutorialFocusTarget _difficultyLevelPlaceholder;

  void ShowNotStartedState(std::pair<std::int32_t, std::int32_t> difficulties, std::int32_t unlockedDifficulty);
  void ShowInProgressState(std::int32_t difficulty, std::int32_t currentStage, std::int32_t totalStages);
  void ShowCompletedState();
  void SetStartButtonInteractable(bool interactable);
  void SetHeaderIntensity(float value);
  void SetRewards(const ItemCommonVisualList& rewards);
  void SetRaidNameLocalization(const std::string& key);
  // The timer text of the whole seconds, never below zero.
  void SetTimeUntilRefresh(engine::TimeSpan timeLeft);
  const TutorialFocusTarget& DifficultyLevelPlaceholder() const { return _difficultyLevelPlaceholder; }
  const TutorialFocusTarget* GetDifficultyButtonPlaceHolder(std::int32_t difficulty) const;
  const TutorialFocusTarget* GetSelectedDifficultyButtonPlaceHolder() const;
  void ScrollToButton(std::int32_t difficulty);
  void ClickButton(std::int32_t difficulty);

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionToken _pickerClick = 0;
  std::vector<engine::Ref<engine::GameObject>> _rewardItems;
};
