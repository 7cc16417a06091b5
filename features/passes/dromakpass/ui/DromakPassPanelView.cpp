/*
 * Fills the pass panel from model data and passes its button presses on as events. Initialize
 * builds the lines and level markers, binds the buttons and queues a layout rebuild; UpdateView
 * then refreshes cell states, progress, the level bar and the premium look. UpdateInfiniteReward
 * redraws the same progress slider with the bonus figures, so it has to come after UpdateView to
 * show them. Level thresholds are read from the first line's rewards. The shared _alive flag stops
 * a queued rebuild once the panel is destroyed.
 */
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/ILocalization.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassLevelProgressView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"

namespace {

// How far below the first unreached level the current-level bar reaches.
constexpr float kIndicatorReach = 585;

// The flag is held by its own shared pointer, so it can be read after the panel is gone; the raw
// panel pointer is touched only after that check. Canvases are updated before the rebuilds so
// these start from current sizes, and once more to apply the result.
engine::Task<> RebuildAtEndOfFrame(std::shared_ptr<bool> alive, DromakPassPanelView* panel) {
  engine::Wait endOfFrame = engine::EndOfFrame();
  co_await endOfFrame;
  if (!*alive) co_return;
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  if (auto* container = dynamic_cast<engine::RectTransform*>(panel->_levelProgressContainer.get()))
    engine::ui::CanvasUpdateRegistry::ForceRebuildLayoutImmediate(*container);
  if (panel->_scrollRect && panel->_scrollRect->content)
    engine::ui::CanvasUpdateRegistry::ForceRebuildLayoutImmediate(*panel->_scrollRect->content);
  for (const auto& line : panel->_lineViews)
    if (line && line->gameObject().rectTransform())
      engine::ui::CanvasUpdateRegistry::ForceRebuildLayoutImmediate(*line->gameObject().rectTransform());
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
}

// Drops the level keys and keeps the iteration order, because UpdateRewards matches rewards to
// slots by position.
std::vector<BattlePassRewardModel> RewardsOf(const BattlePassLineModel& line) {
  std::vector<BattlePassRewardModel> rewards;
  for (const auto& [level, reward] : line._rewards) rewards.push_back(reward);
  return rewards;
}

}  // namespace

void DromakPassPanelView::Initialize(DromakPassLineView::ClaimHandle claimHandle,
                                     const std::map<std::int32_t, std::vector<DromakPassRewardModel>>& models,
                                     const std::vector<BattlePassLineModel>& lines) {
  for (const auto& line : _lineViews) {
    if (!line) continue;
    // Models are looked up by line number here, while UpdateView pairs lines with views by index;
    // the two orders have to agree.
    const auto found = models.find(line->LineNumber());
    if (found == models.end()) {
      engine::Log::Error(fmt::format("[DromakPass] Для линии {0} нет наград в конфиге сезона — линия останется пустой.",
                                     line->LineNumber()));
      continue;
    }
    line->Initialize(claimHandle, found->second);
  }
  // Initialize may run again for new models, and a second set of listeners would send each press
  // twice.
  if (!_buttonsBound) {
    _buttonsBound = true;
    if (_claimAllButton && _claimAllButton->UseButton())
      _claimAllButton->UseButton()->onClick.AddListener([this] { _claimAllButtonClicked.OnNext(engine::rx::Unit{}); });
    if (_buyLevelButton) _buyLevelButton->onClick.AddListener([this] { _buyLevelButtonClicked.OnNext(engine::rx::Unit{}); });
  }
  InitializeLevelProgress(lines);
  ForceRebuildLayoutDelayed();
}

