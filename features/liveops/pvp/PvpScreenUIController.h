#pragma once

#include <memory>
#include <optional>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpPassTabUIController.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"

class IDemandLoader;
class IEventInfoWindowController;
class IEventsCalendarController;
class ILocalization;
class IPvpEventParamsProvider;
class IPvpHistoryController;
class IPvpTicketsStorage;
class IViewProvider;
class PvpAttackTabUIController;
class PvpDefenceUIController;
class PvpHistoryTabUIController;
class PvpScreenView;
class PvpStartPopupUIController;

// The PvP screen: opened on a tab once the PvP content is ready (after the run's start popup, once a run),
// its header redrawn every second while it is open. The Fight and History pages are drawn by their tab
// controllers, the Pass page by the PvP pass once it attaches; the League tab stays locked. A tapped
// opponent or revenge starts its fight and closes the screen; a defence button opens the defence set-up and
// closes it.
class PvpScreenUIController final : public IPvpScreenUIController, public engine::IDisposable {
 public:
  using Inject =
      engine::di::Deps<IViewProvider, IDemandLoader, IPvpRunController, IPvpHistoryController, PvpAttackTabUIController,
                       PvpHistoryTabUIController, engine::di::Lazy<engine::di::Optional<IPvpPassTabUIController>>,
                       PvpStartPopupUIController, IPvpDefencePower, IPvpRefreshController, IPvpTicketsStorage,
                       IPvpEventParamsProvider, IEventsCalendarController, ILocalization,
                       engine::di::Lazy<IPvpFightController>, engine::di::Lazy<IEventInfoWindowController>,
                       engine::di::Id<"PvpInfoData", EventInfoWindowData>, engine::di::Lazy<PvpDefenceUIController>>;
  using Interfaces = engine::di::Implements<IPvpScreenUIController, engine::IDisposable>;

  PvpScreenUIController(std::shared_ptr<IViewProvider> views, std::shared_ptr<IDemandLoader> demandLoader,
                        std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpHistoryController> history,
                        std::shared_ptr<PvpAttackTabUIController> attackTab,
                        std::shared_ptr<PvpHistoryTabUIController> historyTab,
                        engine::di::Lazy<engine::di::Optional<IPvpPassTabUIController>> passTab,
                        std::shared_ptr<PvpStartPopupUIController> startPopup,
                        std::shared_ptr<IPvpDefencePower> defence, std::shared_ptr<IPvpRefreshController> refresh,
                        std::shared_ptr<IPvpTicketsStorage> tickets, std::shared_ptr<IPvpEventParamsProvider> params,
                        std::shared_ptr<IEventsCalendarController> calendar,
                        std::shared_ptr<ILocalization> localization, engine::di::Lazy<IPvpFightController> fight,
                        engine::di::Lazy<IEventInfoWindowController> info, EventInfoWindowData infoData,
                        engine::di::Lazy<PvpDefenceUIController> defenceSetUp);
  ~PvpScreenUIController() override;

  void Open(EPvpScreenTab tab) override;
  engine::Task<bool> ShowLoginHistoryAsync() override;
  void SelectTab(EPvpScreenTab tab);
  void Close();
  // The header as it reads now.
  PvpScreenData BuildData() const;

  // For the tests: the loaded screen (null before), whether it shows, and the history tab's login mode.
  PvpScreenView* View() const { return _view.get(); }
  bool IsOpen() const;
  void Dispose() override;

 private:
  static engine::Task<> OpenFlow(PvpScreenUIController* self, EPvpScreenTab tab, engine::CancellationToken token);
  static engine::Task<bool> LoginHistoryFlow(PvpScreenUIController* self, engine::CancellationToken token);
  static engine::Task<> ShowAndReport(PvpScreenUIController* self, engine::CancellationToken token, bool* shown);
  // Loads and wires the view on first use, shows the start popup when due, then the screen on `tab`.
  static engine::Task<> ShowFlow(PvpScreenUIController* self, EPvpScreenTab tab, engine::CancellationToken token);
  void Wire(PvpScreenView* view);
  void Redraw();
  void StartFight(const std::string& opponentId, bool revenge);
  void OpenDefenceSetUp();

  std::shared_ptr<IViewProvider> _views;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<PvpAttackTabUIController> _attackTab;
  std::shared_ptr<PvpHistoryTabUIController> _historyTab;
  engine::di::Lazy<engine::di::Optional<IPvpPassTabUIController>> _passTabLazy;
  std::shared_ptr<IPvpPassTabUIController> _passTab;
  std::shared_ptr<PvpStartPopupUIController> _startPopup;
  std::shared_ptr<IPvpDefencePower> _defence;
  std::shared_ptr<IPvpRefreshController> _refresh;
  std::shared_ptr<IPvpTicketsStorage> _tickets;
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IEventsCalendarController> _calendar;
  std::shared_ptr<ILocalization> _localization;
  engine::di::Lazy<IPvpFightController> _fight;
  engine::di::Lazy<IEventInfoWindowController> _info;
  EventInfoWindowData _infoData;
  engine::di::Lazy<PvpDefenceUIController> _defenceSetUp;
  engine::Ref<PvpScreenView> _view;
  std::unique_ptr<engine::CancellationTokenSource> _showing;
  bool _disposed = false;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
};
