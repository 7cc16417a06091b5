#pragma once

#include <cstdint>

#include "ui/EGameUIState.h"

// What the shop screen sets and reads of the HUD and the squad: the HUD's state while the screen shows
// (None) and after it hides (Vovurido), and the squad's strongest power for the screen's power counter.
class IShopHudState {
 public:
  virtual ~IShopHudState() = default;
  // Nothing while there is no HUD.
  virtual void SetGameUIState(EGameUIState state) = 0;
  // 0 while there is no squad.
  virtual std::int32_t MaxPlayerPower() const = 0;
};
