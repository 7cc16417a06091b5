#pragma once

#include "engine/math/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine
class IQuestScreenController;
class ObservedButton;

// What the pass reads of the board's HUD, which stands above it: the HUD binds it. Every part is null while
// there is no HUD or the HUD has no such part.
class IDromakPassHud {
 public:
  virtual ~IDromakPassHud() = default;
  virtual bool HudExists() const = 0;
  // The PASS button, its badge and the background it colours.
  virtual ObservedButton* PassButton() const = 0;
  virtual engine::GameObject* PassNotification() const = 0;
  virtual engine::ui::Image* PassButtonBackground() const = 0;
  virtual engine::Color PassButtonNormalColor() const = 0;
  virtual engine::Color PassButtonPremiumColor() const = 0;
  // The HUD's quest screen, whose close re-checks the pass's unlock.
  virtual IQuestScreenController* QuestScreen() const = 0;
};