void DromakPassPanelView::UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                                     std::int32_t currentLevel, bool hasPass) {
  const std::size_t count = std::min(lines.size(), _lineViews.size());
  for (std::size_t i = 0; i < count; ++i) {
    DromakPassLineView* view = _lineViews[i].get();
    if (!view) continue;
    // Both calls reset the state of the line's cells, so the claimed marks have to be put back
    // afterwards.
    if (lines[i]._isUnlocked)
      view->SetUnlocked(currentLevel);
    else
      view->SetLocked(currentLevel);
    if (!lines[i]._rewards.empty()) view->UpdateRewards(RewardsOf(lines[i]));
  }
  // Zero bonus figures select the ordinary level branch, even at the last level, until
  // UpdateInfiniteReward supplies the real ones.
  UpdateProgressSlider(lines, progress, currentLevel, 0, 0);
  UpdateCurrentLevelIndicator(currentLevel);
  SetPremium(hasPass);
}

// Makes the panel visible and lets it take input; the arguments are not used, so the contents must
// come from UpdateView.
void DromakPassPanelView::ShowPanel(const std::vector<BattlePassLineModel>&, std::int32_t, std::int32_t, bool) {
  if (!_panelGroup) return;
  _panelGroup->alpha = 1;
  _panelGroup->blocksRaycasts = true;
  _panelGroup->interactable = true;
}

void DromakPassPanelView::SetPremium(bool hasPass) {
  for (const auto& object : _premiumObjects)
    if (object) object->SetActive(hasPass);
  for (const auto& object : _normalObjects)
    if (object) object->SetActive(!hasPass);
  for (const auto& image : _coloredImages)
    if (image) image->SetColor(hasPass ? _premiumColor : _normalColor);
  if (!_claimAllButton) return;
  if (hasPass)
    _claimAllButton->SetPremium();
  else
    _claimAllButton->SetCommon();
}

void DromakPassPanelView::UpdateProgressSlider(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                                               std::int32_t currentLevel) {
  UpdateProgressSlider(lines, progress, currentLevel, 0, 0);
}

// Suppose thresholds 10, 30 and 60 with level 1 and total progress 18: the level spans 10 to 30,
// so the text reads "8 / 20" and the slider stands at 8 of 20. At level 3 with 5 of 25 bonus
// progress, it reads "5 / 25" instead.
void DromakPassPanelView::UpdateProgressSlider(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                                               std::int32_t currentLevel, std::int32_t infiniteRewardProgress,
                                               std::int32_t infiniteRewardRequired) {
  if (lines.empty() || lines[0]._rewards.empty()) return;
  std::vector<std::int32_t> requirements;
  for (const auto& [level, reward] : lines[0]._rewards) requirements.push_back(reward._requiredProgress);
  const auto n = static_cast<std::int32_t>(requirements.size());
  if (_levelSlider) {
    _levelSlider->SetMinValue(0);
    _levelSlider->SetMaxValue(1);
    _levelSlider->SetWholeNumbers(false);
    // The track has a place before the first level and after the last: n + 1 steps.
    const float value =
        n >= 1 ? std::clamp(static_cast<float>(currentLevel - 1) / static_cast<float>(n + 1), 0.0f, 1.0f) : 0.0f;
    // For three levels there are 4 steps: level 1 gives 0, level 3 gives 2 / 4 = 0.5, and level 0
    // is clamped from -0.25 to 0.
    _levelSlider->SetValue(value);
  }
  if (_nextLevelText) _nextLevelText->gameObject().SetActive(currentLevel < n);
  if (_infiniteRewardIcon) _infiniteRewardIcon->SetActive(currentLevel >= n);
  std::int32_t p = 0;
  std::int32_t r = 0;
  float maximum = 1;
  if (infiniteRewardRequired < 1 || currentLevel < n) {
    if (_nextLevelText) _nextLevelText->SetText(std::to_string(std::min(currentLevel + 1, n)));
    // Entry k - 1 holds the total needed for level k, so this is where the current level began;
    // below level 1 it began at 0, and past the last one the index stays at the final entry.
    const std::int32_t base = currentLevel < 1 ? 0 : requirements[std::min(currentLevel, n) - 1];
    // From the last level on there is no next threshold, so the span is 0.
    const std::int32_t next = currentLevel < n ? requirements[std::max(currentLevel, 0)] : base;
    r = next - base;
    p = progress - base;
    // At least 1, to keep the slider's range from collapsing when the span is 0.
    maximum = static_cast<float>(std::max(r, 1));
  } else {
    p = infiniteRewardProgress;
    r = infiniteRewardRequired;
    maximum = static_cast<float>(r);
  }
  if (_progressSlider) {
    _progressSlider->SetMinValue(0);
    _progressSlider->SetMaxValue(maximum);
    // The slider is held within the span, while the text below shows the unclamped progress.
    _progressSlider->SetValue(static_cast<float>(std::clamp(p, 0, std::max(r, 0))));
  }
  if (_progressText) _progressText->SetText(fmt::format("{0} / {1}", p, r));
}

