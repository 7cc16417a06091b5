/*
 * Hands out the focus target's button as a raw pointer, logging when the reference is empty.
 */
#include "ui/tutorial/TutorialFocusTarget.h"

#include "engine/Log.h"
#include "ui/ObservedButton.h"

::ObservedButton* TutorialFocusTarget::GetObservedButton() const {
  if (!ObservedButton) {
    engine::Log::Error("ObservedButton is null");
    return nullptr;
  }
  return ObservedButton.get();
}
