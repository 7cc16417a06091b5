// The HUD's panels: the running quests, the lap-event counters, the daily timer and the doors to the home
// interior and to the gang screen.
#include <algorithm>
#include <string>

#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/IGameEventScreenController.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/IInteriorManager.h"
#include "goals/IDailyManager.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IGangScreenController.h"
#include "ui/ReadinessSource.h"
#include "ui/qa/QaId.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace game_ui_panels {

// Seconds of real time between two rewrites of the daily countdown by DailyTimerLoop.
constexpr float kDailyTimerSeconds = 1;

// A screen controller that is a readiness source and says it is ready.
template <typename Controller>
bool IsReady(const std::shared_ptr<Controller>& controller) {
  // A dynamic_cast of a null pointer gives null, so a missing controller and one that is no
  // readiness source both come out as not ready.
  const auto* source = dynamic_cast<const IReadinessSource*>(controller.get());
  return source && source->IsReady();
}

}  // namespace game_ui_panels

// Starts from the whole screen and lets each listed part push in the edge it sits on; the part
// reaching furthest inwards wins. On a 1080 by 1920 screen, a top bar with yMin 1700 and a bottom
// bar with yMax 300 leave y from 300 to 1700 over the full width.
engine::Rect GameUI::BoardViewArea() const {
  using engine::ui::RectTransformUtility;
  float left = 0, bottom = 0;
  float right = static_cast<float>(engine::Screen::width());
  float top = static_cast<float>(engine::Screen::height());
  // Calls `edge` with the screen rectangle of each part of `parts`.
  auto each = [](const std::vector<engine::Ref<engine::RectTransform>>& parts, auto&& edge) {
    for (const auto& part : parts)
      if (part) edge(RectTransformUtility::ScreenRectOf(*part));
  };
  each(topEdgeParts, [&](const engine::Rect& r) { top = std::min(top, r.yMin()); });
  each(bottomEdgeParts, [&](const engine::Rect& r) { bottom = std::max(bottom, r.yMax()); });
  each(leftEdgeParts, [&](const engine::Rect& r) { left = std::max(left, r.xMax()); });
  each(rightEdgeParts, [&](const engine::Rect& r) { right = std::min(right, r.xMin()); });
  // Parts that overlap must not give a negative size. With left at 700 and right at 500, right is
  // raised to 700 and the area has zero width.
  return engine::Rect::MinMaxRect(left, bottom, std::max(left, right), std::max(bottom, top));
}

// Keeps one drawer per running quest that is not yet in the completed list. The cells are rebuilt
// only when the quests or their order differ from what is on screen; otherwise the existing ones
// are just drawn again.
void GameUI::DrawQuests() {
  const QuestManager* manager = QuestManager::inst();
  if (!manager) return;
  // Gives the reference below an empty list that outlives the call when there is no controller to
  // ask.
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& done =
      _districtsCompletedDataController ? _districtsCompletedDataController->GetCompletedQuestsSum() : kNone;
  std::vector<const ::Quest*> shown;
  for (const auto& quest : manager->Quests()) {
    if (!quest || !quest->info() || !quest->activeOrCompleted()) continue;
    if (std::find(done.begin(), done.end(), quest->info()->Id()) != done.end()) continue;
    shown.push_back(quest.get());
  }
  bool same = questDrawers.size() == shown.size();
  // Nothing is on screen and nothing is to be shown, so there is no cell to rebuild or redraw.
  if (same && shown.empty()) return;
  // Compared position by position, so a mere reorder counts as a change: cells a, b against quests
  // b, a are rebuilt. A cell that has been destroyed also forces a rebuild.
  for (std::size_t i = 0; same && i < shown.size(); ++i)
    same = questDrawers[i] && questDrawers[i]->QuestId() == shown[i]->info()->Id();
  if (!same) {
    for (auto& drawer : questDrawers)
      if (drawer) {
        // Taken out of the container before it is destroyed, so that the old cell no longer counts
        // among its children when the new ones are added.
        drawer->transform().SetParent(nullptr);
        engine::Object::Destroy(&drawer->gameObject());
      }
    questDrawers.clear();
    // Without a template the list stays empty, and the next call with quests to show comes back
    // here and tries again.
    if (!questDrawerTemplate) return;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QuestDrawerView& drawer = engine::Instantiate(*questDrawerTemplate, questContainer.get());
      drawer.gameObject().SetActive(true);
      drawer.Setup(_questTriggerLocalizationController);
      // A quest's cell is named by the quest it shows.
      QA_TRACE(QaId::Tag(&drawer, "quest_" + std::string(shown[i]->info()->Id())));
      questDrawers.emplace_back(&drawer);
    }
  }
  // Runs for kept and for new cells alike, which is how a kept cell picks up its quest's progress.
  // Both lists have the same length by now, so one index serves both.
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (questDrawers[i]) questDrawers[i]->Draw(*shown[i]);
}

