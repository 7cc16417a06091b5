#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

// The slide of a popup that rises into place from below while fading in, and sinks while fading out. The
// rest position is the one the root had at the first slide-in; later slides return there. Both slides run
// on real time, so a popup that stops the game still moves. A new slide stops the running one.
class SlidingPopupMotion {
 public:
  static constexpr float SlideDistance = 500;
  static constexpr float SlideDuration = 0.5f;
  static constexpr float FadeDuration = 0.3f;

  // Puts the root SlideDistance below its rest position with alpha 0, then slides and fades it in.
  void SlideIn(engine::ui::CanvasGroup* group, engine::RectTransform* root, std::function<void()> done);
  // Slides the root SlideDistance below its rest position and fades it out from where it is now.
  void SlideOut(engine::ui::CanvasGroup* group, engine::RectTransform* root, std::function<void()> done);
  void Stop();
  bool HasRestPosition() const { return _positionInitialized; }
  engine::Vector2 RestPosition() const { return _restPosition; }

 private:
  void Play(engine::ui::CanvasGroup* group, engine::RectTransform* root, float alpha, engine::Vector2 target,
            bool easeOut, std::function<void()> done);

  engine::Vector2 _restPosition;
  bool _positionInitialized = false;
  engine::tween::SequencePtr _sequence;
};
