/*
 * Builds the enemy gang for the current raid stage from the level's mobster ids and a power scaled
 * by difficulty. The result is cached with its stage and difficulty, so repeated calls return the
 * same gang until one of them changes or Dispose is called.
 */
#include "features/raids/EnemyDeckController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/IRaidLevelsDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "fight/IMobGenerationService.h"

namespace {
constexpr const char* kEnemyDeckTag = "EnemyDeckController";
}

EnemyDeckController::EnemyDeckController(std::shared_ptr<IRaidStorage> storage,
                                         std::shared_ptr<IRaidLevelsDataProvider> levels,
                                         std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                                         std::shared_ptr<IMobGenerationService> generation)
    : _storage(std::move(storage)),
      _levels(std::move(levels)),
      _difficulties(std::move(difficulties)),
      _generation(std::move(generation)) {}

// The cast drops the fraction: a base of 101 with multiplier 1.5 gives 151.5 and returns 151.
std::int32_t EnemyDeckController::TargetPower(std::int32_t basePower, float multiplier) {
  const float power = static_cast<float>(basePower) * multiplier;
  return static_cast<std::int32_t>(power);
}

// Returns no gang if the level is missing or lists no mobsters. Such failures are not cached, so
// the next call tries again.
std::optional<MobData> EnemyDeckController::CreateMobDataForCurrentStage() {
  const std::int32_t stage = _storage->CurrentStage();
  const std::int32_t difficulty = _storage->Difficulty();
  if (_cached && stage == _cachedStage && difficulty == _cachedDifficulty) return _cached;
  const std::string raidId = _storage->RaidId().value_or(std::string());
  RaidLevelData level;
  if (!_levels->TryGetLevel(raidId, stage, level)) {
    engine::Log::Error(fmt::format("[{0}] Failed to get level for raid {1}, stage {2}", kEnemyDeckTag, raidId, stage));
    return std::nullopt;
  }
  float multiplier = 1;
  if (!_difficulties->TryGetEnemyPowerMultiplier(difficulty, multiplier)) {
    engine::Log::Error(fmt::format("[{0}] Enemy power multiplier not found for difficulty {1}!", kEnemyDeckTag, difficulty));
    // An unknown difficulty is not fatal: the gang is built with the level's unscaled base power.
    multiplier = 1;
  }
  if (level.MobsterIDs.empty()) {
    engine::Log::Error(fmt::format("[{0}] Failed to parse MobsterIDs: {1}", kEnemyDeckTag, raidId));
    return std::nullopt;
  }
  _cached = _generation->GenerateForRaid(level.MobsterIDs, TargetPower(level.BasePower, multiplier));
  _cachedStage = stage;
  _cachedDifficulty = difficulty;
  return _cached;
}

// Empties the cache, so the next request generates a new gang.
void EnemyDeckController::Dispose() {
  _cached.reset();
  _cachedStage = -1;
  _cachedDifficulty = -1;
}
