#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/passes/BattlePassesModel.h"
#include "features/passes/IBattlePassesStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "playerdata/ICloudSaveTrigger.h"

// Holds every pass in BattlePassesModel.save. Each write that changes the model queues the file and asks
// for a Normal cloud save; a write that changes nothing (a refused claim, a pass without an entry) writes
// nothing.
class BattlePassesStorage final : public AbstractPlayerDataStorage<BattlePassesModel>,
                                  public IBattlePassesStorage,
                                  public ICloudSaveTrigger {
 public:
  using Interfaces =
      engine::di::Implements<IBattlePassesStorage, ICloudSaveTrigger, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }

  std::int32_t GetProgress(const std::string& id) const override;
  bool TryValidateBattlePass(const std::string& id) const override;
  void SetProgress(const std::string& id, std::int32_t progress) override;
  void UnlockLine(const std::string& id, std::int32_t line) override;
  bool IsLineUnlocked(const std::string& id, std::int32_t line) const override;
  bool TryClaimReward(const std::string& id, std::int32_t level, std::int32_t line, std::string& reward) override;
  void UnclaimReward(const std::string& id, std::int32_t level, std::int32_t line) override;
  void SetBattlePass(const std::string& id, std::int32_t startingProgress, std::vector<BattlePassLineSavingModel> lines,
                     const std::vector<std::int32_t>& linesToLock) override;
  bool IsAllUnlockedRewadsClaimed(const std::string& id) const override;
  std::vector<BattlePassLineModel> GetLinesToShow(const std::string& id) const override;
  const BattlePassSavingModel* GetBattlePassSavingModel(const std::string& id) const override;

  void Dispose() override;

 private:
  BattlePassSavingModel* Find(const std::string& id);
  // The reward cell a write names, or null after a warning naming the operation.
  BattlePassRewardSavingModel* FindCell(const char* operation, const std::string& id, std::int32_t level,
                                        std::int32_t line);
  void NotifyChanged();

  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
