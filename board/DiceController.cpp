/*
 * Produces the two die values of a roll. Roll first looks for a forced sum in the player
 * statistics and uses it up; a sum that dice can make goes to ForceDiceSum, which picks among the
 * pairs that add up to it, and otherwise two independent dice are thrown.
 */
#include "board/DiceController.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "core/IPlayerStatsStorage.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/random/Random.h"

namespace {

constexpr std::int32_t kMinSum = 2;
constexpr std::int32_t kMaxSum = 12;

}  // namespace

DiceController::DiceController(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
    : _playerStatsStorage(std::move(playerStatsStorage)) {}

std::pair<std::int32_t, std::int32_t> DiceController::Roll(bool sidesAreRandom) {
  const std::int32_t target =
      _playerStatsStorage ? _playerStatsStorage->GetStat(EPlayerStatInt::ForcedDiceValue) : 0;
  // A positive value can only have come from the storage, so the pointer needs no second check
  // below.
  if (target > 0) {
    _playerStatsStorage->SetStat(EPlayerStatInt::ForcedDiceValue, -1);
    if (target >= kMinSum && target <= kMaxSum) return ForceDiceSum(target, sidesAreRandom);
    engine::Log::Warning(fmt::format(
        "[DiceController] The forced dice sum {} is outside {} to {}: it is dropped and the dice are thrown.",
        target, kMinSum, kMaxSum));
  }
  // The upper bound is excluded, so each die shows 1 to 6.
  const std::int32_t a = engine::Random::Range(1, 7);
  const std::int32_t b = engine::Random::Range(1, 7);
  return {a, b};
}

std::pair<std::int32_t, std::int32_t> DiceController::ForceDiceSum(std::int32_t target, bool isRandom) {
  std::vector<std::pair<std::int32_t, std::int32_t>> candidates;
  for (std::int32_t a = 1; a <= 6; ++a) {
    // The first die fixes the second. A target of 4 leaves (1,3), (2,2) and (3,1); 1 or 13 leaves
    // none.
    const std::int32_t b = target - a;
    if (b >= 1 && b <= 6) candidates.emplace_back(a, b);
  }
  if (candidates.empty()) throw engine::ArgumentError("Invalid target sum");
  if (isRandom) {
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
  }
  // The first of the closest pairs in candidate order has the smaller a.
  auto best = candidates.front();
  // The strict comparison keeps the earlier pair on a tie: for 5, (2,3) replaces (1,4) and (3,2)
  // no longer replaces it. An even target ends in a double.
  for (const auto& candidate : candidates)
    if (std::abs(candidate.first - candidate.second) < std::abs(best.first - best.second)) best = candidate;
  return best;
}
