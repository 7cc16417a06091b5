/*
 * Serves the PvP getters from one PvpEventModel obtained through Read(), while setters are the way
 * in for changes. Strings and lists come back as const references into what Read() returns, not as
 * copies, so a caller that needs such a value across a later setter call must copy it first.
 * PvpFightController depends on the IPvpAttackStorage view; PvpFightSquad and PvpDefencePower
 * depend on IPvpSquadStorage.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpEventModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// The one PvP save behind its nine views. It validates nothing: every value given is stored as is.
class PvpEventStorage final : public AbstractPlayerDataStorage<PvpEventModel>,
                              public IPvpRunStorage,
                              public IPvpPointsStorage,
                              public IPvpAttackStorage,
                              public IPvpRefreshStorage,
                              public IPvpSquadStorage,
                              public IPvpTicketsStorage,
                              public IPvpOfflineAttackStorage,
                              public IPvpHistoryStorage,
                              public IPvpPassStorage {
 public:
  using Interfaces = engine::di::Implements<IPvpRunStorage, IPlayerDataStorage, engine::IDisposable, IPvpPointsStorage,
                                            IPvpAttackStorage, IPvpRefreshStorage, IPvpSquadStorage,
                                            IPvpTicketsStorage, IPvpOfflineAttackStorage, IPvpHistoryStorage,
                                            IPvpPassStorage>;

  const std::string& ActiveEventId() const override { return Read().ActiveEventId; }
  void SetActiveEventId(const std::string& value) override;
  bool HasShownStartPopup() const override { return Read().HasShownStartPopup; }
  void SetHasShownStartPopup(bool value) override;

  std::int32_t PointsTotal() const override { return Read().PointsTotal; }
  void SetPointsTotal(std::int32_t value) override;

  const std::vector<PvpOpponent>& GetOpponents() const override { return Read().Opponents; }
  void SetOpponents(const std::vector<PvpOpponent>& opponents) override;
  const std::vector<EPvpEnemyDifficulty>& GetBag() const override { return Read().OpponentsBag; }
  void SetBag(const std::vector<EPvpEnemyDifficulty>& bag) override;
  // PvpFightController::RefundUnbookedFight reads this at start: an empty id means there is
  // nothing to give back, any other id leads to a ticket refund.
  const std::string& PendingFightOpponentId() const override { return Read().PendingFightOpponentId; }
  bool PendingFightIsRevenge() const override { return Read().PendingFightIsRevenge; }
  // Takes id and flag in one call so that they describe the same fight; the flag later decides
  // which goal a refund is made under.
  void SetPendingFight(const std::string& opponentId, bool isRevenge) override;

  engine::DateTime LastFreeRefreshUtc() const override { return Read().LastFreeRefreshUtc; }
  void SetLastFreeRefreshUtc(engine::DateTime value) override;
  engine::DateTime PaidRefreshDayUtc() const override { return Read().PaidRefreshDayUtc; }
  void SetPaidRefreshDayUtc(engine::DateTime value) override;
  // Returns the stored count without comparing PaidRefreshDayUtc with the current day, so a count
  // from an earlier day still comes back until someone resets it.
  std::int32_t PaidRefreshesToday() const override { return Read().PaidRefreshesToday; }
  void SetPaidRefreshesToday(std::int32_t value) override;

  // The fight type selects the squad: PvpFightSquad passes the type it was built with,
  // PvpDefencePower asks for EFightType::PvpDefence.
  const std::vector<std::int32_t>& GetSquad(EFightType fightType) const override;
  void SetSquad(EFightType fightType, const std::vector<std::int32_t>& dromakIds) override;

  engine::DateTime LastTicketClaimUtc() const override { return Read().LastTicketClaimUtc; }
  void SetLastTicketClaimUtc(engine::DateTime value) override;

  EPvpFightOutcome LastOfflineOutcome() const override { return Read().LastOfflineOutcome; }
  void SetLastOfflineOutcome(EPvpFightOutcome value) override;
  // Gives the times as saved; none are dropped here for having passed.
  const std::vector<engine::DateTime>& GetScheduledAttacks() const override { return Read().ScheduledAttacksUtc; }
  void SetScheduledAttacks(const std::vector<engine::DateTime>& timesUtc) override;

  const std::vector<PvpAttackRecord>& GetHistory() const override { return Read().History; }
  void SetHistory(const std::vector<PvpAttackRecord>& records) override;

  bool HasPassPlus() const override { return Read().PassHasPlus; }
  void SetHasPassPlus(bool value) override;
  std::int32_t InfiniteRewardsClaimed() const override { return Read().PassInfiniteRewardsClaimed; }
  void SetInfiniteRewardsClaimed(std::int32_t value) override;
  // Read from a field separate from ActiveEventId, so the two can name different events.
  const std::string& LastPassEventId() const override { return Read().PassLastEventId; }
  void SetLastPassEventId(const std::string& value) override;

 private:
  // Before the first load the initial values answer.
  const PvpEventModel& Read() const;
  // Not const, so the const getters above cannot call it and reading cannot change the save
  // through this path.
  PvpEventModel& Write();
};
