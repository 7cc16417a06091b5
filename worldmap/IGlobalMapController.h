#pragma once

// The world map's view controller; the HUD asks it whether the map can open.
class IGlobalMapController {
 public:
  virtual ~IGlobalMapController() = default;
};
