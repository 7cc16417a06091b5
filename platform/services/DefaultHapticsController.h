#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/IHapticsController.h"
#include "sdk/haptics/Haptics.h"

// Plays the device's light, medium or heavy haptic pulse. It reads no setting: the caller's vibration
// operation decides whether to call at all.
class DefaultHapticsController final : public IHapticsController {
 public:
  using Inject = engine::di::Deps<sdk::haptics::IHaptics>;
  using Interfaces = engine::di::Implements<IHapticsController>;

  explicit DefaultHapticsController(std::shared_ptr<sdk::haptics::IHaptics> haptics)
      : _haptics(std::move(haptics)) {}

  void LightFeedback() override { _haptics->Light(); }
  void MediumFeedback() override { _haptics->Medium(); }
  void HeavyFeedback() override { _haptics->Heavy(); }

 private:
  std::shared_ptr<sdk::haptics::IHaptics> _haptics;
};
