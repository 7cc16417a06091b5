#pragma once

#include <memory>
#include <optional>

#include "characters/DromakCardDrawerData.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

class IEventInfoWindowController;
class IEventsCalendarController;
class IPvpEventParamsProvider;
class IPvpRunController;
class IPvpRunStorage;
class IViewProvider;
class PvpStartPopupView;

// The popup that opens a PvP run: the time left and the run's main prize card. It shows once a run, before
// the run's first PvP screen, and redraws its timer every second while it is open.
class PvpStartPopupUIController final : public engine::IDisposable {
 public:
  using Inject =
      engine::di::Deps<IViewProvider, IPvpRunController, IPvpRunStorage, IPvpEventParamsProvider,
                       IEventsCalendarController, engine::di::Lazy<IEventInfoWindowController>,
                       engine::di::Id<"PvpInfoData", EventInfoWindowData>>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  PvpStartPopupUIController(std::shared_ptr<IViewProvider> views, std::shared_ptr<IPvpRunController> run,
                            std::shared_ptr<IPvpRunStorage> runStorage, std::shared_ptr<IPvpEventParamsProvider> params,
                            std::shared_ptr<IEventsCalendarController> calendar,
                            engine::di::Lazy<IEventInfoWindowController> info, EventInfoWindowData infoData);
  ~PvpStartPopupUIController() override;

  // Shows the popup when the active run has not shown it yet and completes once it is closed; true when it
  // was shown. Needs the PvP content ready.
  engine::Task<bool> ShowOnceAsync();
  // The run's main prize, level 1 and rank 1; none without parameters or prize.
  static std::optional<DromakCardDrawerData> PrizeCard(const IPvpEventParamsProvider& params);
  PvpStartPopupView* View() const { return _view.get(); }
  void Dispose() override;

 private:
  static engine::Task<bool> ShowFlow(PvpStartPopupUIController* self, engine::CancellationToken token);
  void Redraw();

  std::shared_ptr<IViewProvider> _views;
  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpRunStorage> _runStorage;
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IEventsCalendarController> _calendar;
  engine::di::Lazy<IEventInfoWindowController> _info;
  EventInfoWindowData _infoData;
  engine::Ref<PvpStartPopupView> _view;
  bool _disposed = false;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
};