// Gives null for a quest without a cell. The pointer holds only until DrawQuests next rebuilds the
// cells, so look it up again instead of keeping it.
QuestDrawerView* GameUI::FindQuestDrawer(std::string_view questId) const {
  for (const auto& drawer : questDrawers)
    if (drawer && drawer->QuestId() == questId) return drawer.get();
  return nullptr;
}

// Opens the window through the template and not through a cell, so it also works for a quest that
// has no cell in the strip. The template needs its own Setup first, because DrawQuests calls Setup
// only on the copies.
void GameUI::OpenQuestWindow(const ::Quest& quest) {
  if (!questDrawerTemplate) return;
  questDrawerTemplate->Setup(_questTriggerLocalizationController);
  questDrawerTemplate->OpenQuestWindow(quest);
}

void GameUI::DrawGameEvents() {
  // Counted afresh on each call, so repeated calls do not add up. An event whose impact is neither
  // Good nor Bad raises neither counter.
  goodEventsCount = badEventsCount = 0;
  if (const auto* manager = GameEventManager::inst())
    for (const auto& event : manager->activeEvents) {
      if (!event) continue;
      const EGameEventImpact impact = event->GetImpact();
      if (impact == EGameEventImpact::Good) ++goodEventsCount;
      if (impact == EGameEventImpact::Bad) ++badEventsCount;
    }
  if (goodText) goodText->SetText(std::to_string(goodEventsCount));
  if (badText) badText->SetText(std::to_string(badEventsCount));
}

void GameUI::OpenGameEventScreen(std::shared_ptr<GameEventWindowData> data) {
  // The injected controller comes first; the service locator is asked only when none was injected.
  const auto controller =
      _gameEventScreenController ? _gameEventScreenController : LocatedService<IGameEventScreenController>();
  if (!controller) return;
  auto opening = controller->OpenAsync(std::move(data));
  // The task is let go, so this method does not wait for the screen to finish opening.
  opening.Forget();
}

void GameUI::DrawHome(bool show) {
  // Only opening asks for readiness. Closing passes even when the controller is missing or not
  // ready, so the HUD can get back out of the home state.
  if (show && !game_ui_panels::IsReady(_homeController)) return;
  SetGameUIState(show ? EGameUIState::Home : EGameUIState::Vovurido);
  if (!Hero()) {
    engine::Log::Error("GameUI:DrawHome: hero is null!");
    return;
  }
  IInteriorManager* interior = Game::inst ? Game::inst->GetInteriorManager(EInteriorType::Home) : nullptr;
  if (!interior) {
    engine::Log::Error("GameUI:DrawHome: interiorManager is null!");
    return;
  }
  interior->DrawInterior(show);
}

void GameUI::DrawGang(bool show) {
  if (show && !game_ui_panels::IsReady(_gangScreenController)) return;
  // IsReady has already turned away a missing controller when showing; this check covers hiding,
  // which skips that test.
  if (!_gangScreenController) return;
  engine::Task<> showing = _gangScreenController->ShowGangAsync(show);
  showing.Forget();
}

// Waits before it draws, so the first text comes one second after the start. The loop has no end
// of its own: UnsubscribeReadouts has to stop it.
engine::Routine GameUI::DailyTimerLoop() {
  while (true) {
    co_await engine::Delay(game_ui_panels::kDailyTimerSeconds, engine::TimeKind::Realtime);
    DrawDailyTimer();
  }
}

void GameUI::DrawDailyTimer() {
  const IDailyManager* dailies = IDailyManager::Current();
  // If any of the three is missing, the text stays as it was last written.
  if (!dailies || !dailyTimer || !_timeProvider) return;
  dailyTimer->SetText(_timeProvider->FormatTimerString(dailies->GetTimeRemaining(EDailyType::Common)));
}
