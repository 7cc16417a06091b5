/*
 * Turns calendar events into changes of the stored run and into run events. Each handler first
 * drops ids that IsSeason does not match, so other calendar events leave the run untouched.
 * Storage and event order differs by case, and listeners depend on it.
 */
#include "features/liveops/pvp/PvpRunController.h"

#include <utility>

#include "engine/Log.h"

PvpRunController::PvpRunController(std::shared_ptr<IPvpEventParamsProvider> params,
                                 std::shared_ptr<IPvpRunStorage> storage,
                                 std::shared_ptr<IEventsCalendarController> calendar)
    : _params(std::move(params)), _storage(std::move(storage)), _calendar(std::move(calendar)) {}

bool PvpRunController::IsSeason(const std::string& eventId) const {
  // HasData comes first because Run() is read only with parameters present. The empty check keeps
  // "no run" from matching parameters with an empty id.
  return _params->HasData() && !eventId.empty() && eventId == _params->Run()->EventId;
}

bool PvpRunController::IsRunActive() const { return IsSeason(_storage->ActiveEventId()); }

void PvpRunController::ClearRun() {
  _storage->SetActiveEventId("");
  _storage->SetHasShownStartPopup(false);
}

void PvpRunController::Initialize() {
  _calendar->OnEventStarted().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // Stored before the event, so listeners already find the run active.
    _storage->SetActiveEventId(eventId);
    _storage->SetHasShownStartPopup(false);
    engine::Log::Info("[PvpRunController] Run '" + eventId + "' started.");
    _onRunStarted.Raise(eventId);
  });
  _calendar->OnEventCompleted().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // Raised before the clear, so listeners can still read the finished run's id.
    _onRunFinished.Raise();
    ClearRun();
  });
  _calendar->OnEventCancelled().Subscribe(this, [this](const std::string& eventId) {
    if (!IsSeason(eventId)) return;
    // Cleared first here, so cancel listeners find no active run.
    ClearRun();
    _onRunCancelled.Raise();
  });
}

void PvpRunController::Dispose() {
  _calendar->OnEventStarted().UnsubscribeAll(this);
  _calendar->OnEventCompleted().UnsubscribeAll(this);
  _calendar->OnEventCancelled().UnsubscribeAll(this);
}
