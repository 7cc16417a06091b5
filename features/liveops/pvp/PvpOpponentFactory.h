#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "features/liveops/bots/IBotFactories.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpOpponents.h"
#include "fight/IMobGenerationService.h"

// Opponents with a generated enemy squad, a bot's nickname and avatar and the difficulty's reward. The power
// is measured against the player's five strongest owned characters.
class PvpOpponentFactory final : public IPvpOpponentFactory {
 public:
  using Inject = engine::di::Deps<IPvpEnemyTypesProvider, IMobGenerationService, IBotIdentityFactory, IDromaksStorage>;
  using Interfaces = engine::di::Implements<IPvpOpponentFactory>;

  PvpOpponentFactory(std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes,
                     std::shared_ptr<IMobGenerationService> mobGeneration,
                     std::shared_ptr<IBotIdentityFactory> identities, std::shared_ptr<IDromaksStorage> roster);

  std::optional<PvpOpponent> Create(EPvpEnemyDifficulty difficulty, const std::vector<std::string>& nameExceptions,
                                    const std::vector<std::string>& avatarExceptions) override;
  std::optional<PvpOpponent> CreateForPower(std::int32_t teamPower, const std::vector<std::string>& nameExceptions,
                                            const std::vector<std::string>& avatarExceptions) override;
  std::optional<MobData> BuildMobData(const PvpOpponent& opponent) override;

  // The row whose factors hold power ÷ top power (ratio 1 without owned power), else the row with the nearest
  // midpoint; earlier rows win ties. Yellow without rows.
  EPvpEnemyDifficulty ResolveDifficulty(std::int32_t power) const;

 private:
  std::int32_t TopPower() const;
  PvpOpponent MakeRecord(EPvpEnemyDifficulty difficulty, const MobData& squad,
                         const std::vector<std::string>& nameExceptions,
                         const std::vector<std::string>& avatarExceptions) const;

  std::shared_ptr<IPvpEnemyTypesProvider> _enemyTypes;
  std::shared_ptr<IMobGenerationService> _mobGeneration;
  std::shared_ptr<IBotIdentityFactory> _identities;
  std::shared_ptr<IDromaksStorage> _roster;
};
