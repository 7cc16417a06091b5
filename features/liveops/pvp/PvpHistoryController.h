/*
 * Declares the history controller, which the container builds from a parameters provider and a
 * history storage and exposes only as IPvpHistoryController.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"

// Keeps no state: the records are the save's History.
class PvpHistoryController final : public IPvpHistoryController {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpHistoryStorage>;
  using Interfaces = engine::di::Implements<IPvpHistoryController>;

  PvpHistoryController(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpHistoryStorage> storage);

  engine::Event<>& OnHistoryChanged() override { return _onHistoryChanged; }
  // Hands out the storage's list by reference, without copying; the methods that change the
  // history copy it before they edit.
  const std::vector<PvpAttackRecord>& Records() const override { return _storage->GetHistory(); }
  std::int32_t NewCount() const override;
  const PvpAttackRecord* Find(const std::string& opponentId) const override;
  bool CanRevenge(const PvpAttackRecord* record) const override;
  void Append(const std::vector<PvpAttackRecord>& records) override;
  void Record(const PvpOpponent& opponent, EPvpFightOutcome outcome, std::int32_t pointsEarned) override;
  void RecordRevenge(const std::string& opponentId, EPvpFightOutcome outcome, std::int32_t pointsEarned) override;
  void MarkSeen() override;
  void Clear() override;

 private:
  // Works on its own copy. Without event parameters it returns the records unsorted and uncut.
  std::vector<PvpAttackRecord> Trim(std::vector<PvpAttackRecord> records) const;
  // Stores before raising, so that listeners reading Records get the new list.
  void Publish(std::vector<PvpAttackRecord> records);

  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpHistoryStorage> _storage;
  engine::Event<> _onHistoryChanged;
};
