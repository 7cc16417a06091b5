#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameHubViews.h"
#include "features/minigames/IMinigameHudTexts.h"

class IViewProvider;

// The hub's views from the view provider: the menu bound to its template (given the main HUD's ticket
// texts to write), the HUD widget of the Minigames kind and the wheel's canvas.
class MinigameHubViews final : public IMinigameHubViews {
 public:
  using Inject = engine::di::Deps<IViewProvider, engine::di::Optional<IMinigameHudTexts>>;
  using Interfaces = engine::di::Implements<IMinigameHubViews>;

  MinigameHubViews(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IMinigameHudTexts> hudTexts = nullptr);

  engine::Task<IMiniGamesMenuView*> LoadMenuView() override;
  IMiniGamesTicketsView* TicketsViewOf(IMiniGamesMenuView* menu) override;
  // The wheel's screen canvas, which the hub loads before it takes any game.
  engine::Task<bool> LoadWheelCanvas() override;
  engine::Task<SlotWidgetView*> LoadWidget() override;

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IMinigameHudTexts> _hudTexts;
};
