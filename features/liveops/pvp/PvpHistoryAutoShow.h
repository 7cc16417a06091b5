/*
 * Declares a popup trigger with two steps: it first raises an event to ask for a showing, and the
 * showing itself happens later through ShowAutoAsync. Both steps run as coroutines tied to one
 * cancellation source that lives as long as the object is in use.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "player/IGameReadiness.h"
#include "startup/foundation/Initializables.h"
#include "ui/popupqueue/IAutoShowController.h"
#include "ui/tutorial/ITutorialController.h"

// Asks the popup queue for the login history when attacks made while the game was closed wait unseen: once at
// the start and after every resolved batch, each time once the game is ready and no tutorial runs.
class PvpHistoryAutoShow final : public IFeatureAutoShowTrigger, public IInitializable {
 public:
  static constexpr const char* FeatureIdConst = "PvpHistoryLogin";

  using Inject = engine::di::Deps<IPvpRunController, IPvpOfflineAttacksController, IPvpHistoryController,
                                  IPvpScreenUIController, engine::di::Lazy<ITutorialController>, IGameReadiness>;
  using Interfaces =
      engine::di::Implements<IFeatureAutoShowTrigger, IAutoShowController, IInitializable, engine::IDisposable>;

  PvpHistoryAutoShow(std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpOfflineAttacksController> offline,
                     std::shared_ptr<IPvpHistoryController> history, std::shared_ptr<IPvpScreenUIController> screen,
                     engine::di::Lazy<ITutorialController> tutorial, std::shared_ptr<IGameReadiness> readiness);
  ~PvpHistoryAutoShow() override;

  std::string FeatureId() const override { return FeatureIdConst; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Event<const std::string&>& OnFeatureAutoShowRequested() override { return _onFeatureAutoShowRequested; }
  // False when the run is inactive, no new attacks are left, showing fails with an exception, the
  // screen reports it was not shown, or this object is disposed meanwhile.
  engine::Task<bool> ShowAutoAsync() override;

  void Initialize() override;
  void Dispose() override;

 private:
  // Needs both an active run and a new count above 0, so unseen records of a finished run do not
  // trigger the popup.
  bool HasNewAttacks() const;
  void StartRequest();
  // Static with an explicit self, which makes each use of the object after a wait visible; test
  // the token before adding another.
  static engine::Task<> RequestFlow(PvpHistoryAutoShow* self, engine::CancellationToken token);
  static engine::Task<bool> ShowFlow(PvpHistoryAutoShow* self, engine::CancellationToken token);

  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpOfflineAttacksController> _offline;
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<IPvpScreenUIController> _screen;
  // Resolved only inside RequestFlow, once the game is ready; null counts as no tutorial running.
  engine::di::Lazy<ITutorialController> _tutorial;
  std::shared_ptr<IGameReadiness> _readiness;
  // Cancelled in Dispose and never renewed, so a disposed object cannot be started again.
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
  engine::Event<const std::string&> _onBecameAvailable;
  engine::Event<const std::string&> _onFeatureAutoShowRequested;
  // Makes a second Dispose do nothing and stops StartRequest from launching new flows.
  bool _disposed = false;
};
