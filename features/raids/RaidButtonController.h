/*
 * Declares the controller between the raid HUD's button and the code that shows, enables and
 * listens to it. Its setters may be called before the view exists: the values are kept and applied
 * at binding. Initialize has to run once for the binding to start, and Dispose ends both the
 * binding and the countdown.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IRaidButtonController.h"
#include "startup/foundation/Initializables.h"

class IRaidHud;
class ITimeProvider;
class RaidButtonView;

// Binds the HUD's raid button view once the HUD exists, applies the flags set before that, and keeps the
// countdown text running every 0.5 s while the button shows.
class RaidButtonController final : public IRaidButtonController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr int CountdownStepMs = 500;

  using Inject = engine::di::Deps<ITimeProvider, IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidButtonController, IInitializable, engine::IDisposable>;

  RaidButtonController(std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IRaidHud> hud);
  ~RaidButtonController() override;

  void Initialize() override;
  void Dispose() override;

  engine::Event<>& OnButtonClicked() override { return _onButtonClicked; }
  void SetVisible(bool visible) override;
  void SetActiveState(bool active) override;
  // The countdown asks the provider on each pass, so a new one shows up at the next step, within
  // about 500 ms.
  void SetTimerProvider(std::function<engine::TimeSpan()> timerProvider) override { _timerProvider = std::move(timerProvider); }

  // Tells whether a countdown was started and not yet stopped; it looks at the cancellation
  // source, not at the coroutine.
  bool IsCountdownRunning() const { return _countdown != nullptr; }

 private:
  engine::Task<> BindView();
  void StartCountdown();
  void StopCountdown();
  // Static, with the flag and token held by value, so the loop can learn that the controller is
  // gone without reading through `self`.
  static engine::Task<> RunCountdown(RaidButtonController* self, std::shared_ptr<bool> alive,
                                     engine::CancellationToken token);

  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IRaidHud> _hud;
  engine::rx::CompositeDisposable _disposables;
  engine::Ref<RaidButtonView> _view;
  bool _visible = false;
  bool _active = false;
  std::function<engine::TimeSpan()> _timerProvider;
  std::unique_ptr<engine::CancellationTokenSource> _countdown;
  engine::Event<> _onButtonClicked;
  // Shared with the coroutines and the tap handler, so it outlives the controller and can still be
  // read as false.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
