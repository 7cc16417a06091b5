/*
 * Holds the shared steps of building a gang: reading the maximum power, reading a factor that
 * cannot drop to 0, and choosing the card that names the gang before the facade builds it.
 */
#include "fight/GangStrategyRules.h"

#include <fmt/format.h>

#include "characters/DromakManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace gang_strategy {

MaxPowerSource DefaultMaxPowerSource() {
  return [] { return DromakManager::GetMaxPlayerPower(); };
}

float PositiveFactors::Get(EMiscType key) {
  // A missing provider or key reads as 0 and so takes the same fallback as a bad value.
  const float value = _misc && _misc->HasValue(key) ? _misc->GetValue<float>(key) : 0.0f;
  if (value > 0) return value;
  if (_reported.insert(key).second)
    engine::Log::Error(fmt::format("[{0}] Misc value {1} is missing or not above 0 ({2}); 1 is used.", _owner,
                                   engine::Enum::ToString(key), value));
  return 1.0f;
}

std::string BotNameKey(IMobGenerationFacade& facade, const std::vector<DromakCard>& cards, std::string_view owner) {
  if (cards.empty()) {
    engine::Log::Error(fmt::format("[{0}] The gang has no characters; it is built without cards or name.", owner));
    return {};
  }
  const DromakCard* named = &cards.front();
  // The first match wins, not the highest: ids 12, 1003, 1001 give 1003.
  for (const DromakCard& card : cards)
    if (card.ID > 999) {
      named = &card;
      break;
    }
  return facade.GetRandomBotNameKey(named->ID);
}

MobData BotGang(IMobGenerationFacade& facade, std::vector<DromakCard> cards, EFightType type, std::string_view owner) {
  // Taken before the cards are moved into the call below, which leaves the vector unusable for
  // naming.
  std::string key = BotNameKey(facade, cards, owner);
  return facade.BuildMobData(std::move(cards), type, std::move(key));
}

}  // namespace gang_strategy
