#pragma once

#include <functional>

#include "ui/UIScreen.h"

// The district an area info window shows, and what runs when it closes without entering.
struct AreaInfoWindowData : WindowData {
  AreaInfoWindowData() = default;
  AreaInfoWindowData(int mapIndex, std::function<void()> onHide) : MapIndex(mapIndex), OnHide(std::move(onHide)) {}

  int MapIndex = 0;
  std::function<void()> OnHide;
};
