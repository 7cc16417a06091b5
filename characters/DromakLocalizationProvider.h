/*
 * Declares the provider of character texts together with the key prefixes its rules are built on.
 * Callers use it through IDromakLocalizationProvider, while Interfaces and Inject tell the
 * container what it implements and which services it needs. Its two service pointers are its only
 * state.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "characters/IDromakLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

class ILocalization;
class IHeroDromakSource;

// The character texts by their key rules, read from the localization on every call (nothing cached, so a
// language change shows at once). The hero's character comes from the hero, which stands above the
// characters, through its source.
class DromakLocalizationProvider final : public IDromakLocalizationProvider, public IInitializable {
 public:
  // A constant ending in a dot is a prefix, completed by a number or a lowercase class name: class
  // Rat gives "Main/dromak.class.rat".
  static constexpr const char* DromakClassKey = "Main/dromak.class.";
  static constexpr const char* DromakClassDescKey = "Main/dromak.class.desc.";
  static constexpr const char* DromakNameKey = "Characters/dromak.name.";
  static constexpr const char* DromakDescKey = "Characters/dromak.desc.";
  static constexpr const char* BossNameKey = "Characters/boss.name.";
  static constexpr const char* HeroNameKey = "Characters/hero.name.";
  static constexpr const char* HeroDescKey = "Characters/hero.desc.";
  static constexpr const char* BotNameKeyPrefix = "Characters/";
  static constexpr const char* BotNameKeySuffix = ".bot.name.";
  // Must stay a key of BotNameCounts: the fallback lookup uses its entry without checking that it
  // was found.
  static constexpr const char* DefaultBotModelTypeName = "men";
  // This key and the two after it are complete and are looked up as they stand.
  static constexpr const char* HintDromakMergeKey = "Main/hint.dromak_merge";
  static constexpr const char* MaxKey = "Main/max";
  static constexpr const char* LevelUpKey = "Main/level_up";
  // The bot names of each model; a model without an entry uses the count of "men".
  static const std::map<std::string, std::int32_t, std::less<>>& BotNameCounts();

  using Interfaces = engine::di::Implements<IDromakLocalizationProvider, IInitializable>;
  using Inject = engine::di::Deps<ILocalization, IHeroDromakSource>;

  // Takes the services in the order Inject lists them. Either may be null, since each is tested
  // before use.
  DromakLocalizationProvider(std::shared_ptr<ILocalization> localizationProvider,
                             std::shared_ptr<IHeroDromakSource> heroStorage);

  // Empty because there is nothing to prepare: texts are read at the time of the call.
  void Initialize() override {}

  std::string HintDromakMergeLocalized() override;
  std::string MaxLocalized() override;
  std::string LevelUpLocalized() override;
  std::string GetDromakNameLocalizedByKey(const std::string& key) override;
  std::string GetDromakNameLocalizedById(std::int32_t id) override;
  std::string GetDromakDescriptionLocalizedById(std::int32_t id) override;
  std::string GetBossNameLocalizedById(std::int32_t id) override;
  std::string GetHeroNameLocalizedById(std::int32_t id) override;
  std::string GetHeroDescLocalizedById(std::int32_t id) override;
  std::string GetDromakClassLocalized(EDromakClass dromakClass) override;
  std::string GetDromakClassDescLocalized(EDromakClass dromakClass) override;
  // Returns a key, not a text; the same number and model always give the same key.
  std::string GetRandomBotNameKey(std::int32_t random, const std::string& modelTypeName) override;
  std::string GetName(const std::string& key) override;
  std::string GetBossNameKey(std::int32_t id) override;
  // Not part of the interface, so it is reachable only through this class.
  std::string GetDromakNameKey(std::int32_t id);

 private:
  std::string Localized(const std::string& key);

  std::shared_ptr<ILocalization> _localizationProvider;
  // Asked for the hero's character at each hero name lookup by id -1, so a changed hero shows
  // without any notification.
  std::shared_ptr<IHeroDromakSource> _heroStorage;
};
