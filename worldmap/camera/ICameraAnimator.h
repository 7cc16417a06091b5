#pragma once

#include <functional>

// The scripted camera flight over a district, as the district change plays it.
class ICameraAnimator {
 public:
  virtual ~ICameraAnimator() = default;
  // The flight moves the board camera.
  virtual void Init() = 0;
  // Plays the flight's steps in order with the camera's input off, then `callback`; without steps `callback` at
  // once.
  virtual void AnimateTransitionSequence(std::function<void()> callback) = 0;
};
