#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "ui/EGameUIState.h"

namespace engine {
class Transform;
}

// What the UI kit reads of the game scene's HUD, which stands above it: whether the game and its HUD are
// up, the HUD's state and its changes, the panels the widget slots fill, and the tester controls. The HUD
// implements it and binds it; every answer is the empty one while there is no HUD.
class IHudState {
 public:
  virtual ~IHudState() = default;
  // The game is ready and its HUD exists.
  virtual bool IsGameReady() const = 0;
  virtual bool HudExists() const = 0;
  // Whether the HUD is in `state`; false without a HUD.
  virtual bool IsState(EGameUIState state) const = 0;
  // The HUD's state changes; null without a HUD. The event lives as long as the HUD (see HudObject).
  virtual engine::Event<EGameUIState>* StateChanged() = 0;
  // The HUD's component, for holding it by reference across frames; null without a HUD.
  virtual engine::Object* HudObject() const = 0;
  virtual engine::Ref<engine::Transform> SlotsPanelLeft() const = 0;
  virtual engine::Ref<engine::Transform> SlotsPanelRight() const = 0;
  // Shows the move-by-one and by-two buttons to testers only, as the build configuration says.
  virtual void ApplyTesterControls() = 0;
  // The HUD's state; none without a HUD.
  virtual std::optional<EGameUIState> CurrentState() const { return std::nullopt; }
  // The tile windows that are open, as "kiosk", "warehouse" and "business" in this order: each one the HUD
  // has whose root is active. Empty without a HUD.
  virtual std::vector<std::string> OpenTileWindows() const { return {}; }
  // Hide the HUD under a popup that covers the whole screen, and show it again; nothing without a HUD.
  virtual void HideUi() {}
  virtual void ShowUi() {}
};
