/*
 * Declares a window that each Show call redraws from two data sets, one for goals, rewards and
 * buttons and one for the runners. Clicks leave through three events, and the time left is pulled
 * from a callback set apart from Show. After a draw with moving runners, IsAnimating answers true
 * until their planned time is over, so an owner can wait for it. The single setters change one
 * part without a full redraw.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/liveops/ratrace/ui/IRatRaceWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceTimerLoop.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class IItemTileView;
class RatRaceRunnerProgressView;

// The rat race main window. Each draw runs the runners that gained points since the last draw from their
// old to their new places; a runner reaching the goal fires the window's "Finish_Gold" animation.
class RatRaceWindowView : public engine::Component, public IRatRaceWindowView {
 public:
  static constexpr const char* FinishTrigger = "Finish_Gold";

  engine::Ref<RatRaceRunnerProgressView> playerRunner;
  // The order matters: row i shows element i of the runners' bot list. Null entries are skipped.
  std::vector<engine::Ref<RatRaceRunnerProgressView>> botRunners;
  // Tiles of places 1, 2 and 3; children of the window.
  std::vector<IItemTileView*> placeRewardViews;
  // A plain pointer that the window does not own; null means there is no such tile.
  IItemTileView* personalRewardView = nullptr;
  engine::Ref<engine::GameObject> personalRewardContainer;
  engine::Ref<engine::ui::Slider> personalProgressSlider;
  engine::Ref<engine::ui::Text> personalProgressText;
  // Switched together with the claim button.
  engine::Ref<engine::GameObject> personalProgressFxRays;
  engine::Ref<engine::ui::Button> claimMilestoneButton;
  engine::Ref<engine::ui::Text> stageGoalText;
  // Localization key of a format text that receives the stage goal as its only argument.
  std::string stageGoalKey;
  engine::Ref<engine::GameObject> timerContainer;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> showInfoButton;
  engine::Ref<engine::RectTransform> _hardTutorial2Anchor;
  engine::Ref<engine::RectTransform> _hardTutorial3Anchor;
  engine::Ref<engine::RectTransform> _softTutorialMilestoneAnchor;
  engine::Ref<engine::RectTransform> _softTutorialStageRestartAnchor;
  engine::Ref<engine::Animator> windowAnimator;
  // This step and the duration below are handed to the planner, which works out each row's delay
  // and duration, in seconds, as the deadline is added to the engine's clock.
  float runnerAnimationDelayStep = 0.5f;
  float runnerAniationDuration = 5;

  engine::RectTransform* HardTutorial2Anchor() const { return _hardTutorial2Anchor.get(); }
  engine::RectTransform* HardTutorial3Anchor() const { return _hardTutorial3Anchor.get(); }
  engine::RectTransform* SoftTutorialMilestoneAnchor() const { return _softTutorialMilestoneAnchor.get(); }
  engine::RectTransform* SoftTutorialStageRestartAnchor() const { return _softTutorialStageRestartAnchor.get(); }

  // The events belong to the window and are cleared in OnDestroy, so subscriptions end with it.
  engine::Event<>& OnClaimMilestoneClicked() override { return _onClaim; }
  engine::Event<>& OnCloseClicked() override { return _onClose; }
  engine::Event<>& OnShowInfoClicked() override { return _onInfo; }
  bool IsAnimating() const override;
  bool IsVisible() const override;
  void Show(const MainWindowData& data, const RunnersData& runners) override;
  void SetTimerSource(std::function<engine::TimeSpan()> timerSource) override;
  void Hide() override;
  void SetPlaceReward(std::int32_t place, const ItemCommonVisualDataListRef& visuals) override;
  void SetPersonalReward(const ItemCommonVisualDataListRef& visuals) override;
  void SetPersonalRewardVisible(bool visible) override;
  void SetClaimButtonVisible(bool visible) override;
  void SetCloseButtonVisible(bool visible) override;
  void SetInfoButtonEnabled(bool enabled) override;

  // How many times a runner's arrival fired the finish animation.
  int FinishCount() const { return _finishCount; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyWindowData(const MainWindowData& data);
  void ApplyRunners(const RunnersData& runners);
  void FireFinish();

  engine::Event<> _onClaim;
  engine::Event<> _onClose;
  engine::Event<> _onInfo;
  RatRaceTimerLoop _timer;
  // Time on the engine's clock at which the last planned animation ends; -1 before the first one.
  double _animatingUntil = -1;
  int _finishCount = 0;
};
