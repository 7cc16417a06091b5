#pragma once

#include <vector>

#include "engine/DateTime.h"
#include "goals/DailyInfoData.h"
#include "goals/EDailyState.h"
#include "goals/EDailyType.h"
#include "goals/IDailyLocalizationProvider.h"
#include "goals/IDailyManager.h"

// The pass quests' periods, reached through the current manager. Least form until DailyStorage exists. The
// game makes no manager, so no period runs and no pass quest exists: the pass screen's quests tab lists none.
// A manager lists no quest of its own, so it has nothing to claim or re-evaluate.
class DailyManager : public IDailyManager {
 public:
  static DailyManager* inst() { return current_; }
  // The manager becomes current while it lives.
  DailyManager() { current_ = this; }
  ~DailyManager() override {
    if (current_ == this) current_ = nullptr;
  }
  DailyManager(const DailyManager&) = delete;
  DailyManager& operator=(const DailyManager&) = delete;

  std::vector<DailyRef> GetDailies(EDailyType) const override { return {}; }
  bool HasUnclaimedDailies() const override { return false; }
  void ClaimRewards(const DailyRef&) override {}
  void UpdateDaily(const DailyRef&) override {}

 private:
  static inline DailyManager* current_ = nullptr;
};
