/*
 * Holds no run state of its own: the active id and the popup mark live in the storage, and the
 * parameters decide whether that id counts. Initialize has to run before calendar changes can
 * reach the storage, and Dispose ends that link.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "startup/foundation/Initializables.h"

// The PvP season as the calendar runs it. Follows the calendar's start, completion and cancel of the
// parameters' event id into the stored run and raises the three run events in order.
class PvpRunController final : public IPvpRunController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpRunStorage, IEventsCalendarController>;
  using Interfaces = engine::di::Implements<IPvpRunController, IInitializable, engine::IDisposable>;

  PvpRunController(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpRunStorage> storage,
                  std::shared_ptr<IEventsCalendarController> calendar);

  engine::Event<const std::string&>& OnRunStarted() override { return _onRunStarted; }
  engine::Event<>& OnRunFinished() override { return _onRunFinished; }
  engine::Event<>& OnRunCancelled() override { return _onRunCancelled; }
  // Compares the stored id with the parameters' event id on every call, so it turns false when the
  // parameters move to another season.
  bool IsRunActive() const override;
  // The raw stored id, not checked against the parameters; it can be non-empty while IsRunActive
  // is false.
  std::string ActiveEventId() const override { return _storage->ActiveEventId(); }

  void Initialize() override;
  void Dispose() override;

 private:
  bool IsSeason(const std::string& eventId) const;
  // Also resets the popup mark, so the next run shows its popup again.
  void ClearRun();

  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpRunStorage> _storage;
  std::shared_ptr<IEventsCalendarController> _calendar;
  engine::Event<const std::string&> _onRunStarted;
  engine::Event<> _onRunFinished;
  engine::Event<> _onRunCancelled;
};
