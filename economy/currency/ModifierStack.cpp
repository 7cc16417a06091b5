/*
 * Keeps multiplicative modifiers in stacks found by key, and turns configuration text into such
 * keys. A look-up scans the registry for a stack whose key covers the requested one, and creates
 * and registers a stack when there is none, so adding a modifier and asking for one take the same
 * path. The registry is a single static list, and its order settles ties between equally good
 * stacks. Since a broad key also serves narrower requests, a modifier may land in a stack that
 * affects more goods than its own key names.
 */
#include "economy/currency/ModifierStack.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

// Matches by pointer and erases one entry, keeping the order of the rest; an absent modifier
// changes nothing.
void ModifierStack::RemoveModifier(const std::shared_ptr<Modifier>& modifier) {
  const auto found = std::find(stack.begin(), stack.end(), modifier);
  if (found != stack.end()) stack.erase(found);
}

bool ModifierStack::HasModifier(const std::shared_ptr<Modifier>& modifier) const {
  return std::find(stack.begin(), stack.end(), modifier) != stack.end();
}

float ModifierStack::GetValue() const {
  // Starting from 1 makes an empty stack neutral: a price multiplied by it stays as it is. Factors
  // of 1.5 and 2 give 3.
  float value = 1.0f;
  for (const auto& modifier : stack) value *= modifier->value;
  return value;
}

std::string ModifierStack::ToString() const {
  return engine::text::Format(engine::CultureInfo::Current(), "Info: {0} Value: {1} Count: {2}",
                              info ? info->ToString() : std::string(), GetValue(),
                              static_cast<std::int32_t>(stack.size()));
}

std::vector<std::shared_ptr<ModifierStack>>& ModifierStacksManager::modifierStacks() {
  // Built on the first call and returned by reference, so a stack pushed by one caller is seen by
  // the next.
  static std::vector<std::shared_ptr<ModifierStack>> stacks;
  return stacks;
}

namespace {

// InfoIncludes with both goods keys already cast: the directions first, as they reject most stacks.
bool GoodsInclude(const MSI_GoodsPrice& held, const MSI_GoodsPrice& wanted) {
  const auto heldBits = static_cast<std::int32_t>(held.transaction);
  const auto wantedBits = static_cast<std::int32_t>(wanted.transaction);
  // Rejects when a wanted direction is not held. Held 3 (both) and wanted 2 (Sell) leave 2 & ~3 =
  // 0, which passes; held 1 (Buy) leaves 2 & ~1 = 2, which fails.
  if ((wantedBits & ~heldBits) != 0) return false;
  return MSI_GoodsPrice::IdsInclude(held.goodsID, wanted.goodsID);
}

}  // namespace

bool ModifierStacksManager::InfoIncludes(const ModifierStackInfoData& existing,
                                         const ModifierStackInfoData& requested) {
  if (existing.type() != requested.type()) return false;
  const auto* held = dynamic_cast<const MSI_GoodsPrice*>(&existing);
  const auto* wanted = dynamic_cast<const MSI_GoodsPrice*>(&requested);
  if (held && wanted) return GoodsInclude(*held, *wanted);
  return existing.Equals(&requested);
}

std::shared_ptr<ModifierStack> ModifierStacksManager::GetModifierStack(
    std::shared_ptr<const ModifierStackInfoData> info) {
  auto& stacks = modifierStacks();
  // The key is dereferenced at once, so callers must pass a non-null one.
  const EModifierStackType type = info->type();
  const auto* wantedGoods = dynamic_cast<const MSI_GoodsPrice*>(info.get());
  // The goods key class is final, so comparing the dynamic type is a cast that walks no hierarchy.
  const auto goodsKey = [](const ModifierStackInfoData& key) -> const MSI_GoodsPrice* {
    return typeid(key) == typeid(MSI_GoodsPrice) ? static_cast<const MSI_GoodsPrice*>(&key) : nullptr;
  };
  // The first of the longest ids, as a stable sort by length would put first.
  const std::shared_ptr<ModifierStack>* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& stack : stacks) {
    const ModifierStackInfoData& key = *stack->info;
    if (key.type() != type) continue;
    const auto* heldGoods = wantedGoods ? goodsKey(key) : nullptr;
    if (heldGoods) {
      if (!GoodsInclude(*heldGoods, *wantedGoods)) continue;
    } else if (!key.Equals(info.get())) {
      continue;
    }
    // Counts the characters of the joined id text. With stacks for "G1" (2) and "G1,G2" (5) in the
    // same direction, a request for "G1" gets the second.
    const std::size_t length = heldGoods ? heldGoods->goodsID.size() : 0;
    // The test for no best yet is needed because other kinds have length 0, which never exceeds
    // the initial 0. The strict comparison keeps the earlier stack on a tie.
    if (!best || length > bestLength) {
      best = &stack;
      bestLength = length;
    }
  }
  // `best` points into the registry's vector, so it must be used before the push_back below, which
  // may move the elements.
  if (best) return *best;
  auto created = std::make_shared<ModifierStack>(std::move(info));
  stacks.push_back(created);
  return created;
}

void ModifierStacksManager::AddModifier(std::shared_ptr<const ModifierStackInfoData> info,
                                        std::shared_ptr<Modifier> modifier) {
  const auto stack = GetModifierStack(std::move(info));
  if (!stack->HasModifier(modifier)) stack->AddModifier(std::move(modifier));
}

bool ModifierStacksManager::HasModifier(std::shared_ptr<const ModifierStackInfoData> info,
                                        const std::shared_ptr<Modifier>& modifier) {
  return GetModifierStack(std::move(info))->HasModifier(modifier);
}

std::shared_ptr<ModifierStackInfoData> ModifierExtensions::ParseToModiferStackInfo(
    std::string_view modifierTypeString) {
  EModifierStackType type{};
  if (engine::Enum::TryParse(modifierTypeString, type)) {
    switch (type) {
      case EModifierStackType::TileUpgradeCost:
        return std::make_shared<MSI_TileUpgradeCost>();
      case EModifierStackType::FeeIncome:
        return std::make_shared<MSI_FeeIncome>();
      case EModifierStackType::GoodsPrice:
        return std::make_shared<MSI_GoodsPrice>();
      case EModifierStackType::ExpGain:
        return std::make_shared<MSI_ExpGain>();
      case EModifierStackType::AttackIncome:
        return std::make_shared<MSI_AttackIncome>();
      // Reached by None, which parses as a type but has no key class.
      default:
        engine::Log::Error(std::string(modifierTypeString) + " : " + engine::Enum::ToString(type) +
                           " can not be parsed into MSI_Modifier");
        return nullptr;
    }
  }
  // Text such as "GoodsPrice:Sell:G1" is no type name, so it arrives here.
  return ToGoodsStackInfo(modifierTypeString);
}

std::shared_ptr<MSI_GoodsPrice> ModifierExtensions::ToGoodsStackInfo(std::string_view stringInfo) {
  std::vector<std::string_view> parts;
  std::string_view rest = stringInfo;
  while (true) {
    const std::size_t colon = rest.find(':');
    // When no colon is left, npos makes substr take the whole remainder, so the last part is kept
    // and empty text still yields one part.
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  if (parts.size() < 3) {
    engine::Log::Error(std::string(stringInfo) + " have not enough data for parse into MSI_GoodsPrice");
    return nullptr;
  }
  return std::make_shared<MSI_GoodsPrice>(engine::Enum::Parse<ETransactionType>(parts[1]),
                                          std::string(parts[2]));
}
