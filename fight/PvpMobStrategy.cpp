/*
 * Builds a PvP opponent either from a random draw or from a saved lineup. Both paths produce a
 * list of gang entries and meet in Build, which has the facade make equal-power cards, pick a bot
 * name and assemble the gang. The random path first collects available templates into
 * class-and-rarity groups, then draws from them until the team is full. Either path logs an error
 * and returns nullopt when it has no team to offer.
 */
#include "fight/PvpMobStrategy.h"

#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/MRandom.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

struct PvpPoolGroup {
  EDromakClass dromakClass;
  ERarity rarity;
  std::vector<std::shared_ptr<const DromakInfoData>> templates;
};

std::string Joined(const std::vector<std::string>& items, const char* none) {
  if (items.empty()) return none;
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out;
}

}  // namespace

PvpMobStrategy::PvpMobStrategy(std::shared_ptr<IMobGenerationFacade> facade,
                               std::shared_ptr<IDromakTemplatesProvider> templates)
    : _facade(std::move(facade)), _templates(std::move(templates)) {}

std::optional<GangEntries> PvpMobStrategy::TrySelectDromaks() const {
  std::vector<PvpPoolGroup> pool;
  std::vector<std::string> empty;
  std::set<std::int32_t> distinct;
  for (const EDromakClass dromakClass : AllowedClasses) {
    for (const ERarity rarity : AllowedRarities) {
      PvpPoolGroup group{dromakClass, rarity, {}};
      // Keeps a template listed twice in one group from getting a double chance in the draw.
      std::set<std::int32_t> seen;
      if (const auto available = _templates->GetAvailableDromaks(rarity, dromakClass, true))
        for (const auto& dromak : *available)
          if (dromak && seen.insert(dromak->dromakID).second) group.templates.push_back(dromak);
      // Empty groups stay out of the pool and are remembered only for the error text.
      if (group.templates.empty()) {
        empty.push_back(fmt::format("{0} {1}", engine::Enum::ToString(rarity), engine::Enum::ToString(dromakClass)));
        continue;
      }
      // Counts ids across groups, so a template present in two groups counts once. Summing the
      // group sizes could let a pool through that cannot fill a team.
      distinct.insert(seen.begin(), seen.end());
      pool.push_back(std::move(group));
    }
  }
  // This check is what lets the draw loop below finish: with at least five distinct ids, some
  // group still has a free one until the team is full.
  if (distinct.size() < TeamSize) {
    std::vector<std::string> available;
    for (const PvpPoolGroup& group : pool)
      available.push_back(fmt::format("{0} {1}={2}", engine::Enum::ToString(group.rarity),
                                      engine::Enum::ToString(group.dromakClass), group.templates.size()));
    engine::Log::Error(fmt::format("[{0}] Cannot build a PVP team: need {1} distinct enemies, pool has {2}. ",
                                   "PvpMobStrategy", TeamSize, distinct.size()) +
                       "Empty class/rarity combos: " + Joined(empty, "none") + ". Available: " +
                       Joined(available, "nothing") + ". Fix the Enemies sheet or the downloaded dromak bundles.");
    return std::nullopt;
  }
  GangEntries team;
  std::set<std::int32_t> taken;
  while (team.size() < TeamSize) {
    // Every remaining group has the same chance whatever its size: with one group of 2 and one of
    // 40, a card in the first is drawn with chance 1/4, a card in the second with 1/80.
    const auto key = static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(pool.size())));
    std::vector<std::shared_ptr<const DromakInfoData>> left;
    for (const auto& dromak : pool[key].templates)
      if (!taken.contains(dromak->dromakID)) left.push_back(dromak);
    // A group whose templates are all taken is removed and the draw repeated, without adding a
    // member. The size passed to the next group draw shrinks with it.
    if (left.empty()) {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(key));
      continue;
    }
    const auto& chosen = left[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(left.size())))];
    taken.insert(chosen->dromakID);
    team.emplace_back(chosen->dromakID, chosen->Rarity);
  }
  return team;
}

MobData PvpMobStrategy::Build(const GangEntries& entries, std::int32_t power) {
  std::vector<DromakCard> cards = _facade->BuildCardsWithEqualPower(entries, power);
  // The name key is based on the first card, so it must be fetched before the cards are moved into
  // BuildMobData. An empty card list gets an empty key.
  std::string key = cards.empty() ? std::string() : _facade->GetRandomBotNameKey(cards.front().ID);
  return _facade->BuildMobData(std::move(cards), EFightType::Pvp, std::move(key));
}

std::optional<MobData> PvpMobStrategy::Generate(std::int32_t targetPower) {
  const auto entries = TrySelectDromaks();
  if (!entries) return std::nullopt;
  return Build(*entries, targetPower);
}

// Keeps the saved lineup instead of drawing a new one; only the cards and the bot name are built
// again.
std::optional<MobData> PvpMobStrategy::GenerateFromInfo(const MobInfo& savedInfo) {
  const GangEntries entries = _facade->ResolveDromaks(savedInfo);
  if (entries.empty()) {
    engine::Log::Error("[PvpMobStrategy] Saved PVP opponent has no resolvable dromaks, fight is skipped.");
    return std::nullopt;
  }
  // The saved power is a float and loses its fraction here: 1234.7 becomes 1234.
  return Build(entries, static_cast<std::int32_t>(savedInfo.power));
}
