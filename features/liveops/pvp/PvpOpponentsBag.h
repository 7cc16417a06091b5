#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpOpponents.h"
#include "features/liveops/pvp/IPvpStorages.h"

// The bag lives in the save, so the remaining draws survive restarts. A full bag holds BagCount copies of
// every difficulty, in table order.
class PvpOpponentsBag final : public IPvpOpponentsBag {
 public:
  using Inject = engine::di::Deps<IPvpEnemyTypesProvider, IPvpAttackStorage>;
  using Interfaces = engine::di::Implements<IPvpOpponentsBag>;

  PvpOpponentsBag(std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes, std::shared_ptr<IPvpAttackStorage> storage);

  std::optional<EPvpEnemyDifficulty> DrawRandom() override;
  void Take(EPvpEnemyDifficulty difficulty) override;
  void Refill() override;

 private:
  std::vector<EPvpEnemyDifficulty> BuildFull() const;
  std::vector<EPvpEnemyDifficulty> WorkingCopy();

  std::shared_ptr<IPvpEnemyTypesProvider> _enemyTypes;
  std::shared_ptr<IPvpAttackStorage> _storage;
};
