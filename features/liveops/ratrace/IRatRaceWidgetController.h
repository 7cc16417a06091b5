#pragma once

// The HUD widgets of the running races; it works from the races' events alone.
class IRatRaceWidgetController {
 public:
  virtual ~IRatRaceWidgetController() = default;
};
