/*
 * Turns a strength into one call on the haptics service, provided the locator, both services and
 * the player's setting allow it.
 */
#include "ui/anim/FX.h"

#include <memory>

#include "core/ServiceLocator.h"
#include "platform/IHapticsController.h"
#include "platform/IUserSettingsStorage.h"

void FX::Vibrate(EVibrationType vibrationType) {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) return;
  const std::shared_ptr<IHapticsController> haptics = locator->Get<IHapticsController>();
  const std::shared_ptr<IUserSettingsStorage> settings = locator->Get<IUserSettingsStorage>();
  // The null tests come first because the setting is read through the pointer.
  if (!haptics || !settings || !settings->IsVibrationEnabled()) return;
  // A value outside the three strengths gives no pulse.
  switch (vibrationType) {
    case EVibrationType::Light:
      haptics->LightFeedback();
      break;
    case EVibrationType::Medium:
      haptics->MediumFeedback();
      break;
    case EVibrationType::Heavy:
      haptics->HeavyFeedback();
      break;
  }
}
