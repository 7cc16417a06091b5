#pragma once

// The Dromak pass screen's presenter, as the HUD, the console and the cheats reach it.
class IDromakPassScreenController {
 public:
  virtual ~IDromakPassScreenController() = default;
  // Opens the screen once its content and view are ready, under the loader's cover meanwhile.
  virtual void OpenDromakPassScreen() = 0;
  // Closes the screen's popups, then the screen.
  virtual void CloseDromakPassScreen() = 0;
  // Redraws the HUD button and, once loaded, the whole screen.
  virtual void UpdateDromakPassScreen() = 0;
  // Claims every ready reward, then redraws.
  virtual void ClaimAllRewards() = 0;
};
