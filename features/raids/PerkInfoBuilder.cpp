/*
 * Turns perk stacks into localized display entries by joining each stack with its buff data row.
 */
#include "features/raids/PerkInfoBuilder.h"

#include <utility>

#include "engine/numeric/Math.h"

PerkInfoBuilder::PerkInfoBuilder(std::shared_ptr<ILocalization> localization,
                                 std::shared_ptr<IRaidBuffsDataProvider> buffs)
    : _localization(std::move(localization)), _buffs(std::move(buffs)) {}

std::string PerkInfoBuilder::PercentText(float bonusAmount, std::int32_t stackCount) {
  const float value = bonusAmount * static_cast<float>(stackCount);
  const float percent = value * 100.0f;
  // Exact halves go to the even neighbour: a bonus of 0.125 with one stack gives 12.5 and reads
  // "+12%", while three stacks give 37.5 and read "+38%".
  const auto rounded = static_cast<long long>(engine::Math::Round(percent, engine::MidpointRounding::ToEven));
  return "+" + std::to_string(rounded) + "%";
}

std::vector<PerkInfo> PerkInfoBuilder::Create(const std::vector<PerkStack>& perks) const {
  std::vector<PerkInfo> infos;
  for (const PerkStack& stack : perks) {
    RaidPerkData perk;
    // A stack without a buff row is left out silently, so the result can be shorter than the
    // input; the remaining entries keep the input order.
    if (!_buffs->TryGetPerkData(stack.Type, stack.Rarity, perk)) continue;
    const std::string percent = PercentText(perk.BonusAmount, stack.StackCount);
    // Only "{0}" is replaced, so a translated text with other braces shows as written.
    const auto text = [&](const std::string& key) {
      return _localization->GetAndReplace("Raids/" + key, "{0}", percent);
    };
    infos.push_back(PerkInfo{stack.Type, stack.Rarity, stack.StackCount, text(perk.TitleLocKey),
                             text(perk.ShortDescLocKey), text(perk.DescLocKey)});
  }
  return infos;
}
