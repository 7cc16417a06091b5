/*
 * Forwards light, medium and heavy pulses to the haptics object it shares, with no check, delay or
 * state of its own.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/IHapticsController.h"
#include "sdk/haptics/Haptics.h"

// Least form until DefaultHapticsController exists. Each pulse goes straight to the device's haptics.
class HapticsController final : public IHapticsController {
 public:
  using Inject = engine::di::Deps<sdk::haptics::IHaptics>;
  using Interfaces = engine::di::Implements<IHapticsController>;

  // The object must not be null, since the pulse methods dereference it unchecked.
  explicit HapticsController(std::shared_ptr<sdk::haptics::IHaptics> haptics)
      : haptics_(std::move(haptics)) {}

  void LightFeedback() override { haptics_->Light(); }
  void MediumFeedback() override { haptics_->Medium(); }
  void HeavyFeedback() override { haptics_->Heavy(); }

 private:
  std::shared_ptr<sdk::haptics::IHaptics> haptics_;
};
