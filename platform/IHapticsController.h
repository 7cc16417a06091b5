#pragma once

// One haptic pulse of each strength through the platform's haptic feedback.
class IHapticsController {
 public:
  virtual ~IHapticsController() = default;
  virtual void LightFeedback() = 0;
  virtual void MediumFeedback() = 0;
  virtual void HeavyFeedback() = 0;
};
