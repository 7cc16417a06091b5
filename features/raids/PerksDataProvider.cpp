/*
 * Filters the buff list by the stack limit and draws perk offers from what remains.
 * InitializeConfig must run first, because the limit and rarity weights come from it. An offer
 * groups the available perks by rarity, draws a start rarity by weight, then takes perks out of
 * the groups one by one. If too few can be picked, the picks repeat until the requested count is
 * met.
 */
#include "features/raids/PerksDataProvider.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/random/Random.h"

PerksDataProvider::PerksDataProvider(std::shared_ptr<IRaidMainDataProvider> mainData,
                                     std::shared_ptr<IRaidBuffsDataProvider> buffs)
    : _mainDataProvider(std::move(mainData)), _buffsDataProvider(std::move(buffs)) {}

void PerksDataProvider::InitializeConfig() {
  _mainData = _mainDataProvider->Data();
  _rarityWeights.clear();
  if (!_mainData) return;
  _rarityWeights[EPerkRarity::Common] = _mainData->BuffCommonWeight();
  _rarityWeights[EPerkRarity::Rare] = _mainData->BuffRareWeight();
  _rarityWeights[EPerkRarity::Epic] = _mainData->BuffEpicWeight();
  _rarityWeights[EPerkRarity::Legendary] = _mainData->BuffLegendaryWeight();
}

// With a limit of 0, a held perk already counts as full, while perks not held are still offered.
std::int32_t PerksDataProvider::MaxPerksStack() const { return _mainData ? _mainData->BuffMaxStuck() : 0; }

std::vector<RaidPerkData> PerksDataProvider::GetAvailablePerks(const std::vector<PerkStack>& held) const {
  const std::int32_t limit = MaxPerksStack();
  std::vector<RaidPerkData> available;
  for (const RaidPerkData& perk : _buffsDataProvider->GetAllBuffs()) {
    const bool atLimit = std::any_of(held.begin(), held.end(), [&](const PerkStack& stack) {
      return stack.Type == perk.Type && stack.Rarity == perk.Rarity && stack.StackCount >= limit;
    });
    if (!atLimit) available.push_back(perk);
  }
  return available;
}

// At the first rarity of `order` whose list holds a perk meeting the condition, takes one of those at
// random out of the list.
template <class Condition>
bool PerksDataProvider::TryPick(const std::vector<EPerkRarity>& order, Condition condition, PerkStack& pick) {
  for (EPerkRarity rarity : order) {
    const auto it = _perksByRarity.find(rarity);
    if (it == _perksByRarity.end()) continue;
    // Positions are gathered first so that the random draw is even among the perks that meet the
    // condition.
    std::vector<std::size_t> meeting;
    for (std::size_t i = 0; i < it->second.size(); ++i)
      if (condition(it->second[i])) meeting.push_back(i);
    if (meeting.empty()) continue;
    const std::size_t chosen = meeting[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(meeting.size())))];
    const RaidPerkData perk = it->second[chosen];
    // Taking the perk out of its list keeps a later pick of the same offer from drawing it again.
    it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(chosen));
    pick = PerkStack(perk.Type, perk.Rarity, 1);
    return true;
  }
  return false;
}

bool PerksDataProvider::TryGetSelectablePerks(const std::vector<PerkStack>& held, std::vector<PerkStack>& offer,
                                              std::int32_t count) {
  offer.clear();
  _perksByRarity.clear();
  std::vector<EPerkRarity> listOrder;
  for (const RaidPerkData& perk : GetAvailablePerks(held)) {
    auto& list = _perksByRarity[perk.Rarity];
    // An empty list means the rarity is new, so rarities without an available perk never enter the
    // weighted draw.
    if (list.empty()) listOrder.push_back(perk.Rarity);
    list.push_back(perk);
  }
  if (listOrder.empty()) return false;

  _rarityPool.Clear();
  for (EPerkRarity rarity : listOrder) {
    const auto weight = _rarityWeights.find(rarity);
    _rarityPool.AddItem(rarity, static_cast<float>(weight == _rarityWeights.end() ? 0 : weight->second));
  }
  EPerkRarity start{};
  if (!_rarityPool.TryTake(start)) return false;

  // The start rarity, the ones below it downward, then the ones above it upward.
  std::vector<EPerkRarity> order{start};
  // _allRarities runs downward, so this pass adds the lower rarities from the nearest down and the
  // reverse pass adds the higher ones upward. A start of Epic gives Epic, Rare, Common, Legendary.
  for (EPerkRarity rarity : _allRarities)
    if (rarity < start) order.push_back(rarity);
  for (auto it = _allRarities.rbegin(); it != _allRarities.rend(); ++it)
    if (*it > start) order.push_back(*it);

  std::set<EPerkType> pickedTypes;
  EPerkRarity firstRarity{};
  for (std::int32_t i = 0; i < count; ++i) {
    PerkStack pick;
    bool picked;
    if (i == 0) {
      picked = TryPick(order, [](const RaidPerkData&) { return true; }, pick);
    } else {
      // A new type is preferred in all rarities. Only when none is left may a type repeat, and
      // then not in the first pick's rarity.
      picked = TryPick(order, [&](const RaidPerkData& perk) { return !pickedTypes.contains(perk.Type); }, pick) ||
               TryPick(order, [&](const RaidPerkData& perk) { return perk.Rarity != firstRarity; }, pick);
    }
    if (!picked) break;
    if (i == 0) firstRarity = pick.Rarity;
    pickedTypes.insert(pick.Type);
    offer.push_back(pick);
  }
  // The number of real picks is fixed before the list grows: picks A and B with a count of 3 give
  // A, B, A. With no picks the loop is skipped, which also avoids a modulo by zero.
  const std::size_t picks = offer.size();
  for (std::size_t i = 0; picks > 0 && offer.size() < static_cast<std::size_t>(count); ++i)
    offer.push_back(offer[i % picks]);
  return !offer.empty();
}
