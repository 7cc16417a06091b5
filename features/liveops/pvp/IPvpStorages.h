/*
 * Gives PvP services read and write access to their saved state through small abstract interfaces,
 * so that a service depends on the group of values it works with and on no other. The interfaces
 * carry no events: a writer that wants others to know of a change raises its own, as
 * PvpAttackController does after SetOpponents. To edit a list, a caller copies it, changes the
 * copy and hands the whole list back to the setter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/playevents/EFightType.h"
#include "engine/DateTime.h"
#include "features/liveops/pvp/PvpEventModel.h"

// The narrow views of the PvP save. Every setter stores the value as given and queues a save, the same value
// too; list getters answer the stored list itself, so later writes show through them.

class IPvpRunStorage {
 public:
  virtual ~IPvpRunStorage() = default;
  virtual const std::string& ActiveEventId() const = 0;
  virtual void SetActiveEventId(const std::string& value) = 0;
  virtual bool HasShownStartPopup() const = 0;
  virtual void SetHasShownStartPopup(bool value) = 0;
};

class IPvpPointsStorage {
 public:
  virtual ~IPvpPointsStorage() = default;
  virtual std::int32_t PointsTotal() const = 0;
  virtual void SetPointsTotal(std::int32_t value) = 0;
};

class IPvpAttackStorage {
 public:
  virtual ~IPvpAttackStorage() = default;
  // Iterators into this list may stop being valid at SetOpponents, so ReplaceOpponent searches and
  // edits a copy.
  virtual const std::vector<PvpOpponent>& GetOpponents() const = 0;
  virtual void SetOpponents(const std::vector<PvpOpponent>& opponents) = 0;
  virtual const std::vector<EPvpEnemyDifficulty>& GetBag() const = 0;
  virtual void SetBag(const std::vector<EPvpEnemyDifficulty>& bag) = 0;
  // The fight paid for and not booked yet; empty when none.
  virtual const std::string& PendingFightOpponentId() const = 0;
  // Has a meaning only while PendingFightOpponentId is not empty.
  virtual bool PendingFightIsRevenge() const = 0;
  virtual void SetPendingFight(const std::string& opponentId, bool isRevenge) = 0;
};

class IPvpRefreshStorage {
 public:
  virtual ~IPvpRefreshStorage() = default;
  virtual engine::DateTime LastFreeRefreshUtc() const = 0;
  virtual void SetLastFreeRefreshUtc(engine::DateTime value) = 0;
  virtual engine::DateTime PaidRefreshDayUtc() const = 0;
  // Stores the day alone; PaidRefreshesToday keeps its count until its own setter is called.
  virtual void SetPaidRefreshDayUtc(engine::DateTime value) = 0;
  virtual std::int32_t PaidRefreshesToday() const = 0;
  virtual void SetPaidRefreshesToday(std::int32_t value) = 0;
};

class IPvpSquadStorage {
 public:
  virtual ~IPvpSquadStorage() = default;
  // The defence squad for PvpDefence, the attack squad for every other type.
  virtual const std::vector<std::int32_t>& GetSquad(EFightType fightType) const = 0;
  // The squad is kept as ids, so it can name characters no longer owned; IPvpDefencePower measures
  // only those still owned.
  virtual void SetSquad(EFightType fightType, const std::vector<std::int32_t>& dromakIds) = 0;
};

class IPvpTicketsStorage {
 public:
  virtual ~IPvpTicketsStorage() = default;
  virtual engine::DateTime LastTicketClaimUtc() const = 0;
  virtual void SetLastTicketClaimUtc(engine::DateTime value) = 0;
};

class IPvpOfflineAttackStorage {
 public:
  virtual ~IPvpOfflineAttackStorage() = default;
  virtual EPvpFightOutcome LastOfflineOutcome() const = 0;
  virtual void SetLastOfflineOutcome(EPvpFightOutcome value) = 0;
  virtual const std::vector<engine::DateTime>& GetScheduledAttacks() const = 0;
  // The times need no sorting beforehand: LocalPvpOfflineAttackResolver makes them in generation
  // order and sorts the due ones when it resolves them.
  virtual void SetScheduledAttacks(const std::vector<engine::DateTime>& timesUtc) = 0;
};

class IPvpHistoryStorage {
 public:
  virtual ~IPvpHistoryStorage() = default;
  virtual const std::vector<PvpAttackRecord>& GetHistory() const = 0;
  // Replaces the whole list. Order, age limit and cap are the work of IPvpHistoryController, not
  // of the storage.
  virtual void SetHistory(const std::vector<PvpAttackRecord>& records) = 0;
};

class IPvpPassStorage {
 public:
  virtual ~IPvpPassStorage() = default;
  virtual bool HasPassPlus() const = 0;
  virtual void SetHasPassPlus(bool value) = 0;
  virtual std::int32_t InfiniteRewardsClaimed() const = 0;
  virtual void SetInfiniteRewardsClaimed(std::int32_t value) = 0;
  virtual const std::string& LastPassEventId() const = 0;
  virtual void SetLastPassEventId(const std::string& value) = 0;
};
