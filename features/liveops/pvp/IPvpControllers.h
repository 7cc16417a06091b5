#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/EPvpScreenTab.h"
#include "features/liveops/pvp/PvpEventModel.h"

// The season as the calendar runs it: started, finished and cancelled for the parameters' event id.
class IPvpRunController {
 public:
  virtual ~IPvpRunController() = default;
  // After the stored event id was set.
  virtual engine::Event<const std::string&>& OnRunStarted() = 0;
  // Before the stored run is cleared.
  virtual engine::Event<>& OnRunFinished() = 0;
  // After the stored run was cleared.
  virtual engine::Event<>& OnRunCancelled() = 0;
  virtual bool IsRunActive() const = 0;
  virtual std::string ActiveEventId() const = 0;
};

// The season points total.
class IPvpPointsController {
 public:
  virtual ~IPvpPointsController() = default;
  virtual std::int32_t Total() const = 0;
  virtual engine::Event<std::int32_t>& OnPointsChanged() = 0;
  // Ignored below 1 and outside a running season.
  virtual void Add(std::int32_t amount) = 0;
  virtual float RewardMultiplier() const = 0;
  // RewardMultiplier × base, rounded half to even.
  virtual std::int32_t Multiplied(std::int32_t base) const = 0;
  // Adds Multiplied(base) and answers it, also when Add ignored it.
  virtual std::int32_t AddReward(std::int32_t base) = 0;
};

// The PvP tickets a fight costs.
class IPvpTicketsController {
 public:
  virtual ~IPvpTicketsController() = default;
  virtual engine::Event<>& OnTicketsChanged() = 0;
  // Spends one ticket for `goal`; without one shows the not-enough popup and answers false.
  virtual bool TrySpend(const std::string& goal) = 0;
  // Gives back one ticket spent on a fight that was never booked.
  virtual void Refund(const std::string& goal) = 0;
};

// Rebuilds of the opponent list, free after a cooldown or paid in dollars.
class IPvpRefreshController {
 public:
  virtual ~IPvpRefreshController() = default;
  // After a refresh was paid or taken free.
  virtual engine::Event<>& OnRefreshGranted() = 0;
  // False, changing nothing, when the paid refresh is not affordable.
  virtual bool TryRefresh() = 0;
  // The dollar price of the next refresh; none while a free refresh is due or without parameters.
  virtual std::optional<std::int32_t> PaidPrice(engine::DateTime nowUtc) const = 0;
};

// Opens the PvP screen; the caller does not wait for it.
class IPvpScreenUIController {
 public:
  virtual ~IPvpScreenUIController() = default;
  virtual void Open(EPvpScreenTab tab) = 0;
  // Opens the screen on the History tab in login mode; true once the screen was shown and closed again.
  virtual engine::Task<bool> ShowLoginHistoryAsync() = 0;
};

// The current list of at most five opponents to attack.
class IPvpAttackController {
 public:
  virtual ~IPvpAttackController() = default;
  virtual engine::Event<>& OnOpponentsChanged() = 0;
  virtual const std::vector<PvpOpponent>& Opponents() const = 0;
  virtual void ReplaceOpponent(const std::string& opponentId) = 0;
};

// Ticket fights against the list's opponents and revenges from the history, in the ordinary fight scene.
class IPvpFightController {
 public:
  virtual ~IPvpFightController() = default;
  // The opponent of the fight in progress; null when none.
  virtual const PvpOpponent* PendingOpponent() const = 0;
  virtual bool StartFight(const std::string& opponentId) = 0;
  virtual bool StartRevenge(const std::string& opponentId) = 0;
};

// The defence squad's strength, measured anew at each read over the characters still owned.
class IPvpDefencePower {
 public:
  virtual ~IPvpDefencePower() = default;
  virtual std::int32_t Total() const = 0;
  virtual std::int32_t Edps() const = 0;
};
