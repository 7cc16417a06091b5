/*
 * Keeps the three quest sections in step with the daily manager while the panel is active.
 * Enabling subscribes to the manager's updates and starts a one-second timer; disabling undoes
 * both. A refresh replaces all rows section by section, so references to rows held elsewhere do
 * not outlast it. Scrolling to a finished quest relies on the rows of the last refresh.
 */
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"

#include <algorithm>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassQuestDrawerView.h"
#include "goals/IDailyManager.h"

// Only follows the quests and starts the countdowns; the rows are built by Show or by the next
// update of the manager.
void DromakPassQuestsPanelView::OnEnable() {
  if (IDailyManager* manager = IDailyManager::Current()) {
    _followedManager = manager;
    _dailiesSubscription = manager->OnDailiesUpdated.Subscribe([this] { RefreshQuests(); });
  }
  // Unscaled time keeps the countdowns going while the game's time is stopped. The direct call
  // below fills the labels without waiting for a tick.
  _disposables.Add(engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
                       .Subscribe([this](std::int64_t) { UpdateTimers(); }));
  UpdateTimers();
}

// The stored pointer is compared with the current manager before it is used, since it may point to
// one that no longer exists. The token belongs to that manager alone.
void DromakPassQuestsPanelView::OnDisable() {
  // A manager that went meanwhile took its subscribers with it.
  if (_followedManager && IDailyManager::Current() == _followedManager)
    _followedManager->OnDailiesUpdated.Unsubscribe(_dailiesSubscription);
  _followedManager = nullptr;
  // Clear rather than Dispose: the container has to accept the new timer at the next enable.
  // OnDestroy disposes it for good.
  _disposables.Clear();
}

void DromakPassQuestsPanelView::OnDestroy() {
  _disposables.Dispose();
  _dailyDrawers.clear();
  _weeklyDrawers.clear();
  _seasonalDrawers.clear();
}

// Activation comes first, so that the panel already follows the manager when the rows are built.
void DromakPassQuestsPanelView::Show() {
  gameObject().SetActive(true);
  RefreshQuests();
}

void DromakPassQuestsPanelView::Hide() {
  gameObject().SetActive(false);
}

bool DromakPassQuestsPanelView::HasUnclaimedDailies() const {
  const IDailyManager* manager = IDailyManager::Current();
  return manager && manager->HasUnclaimedDailies();
}

// Without a manager or a time provider the labels keep their last text. A reset that is already
// past is shown as zero, so -5 seconds never reaches the label as a negative time.
void DromakPassQuestsPanelView::UpdateTimers() {
  const IDailyManager* manager = IDailyManager::Current();
  const auto time = LocatedService<ITimeProvider>();
  if (!manager || !time) return;
  auto write = [&](engine::ui::Text* label, EDailyType type) {
    if (!label) return;
    const engine::TimeSpan left = manager->GetTimeRemaining(type);
    label->SetText(time->FormatTimerString(left < engine::TimeSpan() ? engine::TimeSpan() : left));
  };
  write(_dailyTimerText.get(), EDailyType::Common);
  write(_weeklyTimerText.get(), EDailyType::Weekly);
}

void DromakPassQuestsPanelView::RefreshQuests() {
  const IDailyManager* manager = IDailyManager::Current();
  if (!manager) return;
  SpawnSection(manager->GetDailies(EDailyType::Common), _dailyHeader.get(), _dailyQuestsRoot.get(),
               _dailyDrawers);
  SpawnSection(manager->GetDailies(EDailyType::Weekly), _weeklyHeader.get(), _weeklyQuestsRoot.get(),
               _weeklyDrawers);
  SpawnSection(manager->GetDailies(EDailyType::Seasonal), _seasonalHeader.get(), _seasonalQuestsRoot.get(),
               _seasonalDrawers);
}

// Entries whose row is already gone are skipped. The list is emptied at once, because SpawnSection
// uses its size to place the new rows.
void DromakPassQuestsPanelView::ClearDrawers(std::vector<engine::Ref<DromakPassQuestDrawerView>>& rows) {
  for (const auto& row : rows)
    if (row) engine::Object::Destroy(&row->gameObject());
  rows.clear();
}

void DromakPassQuestsPanelView::SpawnSection(const std::vector<DailyRef>& quests, engine::GameObject* header,
                                             engine::RectTransform* root,
                                             std::vector<engine::Ref<DromakPassQuestDrawerView>>& rows) {
  ClearDrawers(rows);
  // A section without quests loses its header too, so no title stands over an empty space.
  if (header) header->SetActive(!quests.empty());
  if (quests.empty()) return;
  engine::Transform* parent = header ? header->transform().parent() : root;
  if (!parent || !_questDrawerTemplate.IsValid()) return;
  for (const DailyRef& quest : quests) {
    // With the header at sibling index 4 and two rows already placed, the next copy goes to 4 + 1
    // + 2 = 7.
    engine::GameObject& copy = engine::Instantiate(_questDrawerTemplate, parent);
    // Right under the header, after the rows placed before; rows still going this frame follow them.
    if (header)
      copy.transform().SetSiblingIndex(header->transform().GetSiblingIndex() + 1 +
                                       static_cast<int>(rows.size()));
    auto* row = copy.GetComponent<DromakPassQuestDrawerView>();
    if (!row) continue;
    // The pass panel is handed over before Draw, so the row has its target by the time its buttons
    // are bound.
    row->_passPanel = _passPanel;
    row->Draw(quest);
    rows.emplace_back(row);
  }
}

void DromakPassQuestsPanelView::ScrollToFirstCompletedQuest() {
  for (const auto* section : {&_dailyDrawers, &_weeklyDrawers, &_seasonalDrawers})
    for (const auto& row : *section)
      if (row && row->IsCompletedUnclaimed()) {
        ScrollToVertical(row->Rect());
        return;
      }
}

void DromakPassQuestsPanelView::ScrollToVertical(engine::RectTransform* target) {
  if (!_scrollRect || !_scrollRect->content || !target) return;
  // Rows spawned in this frame have no final positions until the layout has run, and the heights
  // read below depend on it.
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  engine::RectTransform& content = *_scrollRect->content;
  engine::RectTransform* viewport =
      _scrollRect->viewport ? _scrollRect->viewport.get() : _scrollRect->gameObject().rectTransform();
  if (!viewport) return;
  const float viewportHeight = viewport->rect().height;
  const float contentHeight = content.rect().height;
  // When everything fits there is nothing to scroll, and the division below would be by zero or a
  // negative number.
  if (contentHeight - viewportHeight <= 0) return;
  const float y = content.InverseTransformPoint(target->position()).y;
  const float top = content.rect().yMin() + content.rect().height;
  // Puts the target in the middle of the viewport.
  const float position =
      std::clamp((top - y - viewportHeight * 0.5f) / (contentHeight - viewportHeight), 0.0f, 1.0f);
  // Ends a scroll still running, so two tweens do not pull at the same position. The scroll
  // position counts 1 as the top, hence `1 - position`: with content 2000 high, a viewport of 800
  // and a target 1000 below the top, (1000 - 400) / 1200 gives 0.5, and the view goes to 0.5.
  engine::tween::Kill(*_scrollRect);
  engine::tween::DOVerticalNormalizedPos(*_scrollRect, 1 - position, 0.4f)
      ->SetEase(engine::tween::Ease::OutCubic);
}
