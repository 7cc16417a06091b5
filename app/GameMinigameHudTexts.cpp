/*
 * Asks the HUD singleton anew on each call and caches nothing, so the result follows the HUD that
 * is live at that moment.
 */
#include "app/GameMinigameHudTexts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"

namespace app {

MinigameHudTexts GameMinigameHudTexts::TicketTexts() const {
  MinigameHudTexts texts;
  const GameUI* hud = GameUI::inst();
  if (!hud) return texts;
  texts.count = hud->MinigameTicketsCountText.get();
  texts.timer = hud->MinigameTicketsTimer.get();
  texts.timerHolder = hud->MinigameTicketsTimerHolder.get();
  return texts;
}

}  // namespace app
