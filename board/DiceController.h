#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "board/IDiceController.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Deps.h"

// Draws the two die values of a roll, or splits the forced sum the player statistics hold for the next
// roll (the tutorial's push roll and the developer dice command store it).
class DiceController final : public IDiceController {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IDiceController>;

  explicit DiceController(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage);

  // A stored forced sum is used once: the statistic becomes -1 before it is split. A stored sum that no
  // pair of dice makes is dropped with a warning and a random pair is thrown instead, so a roll that has
  // already spent its energy always lands.
  std::pair<std::int32_t, std::int32_t> Roll(bool sidesAreRandom) override;

  // A pair with the sum `target`: a uniformly chosen one when `isRandom`, else the closest pair, the
  // smaller die first. Raises ArgumentError "Invalid target sum" for a target below 2 or above 12.
  static std::pair<std::int32_t, std::int32_t> ForceDiceSum(std::int32_t target, bool isRandom);

 private:
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
};
