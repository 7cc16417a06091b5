#pragma once

#include <memory>
#include <optional>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/raids/IEnemyDeckController.h"

class IMobGenerationService;
class IRaidDifficultiesDataProvider;
class IRaidLevelsDataProvider;
class IRaidStorage;

// Builds the current stage's enemy gang from its level row at the difficulty's enemy power, and keeps it
// until the stage or the difficulty changes.
class EnemyDeckController final : public IEnemyDeckController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidStorage, IRaidLevelsDataProvider, IRaidDifficultiesDataProvider,
                                  IMobGenerationService>;
  using Interfaces = engine::di::Implements<IEnemyDeckController, engine::IDisposable>;

  EnemyDeckController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidLevelsDataProvider> levels,
                      std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                      std::shared_ptr<IMobGenerationService> generation);

  std::optional<MobData> CreateMobDataForCurrentStage() override;
  std::optional<MobData> GetMobDataForCurrentStage() const override { return _cached; }
  void Dispose() override;

  // The base power at the multiplier, in single precision, truncated toward zero.
  static std::int32_t TargetPower(std::int32_t basePower, float multiplier);

 private:
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidLevelsDataProvider> _levels;
  std::shared_ptr<IRaidDifficultiesDataProvider> _difficulties;
  std::shared_ptr<IMobGenerationService> _generation;
  std::optional<MobData> _cached;
  std::int32_t _cachedStage = -1;
  std::int32_t _cachedDifficulty = -1;
};
