/*
 * Builds opponents from a generated squad, a bot identity and a reward row. One path starts from a
 * difficulty and rolls a power from its factors; the other starts from a given power and finds the
 * difficulty that fits. Both share the record builder and give nothing when no squad can be
 * generated. A finished record can later be turned back into a squad for the fight.
 */
#include "features/liveops/pvp/PvpOpponentFactory.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "characters/DromakManager.h"
#include "core/MRandom.h"
#include "engine/Log.h"
#include "engine/collections/Guid.h"

PvpOpponentFactory::PvpOpponentFactory(std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes,
                                       std::shared_ptr<IMobGenerationService> mobGeneration,
                                       std::shared_ptr<IBotIdentityFactory> identities,
                                       std::shared_ptr<IDromaksStorage> roster)
    : _enemyTypes(std::move(enemyTypes)),
      _mobGeneration(std::move(mobGeneration)),
      _identities(std::move(identities)),
      _roster(std::move(roster)) {}

// The base of both directions: Create multiplies it by a factor, ResolveDifficulty divides by it.
// It is 0 without a roster, so Create then asks for a squad of power 0.
std::int32_t PvpOpponentFactory::TopPower() const {
  return _roster ? DromakManager::MaxPower(_roster->DromakCards()) : 0;
}

// Leaves RewardPoints to the callers, since they treat a missing reward row differently. The power
// here is the squad's own, which can differ from the power asked for.
PvpOpponent PvpOpponentFactory::MakeRecord(EPvpEnemyDifficulty difficulty, const MobData& squad,
                                           const std::vector<std::string>& nameExceptions,
                                           const std::vector<std::string>& avatarExceptions) const {
  PvpOpponent opponent;
  opponent.Id = engine::Guid::NewGuid().ToString("N");
  opponent.Difficulty = difficulty;
  opponent.NicknameKey = _identities->PickNicknameKey(&nameExceptions);
  opponent.AvatarSkinId = _identities->PickAvatarSkinId(&avatarExceptions);
  opponent.TeamPower = squad.power();
  opponent.TeamEdps = squad.eDPS();
  for (const DromakCard& card : squad.mobsters) opponent.MobsterIds.push_back(card.ID);
  return opponent;
}

std::optional<PvpOpponent> PvpOpponentFactory::Create(EPvpEnemyDifficulty difficulty,
                                                      const std::vector<std::string>& nameExceptions,
                                                      const std::vector<std::string>& avatarExceptions) {
  PvpEnemyTypeParams row;
  if (!_enemyTypes->TryGet(difficulty, row)) {
    engine::Log::Error(fmt::format("[{0}] No config for difficulty '{1}' in PvpEnemyTypes.", "PvpOpponentFactory",
                                   engine::Enum::ToString(difficulty)));
    return std::nullopt;
  }
  float low = row.MinPowerMod;
  float high = row.MaxPowerMod;
  if (low > high) {
    engine::Log::Error(fmt::format("[PvpOpponentFactory] Difficulty '{0}' has MinEnemyPowerMOD {1} above "
                                   "MaxEnemyPowerMOD {2}; the bounds are used swapped.",
                                   engine::Enum::ToString(difficulty), low, high));
    std::swap(low, high);
  }
  const float factor = MRandom::Range(low, high);
  const float target = factor * static_cast<float>(TopPower());
  // The fraction is cut off, not rounded: factor 0.9 with top power 1001 gives 900.9 and so a
  // target of 900.
  const auto targetPower = static_cast<std::int32_t>(std::trunc(target));
  const std::optional<MobData> squad = _mobGeneration->GenerateForPvp(targetPower);
  if (!squad) return std::nullopt;
  PvpOpponent opponent = MakeRecord(difficulty, *squad, nameExceptions, avatarExceptions);
  opponent.RewardPoints = row.Reward;
  return opponent;
}

std::optional<PvpOpponent> PvpOpponentFactory::CreateForPower(std::int32_t teamPower,
                                                              const std::vector<std::string>& nameExceptions,
                                                              const std::vector<std::string>& avatarExceptions) {
  const std::optional<MobData> squad = _mobGeneration->GenerateForPvp(teamPower);
  if (!squad) return std::nullopt;
  const EPvpEnemyDifficulty difficulty = ResolveDifficulty(teamPower);
  PvpOpponent opponent = MakeRecord(difficulty, *squad, nameExceptions, avatarExceptions);
  // Replaces the squad's own power with the requested one, the same value the difficulty was
  // judged by. TeamEdps still comes from the generated squad.
  opponent.TeamPower = teamPower;
  PvpEnemyTypeParams row;
  // A missing row costs only the reward here, while Create gives up without one because it needs
  // the row's factors.
  opponent.RewardPoints = _enemyTypes->TryGet(difficulty, row) ? row.Reward : 0;
  return opponent;
}

// Rebuilds the squad from the stored ids and TeamPower, so for CreateForPower records the
// requested power is what goes in.
std::optional<MobData> PvpOpponentFactory::BuildMobData(const PvpOpponent& opponent) {
  MobInfo info;
  info.type = EFightType::Pvp;
  info.mobsterIDs = opponent.MobsterIds;
  info.power = static_cast<float>(opponent.TeamPower);
  return _mobGeneration->GenerateForPvpFromInfo(info);
}

EPvpEnemyDifficulty PvpOpponentFactory::ResolveDifficulty(std::int32_t power) const {
  const std::int32_t top = TopPower();
  const float ratio = top >= 1 ? static_cast<float>(power) / static_cast<float>(top) : 1.0f;
  const PvpEnemyTypeParams* nearest = nullptr;
  float nearestDistance = 0;
  for (const PvpEnemyTypeParams& row : _enemyTypes->GetAll()) {
    // Both bounds count as inside, so a ratio on a bound shared by two rows goes to the earlier
    // one.
    if (row.MinPowerMod <= ratio && ratio <= row.MaxPowerMod) return row.Difficulty;
    // With rows 0.5 to 0.8 and 1.0 to 1.2, a ratio of 0.9 fits neither. The midpoints 0.65 and 1.1
    // lie 0.25 and 0.2 away, so the second row wins.
    const float distance = std::fabs((row.MinPowerMod + row.MaxPowerMod) / 2.0f - ratio);
    if (!nearest || distance < nearestDistance) {
      nearest = &row;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->Difficulty : EPvpEnemyDifficulty::Yellow;
}
