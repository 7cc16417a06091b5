#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "features/liveops/pvp/PvpEventModel.h"

// The season's fights and the attacks made while away: newest first, one record per opponent, aged and
// capped by the season parameters on every write.
class IPvpHistoryController {
 public:
  virtual ~IPvpHistoryController() = default;
  virtual engine::Event<>& OnHistoryChanged() = 0;
  // The stored list itself.
  virtual const std::vector<PvpAttackRecord>& Records() const = 0;
  // Unseen offline attacks.
  virtual std::int32_t NewCount() const = 0;
  virtual const PvpAttackRecord* Find(const std::string& opponentId) const = 0;
  virtual bool CanRevenge(const PvpAttackRecord* record) const = 0;
  virtual void Append(const std::vector<PvpAttackRecord>& records) = 0;
  virtual void Record(const PvpOpponent& opponent, EPvpFightOutcome outcome, std::int32_t pointsEarned) = 0;
  virtual void RecordRevenge(const std::string& opponentId, EPvpFightOutcome outcome, std::int32_t pointsEarned) = 0;
  virtual void MarkSeen() = 0;
  virtual void Clear() = 0;
};
