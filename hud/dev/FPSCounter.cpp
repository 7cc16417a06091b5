#include "hud/dev/FPSCounter.h"

// Only in a developer build or one with the QA trace (cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Text.h"

void FPSCounter::Start() {
  fPSBuffer_.assign(static_cast<std::size_t>(std::max(1, averageFrameCount)), 0);
  fPSBufferIndex_ = 0;
}

void FPSCounter::Update() {
  Tick(engine::Time::unscaledDeltaTime(), engine::Screen::targetFrameRate());
}

int FPSCounter::Tick(float unscaledDeltaSeconds, int targetFrameRate) {
  const int slots = std::max(1, averageFrameCount);
  if (static_cast<int>(fPSBuffer_.size()) != slots) {
    fPSBuffer_.assign(static_cast<std::size_t>(slots), 0);
    fPSBufferIndex_ = 0;
  }
  const float rate = unscaledDeltaSeconds > 0.0f ? 1.0f / unscaledDeltaSeconds : 0.0f;
  fPSBuffer_[static_cast<std::size_t>(fPSBufferIndex_)] = static_cast<int>(rate);
  float sum = 0.0f;
  for (int i = 0; i <= fPSBufferIndex_; ++i) sum += static_cast<float>(fPSBuffer_[static_cast<std::size_t>(i)]);
  const int shown = static_cast<int>(sum / static_cast<float>(fPSBufferIndex_ + 1));
  if (fPSText) {
    fPSText->SetText(std::to_string(shown) + " FPS");
    // A target the platform leaves unset (-1) colours at the gradient's start.
    const float share = targetFrameRate > 0 ? static_cast<float>(shown) / static_cast<float>(targetFrameRate) : 0.0f;
    fPSText->SetColor(colorGradient.Evaluate(std::clamp(share, 0.0f, 1.0f)));
  }
  // The index returns to 0 one slot early, so at most averageFrameCount - 1 slots are averaged.
  if (fPSBufferIndex_ + 1 >= slots - 1)
    fPSBufferIndex_ = 0;
  else
    ++fPSBufferIndex_;
  return shown;
}

#endif  // DROMAK_WITHOUT_DEVELOPER_SURFACE
