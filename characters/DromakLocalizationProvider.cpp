/*
 * Turns character ids, classes and model names into localization keys and reads the text for them.
 * Nearly every text method builds its key from a fixed prefix and passes it to Localized, the one
 * place that touches the localization service. The methods ending in Key return the bare key
 * instead, for the caller to resolve later, for example through GetName.
 */
#include "characters/DromakLocalizationProvider.h"

#include <cstdlib>

#include "characters/IHeroDromakSource.h"
#include "core/ILocalization.h"
#include "engine/Enum.h"
#include "engine/text/Text.h"

namespace {

// The absolute value in 64 bits, so the lowest id does not overflow.
std::string AbsoluteId(std::int32_t id) { return std::to_string(std::llabs(static_cast<long long>(id))); }

}  // namespace

// Built once on the first call and shared after that. The transparent comparator lets find take
// the plain character constant of the default name without making a string.
const std::map<std::string, std::int32_t, std::less<>>& DromakLocalizationProvider::BotNameCounts() {
  static const std::map<std::string, std::int32_t, std::less<>> counts{{"men", 50}, {"women", 25}};
  return counts;
}

DromakLocalizationProvider::DromakLocalizationProvider(std::shared_ptr<ILocalization> localizationProvider,
                                                       std::shared_ptr<IHeroDromakSource> heroStorage)
    : _localizationProvider(std::move(localizationProvider)), _heroStorage(std::move(heroStorage)) {}

std::string DromakLocalizationProvider::Localized(const std::string& key) {
  // Without a localization service the key itself is returned, so the caller still gets a
  // non-empty text.
  return _localizationProvider ? _localizationProvider->Get(key) : key;
}

std::string DromakLocalizationProvider::HintDromakMergeLocalized() { return Localized(HintDromakMergeKey); }
std::string DromakLocalizationProvider::MaxLocalized() { return Localized(MaxKey); }
std::string DromakLocalizationProvider::LevelUpLocalized() { return Localized(LevelUpKey); }

std::string DromakLocalizationProvider::GetDromakNameLocalizedByKey(const std::string& key) { return Localized(key); }

std::string DromakLocalizationProvider::GetDromakNameLocalizedById(std::int32_t id) {
  // Only -1 means the hero here, and the number in the key is the hero's current character, not
  // the id: character 2 gives "Characters/hero.name.2".
  if (id == -1)
    return Localized(HeroNameKey + std::to_string(_heroStorage ? _heroStorage->HeroCharacter() : -1));
  // Ids from 1000 up are named as bosses: 1000 reads "Characters/boss.name.1000", while 999 still
  // reads "Characters/dromak.name.999".
  if (id > 999) return Localized(BossNameKey + std::to_string(id));
  return Localized(GetDromakNameKey(id));
}

std::string DromakLocalizationProvider::GetDromakDescriptionLocalizedById(std::int32_t id) {
  return Localized(DromakDescKey + std::to_string(id));
}

std::string DromakLocalizationProvider::GetBossNameLocalizedById(std::int32_t id) {
  return Localized(GetBossNameKey(id));
}

std::string DromakLocalizationProvider::GetHeroNameLocalizedById(std::int32_t id) {
  // The sign is dropped, so -3 and 3 share the key "Characters/hero.name.3".
  return Localized(HeroNameKey + AbsoluteId(id));
}

std::string DromakLocalizationProvider::GetHeroDescLocalizedById(std::int32_t id) {
  return Localized(HeroDescKey + AbsoluteId(id));
}

std::string DromakLocalizationProvider::GetDromakClassLocalized(EDromakClass dromakClass) {
  return Localized(DromakClassKey + engine::Enum::ToLowerString(dromakClass));
}

std::string DromakLocalizationProvider::GetDromakClassDescLocalized(EDromakClass dromakClass) {
  return Localized(DromakClassDescKey + engine::Enum::ToLowerString(dromakClass));
}

std::string DromakLocalizationProvider::GetRandomBotNameKey(std::int32_t random, const std::string& modelTypeName) {
  // Trimmed and lowercased to match the table's keys; a blank model becomes the default one.
  const std::string name = engine::text::IsNullOrWhiteSpace(modelTypeName)
                               ? std::string(DefaultBotModelTypeName)
                               : engine::text::ToLowerInvariant(engine::text::Trim(modelTypeName));
  const auto& counts = BotNameCounts();
  auto found = counts.find(name);
  // Only the count falls back; the key keeps the model's own name. Model "Women" with 60 gives 60
  // % 25 = 10, so "Characters/women.bot.name.10".
  if (found == counts.end()) found = counts.find(DefaultBotModelTypeName);
  // The remainder keeps the sign of the random number, as integer division does.
  const std::int32_t index = random % found->second;
  return BotNameKeyPrefix + name + BotNameKeySuffix + std::to_string(index);
}

std::string DromakLocalizationProvider::GetName(const std::string& key) { return Localized(key); }

std::string DromakLocalizationProvider::GetBossNameKey(std::int32_t id) { return BossNameKey + std::to_string(id); }

std::string DromakLocalizationProvider::GetDromakNameKey(std::int32_t id) { return DromakNameKey + std::to_string(id); }
