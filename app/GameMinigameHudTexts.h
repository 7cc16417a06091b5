#pragma once

#include "features/minigames/IMinigameHudTexts.h"

namespace app {

// The main HUD's ticket texts on its GAMES button, read from the live HUD; none while there is no HUD.
class GameMinigameHudTexts final : public IMinigameHudTexts {
 public:
  MinigameHudTexts TicketTexts() const override;
};

}  // namespace app
