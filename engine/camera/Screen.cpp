/*
 * Keeps the display's size, dpi, refresh rate, frame-rate target and sleep setting in process-wide
 * atomics that setters write and getters read. Each value is whole by itself, but relaxed order
 * ties none to another: width and height are separate loads, as are the two halves of the refresh
 * rate. SetSize and SetDpi replace unusable input as they store it, while dpi and
 * EffectiveFrameRate supply fallbacks as they read.
 */
#include "engine/camera/Screen.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {

std::atomic<int> g_width{Screen::kDefaultWidth};
std::atomic<int> g_height{Screen::kDefaultHeight};
std::atomic<float> g_dpi{0.0f};
std::atomic<std::uint32_t> g_refreshNumerator{60};
std::atomic<std::uint32_t> g_refreshDenominator{1};
std::atomic<int> g_targetFrameRate{-1};
std::atomic<int> g_sleepTimeout{SleepTimeout::SystemSetting};

}  // namespace

int Screen::width() {
  return g_width.load(std::memory_order_relaxed);
}
int Screen::height() {
  return g_height.load(std::memory_order_relaxed);
}

float Screen::dpi() {
  const float d = g_dpi.load(std::memory_order_relaxed);
  return d > 0 ? d : kFallbackDpi;
}

RefreshRate Screen::currentRefreshRate() {
  return {g_refreshNumerator.load(std::memory_order_relaxed),
          g_refreshDenominator.load(std::memory_order_relaxed)};
}

int Screen::targetFrameRate() {
  return g_targetFrameRate.load(std::memory_order_relaxed);
}
void Screen::SetTargetFrameRate(int fps) {
  g_targetFrameRate.store(fps, std::memory_order_relaxed);
}

int Screen::EffectiveFrameRate() {
  const int target = targetFrameRate();
  if (target > 0) return target;
  const RefreshRate rate = currentRefreshRate();
  // A rate with a zero in either half counts as unknown and paces at 60, which also keeps the
  // division below from dividing by zero.
  if (rate.denominator == 0 || rate.numerator == 0) return 60;
  return static_cast<int>(rate.numerator / rate.denominator);
}

int Screen::sleepTimeout() {
  return g_sleepTimeout.load(std::memory_order_relaxed);
}
void Screen::SetSleepTimeout(int value) {
  g_sleepTimeout.store(value, std::memory_order_relaxed);
}

void Screen::SetSize(int widthPx, int heightPx) {
  // Neither side is ever stored below 1, so code may divide by them.
  g_width.store(widthPx > 0 ? widthPx : 1, std::memory_order_relaxed);
  g_height.store(heightPx > 0 ? heightPx : 1, std::memory_order_relaxed);
}

void Screen::SetDpi(float dpi) {
  // Infinity would pass dpi()'s test for a positive value, so it is stored as 0, the unknown
  // value.
  g_dpi.store(std::isfinite(dpi) ? dpi : 0.0f, std::memory_order_relaxed);
}

void Screen::SetRefreshRate(RefreshRate rate) {
  g_refreshNumerator.store(rate.numerator, std::memory_order_relaxed);
  g_refreshDenominator.store(rate.denominator, std::memory_order_relaxed);
}

void Screen::Reset() {
  SetSize(kDefaultWidth, kDefaultHeight);
  SetDpi(0);
  SetRefreshRate({60, 1});
  SetTargetFrameRate(-1);
  SetSleepTimeout(SleepTimeout::SystemSetting);
}

}  // namespace engine
