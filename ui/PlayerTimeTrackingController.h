#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "player/IPlayerStatsStorage.h"
#include "ui/IPlayerTimeTrackingController.h"

// The least form until play-time tracking lands: the game was not closed before this run, and the close
// time (the game clock's UTC now) is saved on focus loss and on quit, so that what accrues over a close
// can be counted at the next start.
class PlayerTimeTrackingController final : public IPlayerTimeTrackingController {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IPlayerStatsStorage>>;

  explicit PlayerTimeTrackingController(std::shared_ptr<IPlayerStatsStorage> stats = nullptr);
  ~PlayerTimeTrackingController() override;

  engine::TimeSpan LastTimeGameOff() const override { return engine::TimeSpan::Zero(); }
  void MarkGameOpened() override {}
  engine::Event<>& OnLastTimeCloseUpdated() override { return _onLastTimeCloseUpdated; }

  // Stores the close time and raises OnLastTimeCloseUpdated.
  void SaveCloseTime();

 private:
  std::shared_ptr<IPlayerStatsStorage> _stats;
  engine::Event<> _onLastTimeCloseUpdated;
  engine::SubscriptionToken _focusToken = 0;
  engine::SubscriptionToken _quitToken = 0;
};
