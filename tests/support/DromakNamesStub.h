/*
 * Builds predictable character texts straight from the arguments, with no string tables and no
 * state. Equal arguments give equal texts, and the prefixes keep kinds apart: id 7 reads "dromak
 * 7" as a name, "desc 7" as a description and "boss 7" for a boss.
 */
#pragma once

#include <cstdint>
#include <string>

#include "characters/IDromakLocalizationProvider.h"

namespace testing_support {

// Character texts that are their keys' shapes, for tests and benchmarks that only pass names through;
// override what a case looks at.
class DromakNamesStub : public IDromakLocalizationProvider {
 public:
  std::string HintDromakMergeLocalized() override { return "merge"; }
  std::string MaxLocalized() override { return "max"; }
  std::string LevelUpLocalized() override { return "level up"; }
  std::string GetDromakNameLocalizedByKey(const std::string& key) override { return key; }
  std::string GetDromakNameLocalizedById(std::int32_t id) override { return "dromak " + std::to_string(id); }
  std::string GetDromakDescriptionLocalizedById(std::int32_t id) override { return "desc " + std::to_string(id); }
  std::string GetBossNameLocalizedById(std::int32_t id) override { return "boss " + std::to_string(id); }
  std::string GetHeroNameLocalizedById(std::int32_t id) override { return "hero " + std::to_string(id); }
  std::string GetHeroDescLocalizedById(std::int32_t id) override { return "hero desc " + std::to_string(id); }
  // The number is the enumerator's underlying value, so reordering EDromakClass changes the text
  // that tests compare with.
  std::string GetDromakClassLocalized(EDromakClass c) override { return "class " + std::to_string(static_cast<int>(c)); }
  std::string GetDromakClassDescLocalized(EDromakClass c) override {
    return "class desc " + std::to_string(static_cast<int>(c));
  }
  // The caller's random number is used as it is, without a range check: 3 with model "orc" gives
  // "Characters/orc.bot.name.3".
  std::string GetRandomBotNameKey(std::int32_t random, const std::string& model) override {
    return "Characters/" + model + ".bot.name." + std::to_string(random);
  }
  std::string GetName(const std::string& key) override { return key; }
  std::string GetBossNameKey(std::int32_t id) override { return "Characters/boss.name." + std::to_string(id); }
};

}  // namespace testing_support
