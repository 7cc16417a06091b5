#pragma once

#include <cstdint>
#include <string>

#include "characters/EDromakClass.h"

// Every localized character text, and the keys built from a character id, a class or a bot model. Each
// text is the current language's term of its key.
class IDromakLocalizationProvider {
 public:
  virtual ~IDromakLocalizationProvider() = default;
  virtual std::string HintDromakMergeLocalized() = 0;
  virtual std::string MaxLocalized() = 0;
  virtual std::string LevelUpLocalized() = 0;
  // The term of the key as given.
  virtual std::string GetDromakNameLocalizedByKey(const std::string& key) = 0;
  // "Characters/hero.name.<hero character>" for -1, "Characters/boss.name.<id>" above 999, else
  // "Characters/dromak.name.<id>".
  virtual std::string GetDromakNameLocalizedById(std::int32_t id) = 0;
  virtual std::string GetDromakDescriptionLocalizedById(std::int32_t id) = 0;
  virtual std::string GetBossNameLocalizedById(std::int32_t id) = 0;
  // By the absolute value of the id, so the hero's negative ids name the same hero.
  virtual std::string GetHeroNameLocalizedById(std::int32_t id) = 0;
  virtual std::string GetHeroDescLocalizedById(std::int32_t id) = 0;
  // By the class name in lower case ("Main/dromak.class.toughguy").
  virtual std::string GetDromakClassLocalized(EDromakClass dromakClass) = 0;
  virtual std::string GetDromakClassDescLocalized(EDromakClass dromakClass) = 0;
  // A key, not a text: "Characters/<model>.bot.name.<random mod the model's name count>"; the model is
  // "men" when none is given.
  virtual std::string GetRandomBotNameKey(std::int32_t random, const std::string& modelTypeName) = 0;
  // The term of the key as given.
  virtual std::string GetName(const std::string& key) = 0;
  // The key "Characters/boss.name.<id>", not localized.
  virtual std::string GetBossNameKey(std::int32_t id) = 0;
};
