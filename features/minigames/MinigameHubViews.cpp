/*
 * Loads the hub's views through one view provider and hands them back as raw pointers, with null
 * or false for a view that did not come. The menu is the one view changed on the way, before the
 * caller receives it. Without a provider each load ends at once with its failure value.
 */
#include "features/minigames/MinigameHubViews.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/SlotWidgetView.h"

MinigameHubViews::MinigameHubViews(std::shared_ptr<IViewProvider> viewProvider,
                                   std::shared_ptr<IMinigameHudTexts> hudTexts)
    : _viewProvider(std::move(viewProvider)), _hudTexts(std::move(hudTexts)) {}

engine::Task<IMiniGamesMenuView*> MinigameHubViews::LoadMenuView() {
  if (!_viewProvider) co_return nullptr;
  engine::Task<MiniGamesHudUiView*> load = _viewProvider->GetAsync<MiniGamesHudUiView>();
  MiniGamesHudUiView* view = co_await load;
  // The menu writes the tickets into the main HUD's own texts as well as into its header.
  if (view && _hudTexts) {
    // Without the optional texts source these three fields stay as they were and the menu is still
    // returned.
    const MinigameHudTexts texts = _hudTexts->TicketTexts();
    view->HudTicketsCountText = texts.count;
    view->HudTicketsTimer = texts.timer;
    view->HudTicketsTimerHolder = texts.timerHolder;
  }
  co_return view;
}

// A cross-cast on the menu's concrete object: a null menu, or one without the tickets interface,
// gives null.
IMiniGamesTicketsView* MinigameHubViews::TicketsViewOf(IMiniGamesMenuView* menu) {
  return dynamic_cast<IMiniGamesTicketsView*>(menu);
}

engine::Task<bool> MinigameHubViews::LoadWheelCanvas() {
  if (!_viewProvider) co_return false;
  engine::Task<FortuneWheelScreenCanvas*> load = _viewProvider->GetAsync<FortuneWheelScreenCanvas>();
  FortuneWheelScreenCanvas* canvas = co_await load;
  // The caller learns whether the canvas loaded, not where it is.
  co_return canvas != nullptr;
}

engine::Task<SlotWidgetView*> MinigameHubViews::LoadWidget() {
  if (!_viewProvider) co_return nullptr;
  engine::Task<SlotWidgetView*> load = _viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::Minigames));
  SlotWidgetView* view = co_await load;
  co_return view;
}
