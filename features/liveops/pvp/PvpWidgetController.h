#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"
#include "startup/foundation/Initializables.h"

class IEventsCalendarController;
class IGameReadiness;
class IPvpHistoryController;
class IPvpRunController;
class IPvpScreenUIController;
class IViewProvider;
class IWidgetSlotsController;
class PvpWidgetView;

// The PvP button in the HUD slot "Pvp": shown while a run is active with the run's time left, marked while
// the history holds unseen attacks, redrawn every second; a tap opens the PvP screen on the Fight tab.
class PvpWidgetController final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* SlotId = "Pvp";

  using Inject = engine::di::Deps<IWidgetSlotsController, IViewProvider, IPvpRunController, IPvpHistoryController,
                                  IEventsCalendarController, engine::di::Lazy<IPvpScreenUIController>,
                                  engine::di::Optional<IGameReadiness>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  PvpWidgetController(std::shared_ptr<IWidgetSlotsController> slots, std::shared_ptr<IViewProvider> views,
                      std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpHistoryController> history,
                      std::shared_ptr<IEventsCalendarController> calendar,
                      engine::di::Lazy<IPvpScreenUIController> screen, std::shared_ptr<IGameReadiness> readiness);
  ~PvpWidgetController() override;

  void Initialize() override;
  void Dispose() override;
  PvpWidgetData BuildData() const;
  // Null until the widget is placed.
  PvpWidgetView* View() const { return _view.get(); }

 private:
  static engine::Task<> LoadFlow(PvpWidgetController* self, engine::CancellationToken token);
  void Redraw();

  std::shared_ptr<IWidgetSlotsController> _slots;
  std::shared_ptr<IViewProvider> _views;
  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<IEventsCalendarController> _calendar;
  engine::di::Lazy<IPvpScreenUIController> _screen;
  std::shared_ptr<IGameReadiness> _readiness;
  engine::Ref<PvpWidgetView> _view;
  bool _started = false;
  bool _disposed = false;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime = std::make_unique<engine::CancellationTokenSource>();
};
