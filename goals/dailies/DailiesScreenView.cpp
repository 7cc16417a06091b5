/*
 * Fills the dailies screen when it is opened and afterwards refreshes only the countdown from
 * Update. The counter and the complete group therefore keep the values they had at opening.
 * Showing and hiding also switch the state of the dailies HUD, if one exists.
 */
#include "goals/dailies/DailiesScreenView.h"

#include <algorithm>
#include <string>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "core/UIExt.h"
#include "engine/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/IDailyManager.h"
#include "goals/dailies/DailyDrawerView.h"
#include "goals/dailies/IDailiesHud.h"

namespace {

void SwitchDailiesHud(EGameUIState state) {
  const auto hud = LocatedService<IDailiesHud>();
  if (hud && hud->HudExists()) hud->SetGameUIState(state);
}

}  // namespace

void DailiesScreenView::Open() {
  Show(true);
  // The view is reused between openings, so the rows of the previous one go first; otherwise they
  // would pile up.
  UIExt::DestroyAllAndClear(_dailyDrawers);
  const IDailyManager* manager = IDailyManager::Current();
  const std::vector<DailyRef> dailies = manager ? manager->GetDailies(EDailyType::Common) : std::vector<DailyRef>();
  std::size_t done = 0;
  for (const DailyRef& daily : dailies) {
    if (!daily) continue;
    // Counted before the checks on container and template, so the counter is right even where no
    // row can be drawn.
    if (daily->Progress() >= 1) ++done;
    if (!dailyDrawerContainerT || !dailyDrawerTemplate.IsValid()) continue;
    engine::GameObject& row = engine::Instantiate(dailyDrawerTemplate, dailyDrawerContainerT.get());
    auto* drawer = row.GetComponent<DailyDrawerView>();
    if (!drawer) continue;
    drawer->Draw(daily);
    _dailyDrawers.emplace_back(drawer);
  }
  // Out of the tasks drawn, so the counter never reads more done than there are.
  const std::size_t total = dailies.size();
  // With two of three tasks done the text is "2/3" and the group stays hidden; "3/3" shows it. An
  // empty list gives "0/0" and keeps it hidden through the total > 0 test.
  if (completeGroup) completeGroup->SetActive(total > 0 && done >= total);
  if (progressText) progressText->SetText(std::to_string(std::min(done, total)) + "/" + std::to_string(total));
  // No clamped countdown equals -1, so the next call writes the text even if the seconds match
  // those of the last opening.
  _shownSeconds = -1;
  DrawRemainingTime();
}

void DailiesScreenView::OnShow() {
  UIScreen::OnShow();
  SwitchDailiesHud(EGameUIState::Tile);
}

void DailiesScreenView::OnHide() {
  UIScreen::OnHide();
  SwitchDailiesHud(EGameUIState::Vovurido);
}

void DailiesScreenView::Update() {
  if (rootIsActive()) DrawRemainingTime();
}

void DailiesScreenView::DrawRemainingTime() {
  const IDailyManager* manager = IDailyManager::Current();
  if (!manager || !remainingTimeText) return;
  const auto time = LocatedService<ITimeProvider>();
  if (!time) return;
  // With 90.7 seconds left the division gives 90, and the text is not written again until the
  // value drops to 89. A reset time already past reads as 0.
  const engine::TimeSpan left = manager->GetTimeRemaining(EDailyType::Common);
  // Whole seconds, never below zero.
  const std::int64_t seconds = std::max<std::int64_t>(0, left.Ticks() / engine::TicksPerSecond);
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  remainingTimeText->SetText(time->FormatTimerString(engine::TimeSpan(seconds * engine::TicksPerSecond)));
}
