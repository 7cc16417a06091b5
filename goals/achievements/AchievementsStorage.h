#pragma once

#include <map>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "goals/achievements/IAchievementsStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the achievements' save, with a look-up by id that the later of two entries wins.
class AchievementsStorage final : public AbstractPlayerDataStorage<AchievementsModel>, public IAchievementsStorage {
 public:
  using Interfaces = engine::di::Implements<IAchievementsStorage, IPlayerDataStorage, engine::IDisposable>;

  AchievementsStorage() {
    Model = std::make_shared<AchievementsModel>();
    OnValidateData();
  }

  const std::vector<AchievementEntryPtr>& AchievementsData() const override;
  engine::Event<const AchievementEntry&>& OnChanged() override { return _onChanged; }
  void AddAchievementData(AchievementEntryPtr entry) override;
  void UpdateAchievementData(const std::string& id, std::shared_ptr<EventTrackerData> goalData) override;
  EAchievementState GetState(const std::string& id) const override;
  void SetState(const std::string& id, EAchievementState state) override;
  // The entry of `id`, when there is one, takes the tracker's progress record.
  void SetAchievementGoal(const std::string& id, std::shared_ptr<EventTrackerData> goalData);

  void Dispose() override;

 protected:
  void OnValidateData() override;
  void OnModelChanged() override;

 private:
  AchievementEntryPtr Find(const std::string& id) const;

  std::map<std::string, AchievementEntryPtr, std::less<>> _cache;
  engine::Event<const AchievementEntry&> _onChanged;
};
