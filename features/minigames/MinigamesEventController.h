/*
 * Declares an analytics reporter that listens to the mini-game hub and logs an event for each
 * result it signals. The dispatcher and load state go to the base class, while the hub stays here
 * for the two subscription overrides.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameHubController.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// "Minigames": each finished mini-game, where it was opened from, its kind and result, then the tickets left.
class MinigamesEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Minigames";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IMinigameHubController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  MinigamesEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                           std::shared_ptr<IMinigameHubController> hub, std::shared_ptr<IGameLoadState> gameLoadState);
  ~MinigamesEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnMinigamesResultReady(const MinigamesDetails& details);

  // Shared ownership keeps the hub alive until the destructor has unsubscribed from it.
  std::shared_ptr<IMinigameHubController> _hub;
};
