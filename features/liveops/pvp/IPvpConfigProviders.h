#pragma once

#include <vector>

#include "features/liveops/pvp/PvpConfigData.h"

// The season parameters of the PvpEventParams table's first row; the records are absent until HasData.
class IPvpEventParamsProvider {
 public:
  virtual ~IPvpEventParamsProvider() = default;
  virtual bool HasData() const = 0;
  virtual const PvpRunParams* Run() const = 0;
  virtual const PvpTicketParams* Tickets() const = 0;
  virtual const PvpRefreshParams* Refresh() const = 0;
  virtual const PvpOfflineAttackParams* OfflineAttacks() const = 0;
  virtual const PvpPassParams* Pass() const = 0;
};

// The accepted opponent difficulties, in table order.
class IPvpEnemyTypesProvider {
 public:
  virtual ~IPvpEnemyTypesProvider() = default;
  virtual bool HasData() const = 0;
  virtual const std::vector<PvpEnemyTypeParams>& GetAll() const = 0;
  virtual bool TryGet(EPvpEnemyDifficulty difficulty, PvpEnemyTypeParams& enemyType) const = 0;
};
