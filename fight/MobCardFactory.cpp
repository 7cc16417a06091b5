/*
 * Turns gang entries and a total power into enemy cards. Both gang builders feed
 * DistributeIterativePower, which asks the splitter for a level, rank and segment and charges the
 * calculator's power for that result against the total. In a mixed gang the bosses take a separate
 * route through BuildEnemyCard, which reads the rarity from the template. BuildMobData wraps
 * finished cards into a gang, and nothing is remembered between calls.
 */
#include "fight/MobCardFactory.h"

#include <utility>

MobCardFactory::MobCardFactory(std::shared_ptr<IDromakTemplatesProvider> templates,
                               std::shared_ptr<IMobPowerSplitter> splitter,
                               std::shared_ptr<IDromakPowerCalculator> powerCalculator)
    : _templates(std::move(templates)), _splitter(std::move(splitter)), _powerCalculator(std::move(powerCalculator)) {}

DromakCard MobCardFactory::EnemyCard(std::int32_t dromakId, const MobPowerSplit& split) {
  DromakCard card;
  card.ID = dromakId;
  card.level = split.Level;
  card.rank = split.Rank;
  card.rankSegment = split.RankSegment;
  card.isEnemy = true;
  return card;
}

// With an equal split of 100 over three members the first share is 33; if that card comes out at
// 30, the next share is 70 / 2 = 35. Empty entries skip the loop, so the division never sees a
// zero.
std::vector<DromakCard> MobCardFactory::DistributeIterativePower(const GangEntries& entries, std::int32_t totalPower,
                                                                 const AdjustPower& target) const {
  std::vector<DromakCard> cards;
  cards.reserve(entries.size());
  // 64 bits: a gang far above its total would otherwise run the remainder below INT32_MIN.
  std::int64_t remaining = totalPower;
  auto left = static_cast<std::int64_t>(entries.size());
  for (const auto& [id, rarity] : entries) {
    const auto share = static_cast<std::int32_t>(remaining / left);
    const MobPowerSplit split = _splitter->SplitPower(id, rarity, target(share, rarity));
    // The power reached is charged, not the share, so a member whose adjusted target lies above
    // its share leaves less for those after it.
    remaining -= _powerCalculator->CalculatePower(id, split.Level, split.Rank, split.RankSegment);
    --left;
    cards.push_back(EnemyCard(id, split));
  }
  return cards;
}

std::vector<DromakCard> MobCardFactory::BuildCardsWithEqualPower(const GangEntries& entries, std::int32_t totalPower) {
  return DistributeIterativePower(entries, totalPower, [](std::int32_t share, ERarity) { return share; });
}

std::vector<DromakCard> MobCardFactory::BuildCardsWithAdjustedPower(const GangEntries& entries, std::int32_t totalPower,
                                                                    const AdjustPower& adjustPower) {
  GangEntries others;
  for (const GangEntry& entry : entries)
    if (entry.second != ERarity::Boss) others.push_back(entry);
  // This also catches an empty list, so n below is at least 1.
  if (others.size() == entries.size()) return DistributeIterativePower(entries, totalPower, adjustPower);
  const auto n = static_cast<std::int64_t>(entries.size());
  // A total of 1000 for five members with one boss gives the others 1000 * 4 / 5 = 800 and the
  // boss a share of 200. The product is taken in 64 bits because it can pass INT32_MAX before the
  // division.
  const auto othersTotal = static_cast<std::int32_t>(static_cast<std::int64_t>(totalPower) *
                                                     static_cast<std::int64_t>(others.size()) / n);
  const std::vector<DromakCard> otherCards = DistributeIterativePower(others, othersTotal, adjustPower);
  const auto bossShare = static_cast<std::int32_t>(totalPower / n);
  std::vector<DromakCard> cards;
  std::size_t next = 0;
  for (const auto& [id, rarity] : entries) {
    // otherCards has one card per non-boss entry in the same order, so next walks it in step with
    // the entries.
    if (rarity != ERarity::Boss) {
      cards.push_back(otherCards[next++]);
    } else if (auto boss = BuildEnemyCard(id, adjustPower(bossShare, ERarity::Boss))) {
      // A boss without a template is left out: the result is then shorter than the entries and its
      // share goes to nobody.
      cards.push_back(std::move(*boss));
    }
  }
  return cards;
}

std::optional<DromakCard> MobCardFactory::BuildEnemyCard(std::int32_t dromakId, std::int32_t targetPower) {
  const auto dromak = _templates->FindAnyDromakTemplate(dromakId);
  if (!dromak) return std::nullopt;
  return EnemyCard(dromakId, _splitter->SplitPower(dromakId, dromak->Rarity, targetPower));
}

MobData MobCardFactory::BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) {
  // enemyName and enemyAvatarSkinId keep their empty defaults.
  MobData gang;
  gang.mobsters = std::move(mobsters);
  gang.type = type;
  gang.enemyNameKey = std::move(nameKey);
  return gang;
}
