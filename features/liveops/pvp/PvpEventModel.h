#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/liveops/pvp/EPvpEnemyDifficulty.h"
#include "features/liveops/pvp/EPvpFightOutcome.h"

// A generated opponent: its identity, the squad it was made with and what beating it is worth.
struct PvpOpponent {
  // 32 lower-case hexadecimal digits.
  std::string Id;
  EPvpEnemyDifficulty Difficulty = EPvpEnemyDifficulty::Green;
  std::string NicknameKey;
  std::string AvatarSkinId;
  std::int32_t TeamPower = 0;
  std::int32_t TeamEdps = 0;
  std::int32_t RewardPoints = 0;
  std::vector<std::int32_t> MobsterIds;
  DROMAK_RECORD(PvpOpponent, Id, Difficulty, NicknameKey, AvatarSkinId, TeamPower, TeamEdps, RewardPoints,
                MobsterIds)
  friend bool operator==(const PvpOpponent&, const PvpOpponent&) = default;
};

// One entry of the PvP history: a fight the player made or an attack made on the player while away.
struct PvpAttackRecord {
  PvpOpponent Opponent;
  engine::DateTime TimeUtc;
  EPvpFightOutcome Outcome = EPvpFightOutcome::None;
  bool IsOfflineAttack = false;
  bool IsNew = false;
  bool RevengeUsed = false;
  std::int32_t PointsEarned = 0;
  DROMAK_RECORD(PvpAttackRecord, Opponent, TimeUtc, Outcome, IsOfflineAttack, IsNew, RevengeUsed, PointsEarned)
  friend bool operator==(const PvpAttackRecord&, const PvpAttackRecord&) = default;
};

// Everything the PvP season keeps between launches. No field is ever removed; a save without a field loads
// it with its initial value.
struct PvpEventModel {
  std::string Version = "1.43.0";
  std::string ActiveEventId;
  std::int32_t PointsTotal = 0;
  bool HasShownStartPopup = false;
  std::vector<PvpOpponent> Opponents;
  std::vector<EPvpEnemyDifficulty> OpponentsBag;
  std::vector<std::int32_t> AttackSquad;
  std::vector<std::int32_t> DefenceSquad;
  std::vector<engine::DateTime> ScheduledAttacksUtc;
  std::vector<PvpAttackRecord> History;
  EPvpFightOutcome LastOfflineOutcome = EPvpFightOutcome::None;
  engine::DateTime LastFreeRefreshUtc;
  engine::DateTime PaidRefreshDayUtc;
  std::int32_t PaidRefreshesToday = 0;
  engine::DateTime LastTicketClaimUtc;
  bool PassHasPlus = false;
  std::int32_t PassInfiniteRewardsClaimed = 0;
  std::string PassLastEventId;
  // The fight paid for and not yet booked: a run that ends inside it gives the ticket back at the next start.
  std::string PendingFightOpponentId;
  bool PendingFightIsRevenge = false;
  DROMAK_RECORD(PvpEventModel, Version, ActiveEventId, PointsTotal, HasShownStartPopup, Opponents, OpponentsBag,
                AttackSquad, DefenceSquad, ScheduledAttacksUtc, History, LastOfflineOutcome, LastFreeRefreshUtc,
                PaidRefreshDayUtc, PaidRefreshesToday, LastTicketClaimUtc, PassHasPlus, PassInfiniteRewardsClaimed,
                PassLastEventId, PendingFightOpponentId, PendingFightIsRevenge)
};

DROMAK_TYPE(PvpEventModel, "LiveOps.Pvp.Models.PvpEventModel")
