/*
 * Turns quest, daily task and tutorial changes into analytics events. Each controller attaches its
 * handler to a source in SubscribeToEvents, remembers that source, and detaches from the same one
 * in UnsubscribeFromEvents. A handler copies the details into a fresh parameter set and sends it
 * through the dispatcher under the controller's EventName. A missing source leaves the controller
 * unsubscribed, and unsubscribing then does nothing.
 */
#include "goals/GoalsEventControllers.h"

#include <utility>

#include "goals/dailies/DailyManager.h"
#include "goals/quests/QuestManager.h"
#include "engine/Log.h"
#include "platform/AnalyticsParameters.h"
#include "ui/tutorial/ITutorialController.h"

QuestsEventController::QuestsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                             std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

// Unsubscribes here because the base destructor could no longer reach this class's override;
// otherwise the event would keep a handler to a destroyed object.
QuestsEventController::~QuestsEventController() { UnsubscribeFromEvents(); }

void QuestsEventController::SubscribeToEvents() {
  // Without a quest manager at this moment nothing is subscribed, and this method does not try
  // again by itself.
  if (QuestManager* quests = QuestManager::inst()) {
    _questManager = engine::Ref<QuestManager>(quests);
    quests->OnQuestStatusChanged.Subscribe(this, &QuestsEventController::OnQuestStatusChanged);
  }
}

void QuestsEventController::UnsubscribeFromEvents() {
  if (_questManager) _questManager->OnQuestStatusChanged.UnsubscribeAll(this);
  // Clearing the reference makes a second call harmless, such as the destructor's after an earlier
  // unsubscribe.
  _questManager = {};
}

void QuestsEventController::OnQuestStatusChanged(const Analytics::Data::QuestsAreaDetails& details) {
  // Only the directly preceding event is compared, by status and name; a different MechanicDetail
  // alone does not make it new. Completed for A, then B, then A again sends all three, while A
  // twice in a row sends one.
  if (_lastLogged && _lastLogged->Status == details.Status && _lastLogged->ObjectName == details.ObjectName) return;
  _lastLogged = details;
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("Status", details.Status);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

DailyEventController::DailyEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                           std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

DailyEventController::~DailyEventController() { UnsubscribeFromEvents(); }

void DailyEventController::SubscribeToEvents() {
  if (DailyManager* dailies = DailyManager::Inst()) {
    _dailyManager = engine::Ref<DailyManager>(dailies);
    dailies->OnDailyDetailsChanged.Subscribe(this, &DailyEventController::OnDailyDetailsChanged);
  }
}

void DailyEventController::UnsubscribeFromEvents() {
  if (_dailyManager) _dailyManager->OnDailyDetailsChanged.UnsubscribeAll(this);
  _dailyManager = {};
}

void DailyEventController::OnDailyDetailsChanged(const Analytics::Data::DailyDetails& details) {
  // Unlike quest changes, repeated daily details are not filtered: each raised event is sent.
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("Status", details.Status)
      .AddCustomParameter("Action", details.Action);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

TutorialEventController::TutorialEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, Tutorial tutorial,
                                                 std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)), _tutorial(std::move(tutorial)) {}

TutorialEventController::~TutorialEventController() { UnsubscribeFromEvents(); }

void TutorialEventController::SubscribeToEvents() {
  // The lazy dependency is resolved here rather than in the constructor, so the runner is not
  // needed when the controller is built.
  std::shared_ptr<ITutorialController> tutorial = _tutorial.Value();
  // A missing runner and a runner without a step event are treated alike.
  auto* stepChanged = tutorial ? tutorial->StepChanged() : nullptr;
  if (!stepChanged) {
    engine::Log::Warning("[TutorialEventController] No tutorial runner: tutorial steps are not reported.");
    return;
  }
  stepChanged->Subscribe(this, &TutorialEventController::OnStepChanged);
  // Set only after subscribing succeeded, so a non-null value means there is a handler to remove.
  _subscribed = std::move(tutorial);
}

void TutorialEventController::UnsubscribeFromEvents() {
  if (_subscribed)
    if (auto* stepChanged = _subscribed->StepChanged()) stepChanged->UnsubscribeAll(this);
  _subscribed = nullptr;
}

void TutorialEventController::OnStepChanged(const Analytics::Data::TutorialDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("TutorialName", details.TutorialName)
      .AddCustomParameter("TutorialStep", details.TutorialStep);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}