void DromakPassPanelView::UpdateCurrentLevelIndicator(std::int32_t currentLevel) {
  if (_lineViews.empty() || !_lineViews[0] || _lineViews[0]->RewardViews().empty() || !_currentLevelIndicator) return;
  DromakPassLineView& line = *_lineViews[0];
  // Slots count from 0, so index currentLevel is the first level not reached yet; once the last is
  // reached there is none and the bar is hidden.
  engine::RectTransform* element = currentLevel < static_cast<std::int32_t>(line.RewardViews().size())
                                       ? line.GetElementAtLevel(currentLevel)
                                       : nullptr;
  engine::RectTransform* content = _scrollRect ? _scrollRect->content.get() : nullptr;
  if (!element || !content) {
    _currentLevelIndicator->gameObject().SetActive(false);
    return;
  }
  _currentLevelIndicator->gameObject().SetActive(true);
  // With content 3000 high and the element anchored at -1200, the bar becomes 3000 - 1200 + 585 =
  // 2385 high; its width stays.
  const float height = std::max(0.0f, content->rect().height - std::fabs(element->anchoredPosition().y) + kIndicatorReach);
  _currentLevelIndicator->SetSizeDelta({_currentLevelIndicator->sizeDelta().x, height});
}

engine::RectTransform* DromakPassPanelView::FindFirstUnclaimedRewardRect() const {
  DromakPassRewardView* best = nullptr;
  for (const auto& line : _lineViews) {
    if (!line) continue;
    for (const auto& cell : line->RewardViews())
      if (cell && cell->RewardState() == DromakPass::ERewardState::ReadyToClaim &&
          (!best || cell->LevelNumber() < best->LevelNumber()))
        best = cell.get();
  }
  return best ? best->Rect() : nullptr;
}

void DromakPassPanelView::ScrollToFirstUnclaimedReward() {
  if (engine::RectTransform* target = FindFirstUnclaimedRewardRect()) ScrollToVertical(target);
}

// Centres the target in the viewport as far as the content's ends allow. With content 3000 high, a
// viewport of 1000 and a target 1200 below the top, d is (1200 - 500) / 2000 = 0.35, and the
// scroll goes to 0.65, since a vertical normalized position of 1 is the top.
void DromakPassPanelView::ScrollToVertical(engine::RectTransform* target) {
  if (!_scrollRect || !_scrollRect->content || !target) return;
  // Pending layout has to be applied first, or the sizes and positions read below could be stale.
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  engine::RectTransform& content = *_scrollRect->content;
  engine::RectTransform* viewport =
      _scrollRect->viewport ? _scrollRect->viewport.get() : _scrollRect->gameObject().rectTransform();
  if (!viewport) return;
  const float viewportHeight = viewport->rect().height;
  const float contentHeight = content.rect().height;
  // Content that fits needs no scrolling, and the difference is a divisor below.
  if (contentHeight - viewportHeight <= 0) return;
  const float y = content.InverseTransformPoint(target->position()).y;
  const float top = content.rect().yMin() + content.rect().height;
  const float d = std::clamp((top - y - viewportHeight * 0.5f) / (contentHeight - viewportHeight), 0.0f, 1.0f);
  // Stops an earlier scroll so two tweens do not drive the same position.
  engine::tween::Kill(*_scrollRect);
  engine::tween::DOVerticalNormalizedPos(*_scrollRect, 1 - d, 0.4f)->SetEase(engine::tween::Ease::OutCubic);
}

