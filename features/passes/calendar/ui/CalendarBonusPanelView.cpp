/*
 * Fans the calendar's state out to the line views, the progress display and the claim-all button.
 * Initialize comes first, since it binds cells and clicks; UpdateView then repaints for the state
 * passed in and can be repeated; ShowPanel makes the panel visible and scrolls to the day reached.
 * Initialize matches rewards to a line view by line number, UpdateView by position in the list.
 */
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusSliderView.h"

void CalendarBonusPanelView::Initialize(CalendarBonusLineView::ClaimHandle claimHandle,
                                        const std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>& models) {
  static const std::vector<CalendarBonusRewardModel> kNone;
  for (const auto& line : _calendarBonusLineViews) {
    if (!line) continue;
    const auto found = models.find(line->LineNumber());
    if (found == models.end())
      engine::Log::Error(fmt::format("[CalendarBonusPanelView] No rewards for line {0}; its cells stay hidden.",
                                     line->LineNumber()));
    // A view without an entry still gets the empty list, which hides its cells and drops its old
    // claim subscriptions.
    line->Initialize(claimHandle, found == models.end() ? kNone : found->second);
  }
  for (std::size_t i = 0; i < _levelNumberTexts.size(); ++i)
    if (_levelNumberTexts[i]) _levelNumberTexts[i]->SetText(std::to_string(i + 1));
  // Cleared before subscribing, so that after a second Initialize one click still emits once.
  _subscriptions.Clear();
  if (_calimAllButton && _calimAllButton->UseButton())
    _subscriptions.Add(_calimAllButton->UseButton()->OnClickAsObservable().Subscribe(
        [this] { _claimAllButtonClicked.OnNext(engine::rx::Unit{}); }));
}

void CalendarBonusPanelView::UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                                        std::int32_t maxLevel, bool isPremium) {
  const std::size_t count = std::min(lines.size(), _calendarBonusLineViews.size());
  for (std::size_t i = 0; i < count; ++i) {
    CalendarBonusLineView* view = _calendarBonusLineViews[i].get();
    if (!view) continue;
    // State first, claims second: the lock calls repaint each bound cell, and UpdateRewards then
    // puts the claimed look on top.
    if (lines[i]._isUnlocked)
      view->SetUnlocked(reachedLevel);
    else
      view->SetLocked(reachedLevel);
    std::vector<BattlePassRewardModel> rewards;
    // The level keys are dropped here and UpdateRewards pairs by position, so the iteration order
    // of _rewards has to be the day order.
    for (const auto& [level, reward] : lines[i]._rewards) rewards.push_back(reward);
    view->UpdateRewards(rewards);
  }
  UpdateProgressSlider(reachedLevel, maxLevel, isPremium);
  SetPremium(isPremium);
}

void CalendarBonusPanelView::ShowPanel(const std::vector<BattlePassLineModel>& /*lines*/, std::int32_t reachedLevel,
                                       std::int32_t /*maxLevel*/, bool /*isPremium*/) {
  if (_panelGroup) {
    _panelGroup->alpha = 1;
    _panelGroup->blocksRaycasts = true;
    _panelGroup->interactable = true;
  }
  // Levels count from 1 and labels from 0: level 1 scrolls to index 0, while level 0 gives -1, for
  // which no scroll is started.
  ScrollToCurrentItemNextFrame(reachedLevel - 1);
}

void CalendarBonusPanelView::ScrollToCurrentItemNextFrame(std::int32_t index) {
  if (!_scrollRect) return;
  _scrollRect->SetVerticalNormalizedPosition(1);
  // No label for the level, or content that fits: nothing to scroll, and the formula would divide by zero.
  if (index < 0 || index >= static_cast<std::int32_t>(_levelNumberTexts.size()) || !_levelNumberTexts[index]) return;
  engine::RectTransform* content = _content ? _content.get() : _scrollRect->content.get();
  engine::RectTransform* viewport =
      _scrollRect->viewport ? _scrollRect->viewport.get() : _scrollRect->gameObject().rectTransform();
  if (!content || !viewport) return;
  const float contentHeight = content->rect().height;
  const float viewportHeight = viewport->rect().height;
  if (contentHeight - viewportHeight <= 0) return;
  // The label's parent is the rect that gets centred, not the label itself.
  auto* target = dynamic_cast<engine::RectTransform*>(_levelNumberTexts[index]->transform().parent());
  if (!target) return;
  const float y = target->anchoredPosition().y;
  const float h = target->rect().height;
  // The formula takes -y as the distance from the content's top to the target's upper edge. With
  // content 1000, viewport 400, h 100 and y -450 it gives (50 + 450 - 200) / 600 = 0.5. For the
  // first day, y 0 gives -0.25, clamped to 0, so the list stays at the top. The tween gets 1 - d
  // because position 1 is the top.
  const float d = std::clamp((h * 0.5f - y - viewportHeight * 0.5f) / (contentHeight - viewportHeight), 0.0f, 1.0f);
  // An earlier scroll still running would write the same position as the new one.
  engine::tween::Kill(*_scrollRect);
  engine::tween::DOVerticalNormalizedPos(*_scrollRect, 1 - d, 1.0f)->SetEase(engine::tween::Ease::OutCubic);
}

void CalendarBonusPanelView::SetPremium(bool isPremium) {
  for (const auto& object : _premiumObjects)
    if (object) object->SetActive(isPremium);
  // An object in both lists ends up with the normal setting, since this loop runs second.
  for (const auto& object : _normalObjects)
    if (object) object->SetActive(!isPremium);
  if (_calimAllButton) {
    if (isPremium)
      _calimAllButton->SetPremium();
    else
      _calimAllButton->SetCommon();
  }
}

void CalendarBonusPanelView::UpdateProgressSlider(std::int32_t reachedLevel, std::int32_t maxLevel, bool isPremium) {
  if (_progressSlider) {
    _progressSlider->SetMaxValue(static_cast<float>(maxLevel));
    _progressSlider->SetValue(static_cast<float>(reachedLevel));
  }
  if (_progressText) _progressText->SetText(std::to_string(reachedLevel) + " / " + std::to_string(maxLevel));
  if (_sliderFillImage) _sliderFillImage->SetColor(isPremium ? _premiumColor : _normalColor);
  if (_sliderView) _sliderView->SetProgress(reachedLevel, isPremium);
}

void CalendarBonusPanelView::OnDestroy() {
  _subscriptions.Dispose();
  // The scroll lasts a second and could outlive the panel, so it is stopped here.
  if (_scrollRect) engine::tween::Kill(*_scrollRect);
}
