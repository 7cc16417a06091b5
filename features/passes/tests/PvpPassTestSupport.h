#pragma once

#include <cstdint>
#include <string>

#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"

namespace pvp_pass_tests {

// Season parameters with a settable event id and pass numbers; `hasData` false stands for a missing table.
class FakeEventParams final : public IPvpEventParamsProvider {
 public:
  bool HasData() const override { return hasData; }
  // The pointer leads to the fake's own member, so a later change to `run` shows through it. It is
  // valid while the fake lives.
  const PvpRunParams* Run() const override { return hasData ? &run : nullptr; }
  const PvpTicketParams* Tickets() const override { return hasData ? &tickets : nullptr; }
  const PvpRefreshParams* Refresh() const override { return hasData ? &refresh : nullptr; }
  const PvpOfflineAttackParams* OfflineAttacks() const override { return hasData ? &offline : nullptr; }
  const PvpPassParams* Pass() const override { return hasData ? &pass : nullptr; }

  bool hasData = true;
  PvpRunParams run{.EventId = "pvp_season"};
  PvpTicketParams tickets;
  PvpRefreshParams refresh;
  PvpOfflineAttackParams offline;
  PvpPassParams pass;
};

// A run that the test starts and finishes by hand.
class FakeRun final : public IPvpRunController {
 public:
  engine::Event<const std::string&>& OnRunStarted() override { return started; }
  engine::Event<>& OnRunFinished() override { return finished; }
  engine::Event<>& OnRunCancelled() override { return cancelled; }
  // Activity is derived from the id, so starting with an empty id leaves the run inactive.
  bool IsRunActive() const override { return !activeEventId.empty(); }
  std::string ActiveEventId() const override { return activeEventId; }

  void Start(const std::string& eventId) {
    activeEventId = eventId;
    // Raised after the id is set, so handlers already see an active run.
    started.Raise(eventId);
  }
  void Finish() {
    // Raised before the id is cleared, so handlers can still ask which event has finished.
    finished.Raise();
    activeEventId.clear();
  }

  std::string activeEventId;
  engine::Event<const std::string&> started;
  engine::Event<> finished;
  engine::Event<> cancelled;
};

// A points total that takes points only while the run is active, as the season's does.
class FakePoints final : public IPvpPointsController {
 public:
  // Keeps a reference to the run, which must outlive this object.
  explicit FakePoints(const FakeRun& run) : run_(run) {}
  std::int32_t Total() const override { return total; }
  engine::Event<std::int32_t>& OnPointsChanged() override { return changed; }
  void Add(std::int32_t amount) override {
    // Amounts below 1 and points outside a run are dropped without an event.
    if (amount < 1 || !run_.IsRunActive()) return;
    Set(total + amount);
  }
  float RewardMultiplier() const override { return 1.0f; }
  std::int32_t Multiplied(std::int32_t base) const override { return base; }
  // Returns the base amount even when `Add` dropped it.
  std::int32_t AddReward(std::int32_t base) override {
    Add(base);
    return base;
  }
  // Skips the checks of `Add` and raises the event even for an unchanged value.
  void Set(std::int32_t value) {
    total = value;
    changed.Raise(total);
  }

  std::int32_t total = 0;
  engine::Event<std::int32_t> changed;

 private:
  const FakeRun& run_;
};

// Plain fields behind the storage interface: nothing is persisted, and setters raise no events.
class FakePassStorage final : public IPvpPassStorage {
 public:
  bool HasPassPlus() const override { return hasPassPlus; }
  void SetHasPassPlus(bool value) override { hasPassPlus = value; }
  std::int32_t InfiniteRewardsClaimed() const override { return claimed; }
  void SetInfiniteRewardsClaimed(std::int32_t value) override { claimed = value; }
  const std::string& LastPassEventId() const override { return lastEventId; }
  void SetLastPassEventId(const std::string& value) override { lastEventId = value; }

  bool hasPassPlus = false;
  std::int32_t claimed = 0;
  std::string lastEventId;
};

}  // namespace pvp_pass_tests
