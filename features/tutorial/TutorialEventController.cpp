/*
 * Subscribes to the tutorial controller's step event for as long as this object is initialized and
 * passes each notification to the analytics dispatcher as one "Tutorial" event.
 */
#include "features/tutorial/TutorialEventController.h"

#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/tutorial/ITutorialController.h"

TutorialEventController::TutorialEventController(std::shared_ptr<ITutorialController> tutorialController,
                                                 std::shared_ptr<IAnalyticsEventDispatcher> dispatcher)
    : _tutorialController(std::move(tutorialController)), _dispatcher(std::move(dispatcher)) {}

void TutorialEventController::Initialize() {
  // A null StepChanged() means nothing to listen to, so no event is sent. Passing `this` as the
  // owner is what lets Dispose remove the handler.
  if (auto* stepChanged = _tutorialController->StepChanged())
    stepChanged->Subscribe(this, [this](const Analytics::Data::TutorialDetails& details) { OnStepChanged(details); });
}

void TutorialEventController::Dispose() {
  if (auto* stepChanged = _tutorialController->StepChanged()) stepChanged->UnsubscribeAll(this);
}

void TutorialEventController::OnStepChanged(const Analytics::Data::TutorialDetails& details) {
  // A detail without a value is sent as an empty string, so both keys are present in the event.
  _dispatcher->LogEvent("Tutorial", {{"TutorialName", details.TutorialName.value_or("")},
                                     {"TutorialStep", details.TutorialStep.value_or("")}});
}
