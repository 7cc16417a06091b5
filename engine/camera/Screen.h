#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

// The display's refresh rate as a fraction (60000/1001 for 59.94 Hz).
struct RefreshRate {
  std::uint32_t numerator = 60;
  std::uint32_t denominator = 1;
  double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
};

// Values for `Screen::SetSleepTimeout`.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The screen the game draws to. Positions on it are in pixels with the origin at the bottom-left corner
// and y up. The backend sets the size, dpi and refresh rate; tests set them freely. Reads are safe from
// any thread.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // Reported when the platform gives no dpi.
  static constexpr float kFallbackDpi = 160.0f;

  static int width();
  static int height();
  // 160 when the platform does not know.
  static float dpi();
  static Rect safeArea() { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }
  static RefreshRate currentRefreshRate();

  // Frames per second the game asks for; −1 leaves it to the platform.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // What the loop paces to: the target, or for −1 (and other non-positive values) the display rate
  // rounded down (60000/1001 → 59).
  static int EffectiveFrameRate();

  // −1 keeps the display awake; −2 follows the system setting.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  // Backend and test side. A dpi of 0 or less means unknown.
  static void SetSize(int widthPx, int heightPx);
  static void SetDpi(float dpi);
  static void SetRefreshRate(RefreshRate rate);
  // Portrait 540×960, dpi unknown, 60 Hz, target −1, system sleep setting.
  static void Reset();
};

}  // namespace engine
