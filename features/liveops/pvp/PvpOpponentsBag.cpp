/*
 * Deals out difficulties from a stored bag without putting them back. Each operation works on a
 * copy and writes the whole bag to the storage. An empty stored bag means a refill is due, which
 * happens at the next draw or take.
 */
#include "features/liveops/pvp/PvpOpponentsBag.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/MRandom.h"
#include "engine/Log.h"

PvpOpponentsBag::PvpOpponentsBag(std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes,
                                 std::shared_ptr<IPvpAttackStorage> storage)
    : _enemyTypes(std::move(enemyTypes)), _storage(std::move(storage)) {}

std::vector<EPvpEnemyDifficulty> PvpOpponentsBag::BuildFull() const {
  std::vector<EPvpEnemyDifficulty> full;
  // Rows with a zero or negative BagCount add nothing.
  for (const PvpEnemyTypeParams& row : _enemyTypes->GetAll())
    for (std::int32_t i = 0; i < row.BagCount; ++i) full.push_back(row.Difficulty);
  if (full.empty())
    engine::Log::Error("[PvpOpponentsBag] PvpEnemyTypes has no entries with BagCount > 0, opponents bag stays empty.");
  return full;
}

std::vector<EPvpEnemyDifficulty> PvpOpponentsBag::WorkingCopy() {
  std::vector<EPvpEnemyDifficulty> bag(_storage->GetBag());
  if (!bag.empty()) return bag;
  bag = BuildFull();
  // The refill is saved before anything is drawn from it.
  _storage->SetBag(bag);
  return bag;
}

std::optional<EPvpEnemyDifficulty> PvpOpponentsBag::DrawRandom() {
  std::vector<EPvpEnemyDifficulty> bag = WorkingCopy();
  if (bag.empty()) return std::nullopt;
  // The upper bound must be exclusive: three entries need an index from 0 to 2. Repeated entries
  // give a difficulty more places to be hit.
  const auto index = static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(bag.size())));
  const EPvpEnemyDifficulty drawn = bag[index];
  bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
  _storage->SetBag(bag);
  return drawn;
}

void PvpOpponentsBag::Take(EPvpEnemyDifficulty difficulty) {
  std::vector<EPvpEnemyDifficulty> bag = WorkingCopy();
  auto found = std::find(bag.begin(), bag.end(), difficulty);
  if (found == bag.end()) {
    // The rest of the old bag is given up for a full one.
    bag = BuildFull();
    found = std::find(bag.begin(), bag.end(), difficulty);
    if (found == bag.end()) {
      engine::Log::Error(fmt::format("[{0}] Difficulty '{1}' has BagCount 0 in PvpEnemyTypes, cannot be drawn.",
                                     "PvpOpponentsBag", engine::Enum::ToString(difficulty)));
      _storage->SetBag(bag);
      return;
    }
  }
  // Removes one copy only; other entries of the same difficulty stay.
  bag.erase(found);
  _storage->SetBag(bag);
}

void PvpOpponentsBag::Refill() { _storage->SetBag(BuildFull()); }
