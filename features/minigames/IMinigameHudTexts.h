#pragma once

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// The main HUD's own ticket texts, which the mini-games menu writes: the ticket count and the time to the
// next ticket inside a holder that shows only below the maximum. Each is null when the HUD has none yet.
struct MinigameHudTexts {
  engine::ui::Text* count = nullptr;
  engine::ui::Text* timer = nullptr;
  engine::GameObject* timerHolder = nullptr;
};

// The HUD stands above the mini-games, so it hands its texts over through this.
class IMinigameHudTexts {
 public:
  virtual ~IMinigameHudTexts() = default;
  virtual MinigameHudTexts TicketTexts() const = 0;
};
