#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class IAnalyticsEventDispatcher;
class IGameLoadState;

// The base of the analytics event controllers and of other features' analytics senders: a controller
// listens to its game facts only once the game has loaded, subscribing exactly once, and a controller
// disposed before that never subscribes. Facts raised before the game is ready are not reported.
class AbstractEventController : public IInitializable, public engine::IDisposable {
 public:
  ~AbstractEventController() override;
  AbstractEventController(const AbstractEventController&) = delete;
  AbstractEventController& operator=(const AbstractEventController&) = delete;

  // Starts waiting for the game and returns at once.
  void Initialize() final;
  // Removes the handlers that were added, if any.
  void Dispose() final;

  bool IsSubscribed() const { return _state->subscribed; }

 protected:
  AbstractEventController(std::shared_ptr<IAnalyticsEventDispatcher> analyticsEventDispatcher,
                          std::shared_ptr<IGameLoadState> gameLoadState);

  // Adds the controller's handlers to its sources.
  virtual void SubscribeToEvents() = 0;
  // Removes them; called only after SubscribeToEvents.
  virtual void UnsubscribeFromEvents() = 0;

  std::shared_ptr<IAnalyticsEventDispatcher> AnalyticsEventDispatcher;

 private:
  struct State {
    AbstractEventController* owner = nullptr;
    bool started = false;
    bool subscribed = false;
  };
  static engine::Task<> DelayedInitialize(std::shared_ptr<State> state, std::shared_ptr<IGameLoadState> gameLoadState);

  std::shared_ptr<IGameLoadState> _gameLoadState;
  std::shared_ptr<State> _state = std::make_shared<State>();
};

// The base of the controllers that report detail records.
class AbstractDetailedEventController : public AbstractEventController {
 protected:
  using AbstractEventController::AbstractEventController;
};
