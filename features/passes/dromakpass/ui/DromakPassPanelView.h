/*
 * Declares the panel as a passive display: scene references are public fields filled from outside,
 * and state arrives through method arguments. The owner calls Initialize first, since it creates
 * the cells and markers that UpdateView and the scroll search work on, and may then repeat the
 * update calls. Presses leave through the two button observables, and claims of single cells
 * through the handle given to Initialize.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "engine/math/Color.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/dromakpass/ui/DromakPassLineView.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class DromakPassClaimAllButton;
class DromakPassInfiniteRewardView;
class DromakPassLevelProgressView;

// The Dromak pass screen's panel: its reward lines over the pass progress, the progress inside the current
// level (or the bonus reward past the last), the level track with its markers and current-level bar, the
// bonus cell, the buy-level button, the season timer and the premium look. Missing parts are passed over.
class DromakPassPanelView : public engine::Component {
 public:
  static constexpr const char* InfiniteRewardSubtitleKey = "Main/battlepass.subtitle.bonus.level";

  // UpdateView pairs entry i with model line i. Entry 0 also carries the current-level bar, so
  // without it that bar is not updated.
  std::vector<engine::Ref<DromakPassLineView>> _lineViews;
  engine::Ref<engine::RectTransform> _rewardsLineTitleRect;
  engine::Ref<engine::ui::CanvasGroup> _panelGroup;
  // Runs over the span of the current level, or over the bonus requirement; GetProgressRect also
  // offers it as the target for quest experience particles.
  engine::Ref<engine::ui::Slider> _progressSlider;
  engine::Ref<engine::ui::Text> _progressText;
  // Covers the whole track, scaled from 0 to 1.
  engine::Ref<engine::ui::Slider> _levelSlider;
  engine::Ref<engine::ui::Text> _nextLevelText;
  // Takes the place of the next-level text once the last level is reached.
  engine::Ref<engine::GameObject> _infiniteRewardIcon;
  engine::Ref<engine::ui::Text> _seasonTimerText;
  engine::Ref<engine::ui::Text> _infiniteRewardSubtitleText;
  engine::Ref<DromakPassClaimAllButton> _claimAllButton;
  engine::Ref<DromakPassInfiniteRewardView> _infiniteRewardView;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  // Active with the pass; _normalObjects are active without it, so an object belongs in one list.
  std::vector<engine::Ref<engine::GameObject>> _premiumObjects;
  std::vector<engine::Ref<engine::GameObject>> _normalObjects;
  engine::Color _premiumColor{1, 0.82f, 0.25f, 1};
  engine::Color _normalColor{0.35f, 0.6f, 0.95f, 1};
  std::vector<engine::Ref<engine::ui::Image>> _coloredImages;
  // Copied once per level of the first line.
  engine::Template _levelProgressTemplate;
  engine::Ref<engine::Transform> _levelProgressContainer;
  // Resized in height alone, and hidden when no unreached level is left.
  engine::Ref<engine::RectTransform> _currentLevelIndicator;
  engine::Ref<engine::ui::Button> _buyLevelButton;

  // May be called again: lines and markers are rebuilt, while the buttons stay bound once.
  void Initialize(DromakPassLineView::ClaimHandle claimHandle,
                  const std::map<std::int32_t, std::vector<DromakPassRewardModel>>& models,
                  const std::vector<BattlePassLineModel>& lines);
  void UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t progress, std::int32_t currentLevel,
                  bool hasPass);
  void ShowPanel(const std::vector<BattlePassLineModel>& lines, std::int32_t progress, std::int32_t currentLevel,
                 bool hasPass);
  void SetPremium(bool hasPass);
  // Same as the longer overload with bonus figures of 0, so it shows level progress even past the
  // last level.
  void UpdateProgressSlider(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                            std::int32_t currentLevel);
  void UpdateProgressSlider(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                            std::int32_t currentLevel, std::int32_t infiniteRewardProgress,
                            std::int32_t infiniteRewardRequired);
  void UpdateCurrentLevelIndicator(std::int32_t currentLevel);
  // Does nothing when no cell is ready to claim.
  void ScrollToFirstUnclaimedReward();
  void InitializeLevelProgress(const std::vector<BattlePassLineModel>& lines);
  void ClearLevelProgress();
  // Rebuilds the layout at the end of the frame; not awaited.
  void ForceRebuildLayoutDelayed();
  void UpdateSeasonTimer(engine::TimeSpan timeLeft);
  // Redraws the shared progress slider too, so call it after UpdateView, which draws that slider
  // without bonus figures.
  void UpdateInfiniteReward(std::int32_t availableCount, std::int32_t claimedCount, std::int32_t progress,
                            std::int32_t required, const std::vector<BattlePassLineModel>& lines,
                            std::int32_t totalProgress, std::int32_t currentLevel);
  void SetInfiniteRewardVisual(std::shared_ptr<engine::Sprite> icon, std::int32_t amount);
  void UpdateBuyLevelButton(bool canBuy, std::int32_t price);
  engine::RectTransform* GetRewardsLineRect() const { return _rewardsLineTitleRect.get(); }
  engine::RectTransform* GetProgressRect() const;

  engine::ui::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
  engine::rx::Observable<engine::rx::Unit> ClaimAllButtonClicked() { return _claimAllButtonClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> BuyLevelButtonClicked() { return _buyLevelButtonClicked.AsObservable(); }
  const std::vector<engine::Ref<DromakPassLineView>>& LineViews() const { return _lineViews; }
  DromakPassClaimAllButton* ClaimAllButton() const { return _claimAllButton.get(); }
  DromakPassInfiniteRewardView* InfiniteRewardView() const { return _infiniteRewardView.get(); }
  const std::vector<engine::Ref<DromakPassLevelProgressView>>& LevelProgressViews() const {
    return _levelProgressViews;
  }

  // The ready cell with the lowest level over every line (the first found on a tie); none without one.
  engine::RectTransform* FindFirstUnclaimedRewardRect() const;

 protected:
  void OnDestroy() override;

 private:
  void ScrollToVertical(engine::RectTransform* target);

  // The markers made by InitializeLevelProgress, kept so ClearLevelProgress can destroy them.
  std::vector<engine::Ref<DromakPassLevelProgressView>> _levelProgressViews;
  bool _buttonsBound = false;
  // Set to false in OnDestroy; shared with the waiting layout rebuild, which outlives the call
  // that started it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::rx::Subject<engine::rx::Unit> _claimAllButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _buyLevelButtonClicked;
};
