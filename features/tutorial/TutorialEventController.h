/*
 * Declares a listener that lives between Initialize and Dispose and turns step notifications into
 * analytics events.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "platform/AnalyticsDetails.h"
#include "startup/foundation/Initializables.h"

class IAnalyticsEventDispatcher;
class ITutorialController;

// Sends the "Tutorial" analytics event after each tutorial step that succeeded.
class TutorialEventController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<ITutorialController, IAnalyticsEventDispatcher>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  TutorialEventController(std::shared_ptr<ITutorialController> tutorialController,
                          std::shared_ptr<IAnalyticsEventDispatcher> dispatcher);

  // The handler registered here captures `this`, so Dispose has to run before the object is
  // destroyed.
  void Initialize() override;
  void Dispose() override;

 private:
  // Runs once per notification and keeps no state, so a repeated step is logged again.
  void OnStepChanged(const Analytics::Data::TutorialDetails& details);

  std::shared_ptr<ITutorialController> _tutorialController;
  std::shared_ptr<IAnalyticsEventDispatcher> _dispatcher;
};
