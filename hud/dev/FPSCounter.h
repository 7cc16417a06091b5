#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}

// The average frame rate over the last few frames as "<n> FPS", coloured along a gradient from no frames
// to the app's target rate.
class FPSCounter : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> fPSText;
  // How many slots the buffer has (at least 1); the average runs over at most one fewer.
  int averageFrameCount = 5;
  engine::Gradient colorGradient;

  // One frame of `unscaledDeltaSeconds`: the shown rate, with the text and colour set when there is a text.
  int Tick(float unscaledDeltaSeconds, int targetFrameRate);
  int BufferIndex() const { return fPSBufferIndex_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<int> fPSBuffer_;
  int fPSBufferIndex_ = 0;
};