void DromakPassPanelView::InitializeLevelProgress(const std::vector<BattlePassLineModel>& lines) {
  ClearLevelProgress();
  if (lines.empty() || lines[0]._rewards.empty() || !_levelProgressTemplate.IsValid() || !_levelProgressContainer)
    return;
  const auto n = static_cast<std::int32_t>(lines[0]._rewards.size());
  for (std::int32_t i = 1; i <= n; ++i) {
    engine::GameObject& copy = engine::Instantiate(_levelProgressTemplate, _levelProgressContainer.get());
    // Just before the container's last child, so a closing child set on the template stays last.
    copy.transform().SetSiblingIndex(_levelProgressContainer->childCount() - 2);
    auto* marker = copy.GetComponent<DromakPassLevelProgressView>();
    if (!marker) continue;
    marker->SetProgress(i);
    _levelProgressViews.push_back(marker);
  }
}

void DromakPassPanelView::ClearLevelProgress() {
  for (const auto& marker : _levelProgressViews)
    if (marker) engine::Object::Destroy(&marker->gameObject());
  _levelProgressViews.clear();
}

void DromakPassPanelView::ForceRebuildLayoutDelayed() { RebuildAtEndOfFrame(_alive, this).Forget(); }

void DromakPassPanelView::UpdateSeasonTimer(engine::TimeSpan timeLeft) {
  const auto time = ServiceLocator::Instance() ? ServiceLocator::Instance()->Get<ITimeProvider>() : nullptr;
  if (_seasonTimerText && time) _seasonTimerText->SetText(time->FormatTimerString(timeLeft));
}

// Here progress and required belong to the bonus reward and totalProgress to the whole pass; they
// change places in the slider call.
void DromakPassPanelView::UpdateInfiniteReward(std::int32_t availableCount, std::int32_t claimedCount,
                                               std::int32_t progress, std::int32_t required,
                                               const std::vector<BattlePassLineModel>& lines,
                                               std::int32_t totalProgress, std::int32_t currentLevel) {
  if (_infiniteRewardView) {
    _infiniteRewardView->UpdateView(availableCount);
    _infiniteRewardView->UpdateClaimedCount(claimedCount);
  }
  UpdateProgressSlider(lines, totalProgress, currentLevel, progress, required);
  if (!_infiniteRewardSubtitleText) return;
  const auto localization = ServiceLocator::Instance() ? ServiceLocator::Instance()->Get<ILocalization>() : nullptr;
  const engine::Value args[] = {engine::Value(required)};
  _infiniteRewardSubtitleText->SetText(localization ? localization->GetFormat(InfiniteRewardSubtitleKey, args)
                                                    : std::to_string(required));
}

void DromakPassPanelView::SetInfiniteRewardVisual(std::shared_ptr<engine::Sprite> icon, std::int32_t amount) {
  if (_infiniteRewardView) _infiniteRewardView->SetRewardVisual(std::move(icon), amount);
}

// Without a possible purchase the button is hidden as well as disabled; the price is not shown
// here.
void DromakPassPanelView::UpdateBuyLevelButton(bool canBuy, std::int32_t /*price*/) {
  if (!_buyLevelButton) return;
  _buyLevelButton->SetInteractable(canBuy);
  _buyLevelButton->gameObject().SetActive(canBuy);
}

engine::RectTransform* DromakPassPanelView::GetProgressRect() const {
  return _progressSlider ? _progressSlider->gameObject().rectTransform() : nullptr;
}

// Lowering the flag first makes a rebuild still waiting for the end of the frame return early, and
// killing the tween stops it from driving a scroll view that is going away.
void DromakPassPanelView::OnDestroy() {
  *_alive = false;
  ClearLevelProgress();
  if (_scrollRect) engine::tween::Kill(*_scrollRect);
}
