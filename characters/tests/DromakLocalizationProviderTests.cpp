/*
 * Checks which localization key the provider looks up for a given text, using a table of terms and
 * a hero number that the tests set themselves. The fixture shares both fakes with the provider, so
 * a test can change a term or the hero between two calls and see whether the next call follows. A
 * key without a term comes back between # signs, which lets a test read the requested key from the
 * answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakLocalizationProvider.h"
#include "characters/IHeroDromakSource.h"
#include "engine/Event.h"
#include "tests/support/FakeLocalization.h"

namespace dromak_localization_provider_tests {

// The chosen hero character only.
class Hero final : public IHeroDromakSource {
 public:
  std::int32_t HeroCharacter() const override { return character; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { co_return nullptr; }
  void ReinitHeroToken() override {}

  std::int32_t character = -1;
  engine::Event<std::int32_t> changed;
};

class DromakLocalizationProviderTest : public ::testing::Test {
 protected:
  // Character 2 makes hero.name.2 the key expected for id -1. The member initializers have run
  // before this body, so hero already points to an object.
  DromakLocalizationProviderTest() { hero->character = 2; }
  // Every term reads as its key in brackets, so a test sees which key was looked up.
  void Term(const std::string& key) { terms->terms[DeviceLanguage::English][key] = "[" + key + "]"; }

  std::shared_ptr<FakeLocalization> terms = std::make_shared<FakeLocalization>();
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  // Has to stay below terms and hero: members are initialized in order of declaration, and the
  // provider is built from both.
  DromakLocalizationProvider names{terms, hero};
};

TEST_F(DromakLocalizationProviderTest, NamesFollowTheHeroBossAndCharacterKeys) {
  // 999 and 1000 lie on both sides of the boundary: 999 still reads a dromak key, 1000 already a
  // boss key. Id -1 stands for the hero and takes the number from the current character, here 2.
  terms->terms[DeviceLanguage::English] = {{"Characters/hero.name.2", "Vova"},
                                           {"Characters/boss.name.1003", "Big Boss"},
                                           {"Characters/boss.name.1000", "First Boss"},
                                           {"Characters/dromak.name.999", "Gosha"}};
  EXPECT_EQ(names.GetDromakNameLocalizedById(-1), "Vova");
  EXPECT_EQ(names.GetDromakNameLocalizedById(1003), "Big Boss");
  EXPECT_EQ(names.GetDromakNameLocalizedById(1000), "First Boss");
  EXPECT_EQ(names.GetDromakNameLocalizedById(999), "Gosha");
  EXPECT_EQ(names.GetDromakNameLocalizedById(5), "#Characters/dromak.name.5#");
  // The hero's name follows the current character on every call.
  hero->character = 0;
  terms->terms[DeviceLanguage::English]["Characters/hero.name.0"] = "Tolik";
  EXPECT_EQ(names.GetDromakNameLocalizedById(-1), "Tolik");
}

TEST_F(DromakLocalizationProviderTest, EveryTextReadsItsKeyAndNothingIsCached) {
  struct Case {
    std::string key;
    std::string text;
  };
  // Hero ids are accepted with either sign, so -2 and 2 both read hero.name.2. The boss method
  // puts its number into the key unchanged, and class names go in as lower case.
  const std::vector<Case> cases = {
      {"Main/hint.dromak_merge", names.HintDromakMergeLocalized()},
      {"Main/max", names.MaxLocalized()},
      {"Main/level_up", names.LevelUpLocalized()},
      {"Some/key", names.GetDromakNameLocalizedByKey("Some/key")},
      {"Other/key", names.GetName("Other/key")},
      {"Characters/dromak.desc.7", names.GetDromakDescriptionLocalizedById(7)},
      {"Characters/boss.name.3", names.GetBossNameLocalizedById(3)},
      {"Characters/hero.name.2", names.GetHeroNameLocalizedById(-2)},
      {"Characters/hero.name.2", names.GetHeroNameLocalizedById(2)},
      {"Characters/hero.desc.1", names.GetHeroDescLocalizedById(-1)},
      {"Characters/hero.desc.1", names.GetHeroDescLocalizedById(1)},
      {"Main/dromak.class.rat", names.GetDromakClassLocalized(EDromakClass::Rat)},
      {"Main/dromak.class.toughguy", names.GetDromakClassLocalized(EDromakClass::Toughguy)},
      {"Main/dromak.class.desc.fighter", names.GetDromakClassDescLocalized(EDromakClass::Fighter)},
  };
  // Read before any term exists: each text is the localization's answer for a missing key.
  for (const Case& c : cases) EXPECT_EQ(c.text, "#" + c.key + "#") << c.key;
  // The keys themselves are not localized.
  EXPECT_EQ(names.GetBossNameKey(1001), "Characters/boss.name.1001");
  // The key builder has no hero rule: a negative id keeps its sign in a dromak key, unlike id -1
  // in GetDromakNameLocalizedById.
  EXPECT_EQ(names.GetDromakNameKey(-3), "Characters/dromak.name.-3");

  // Terms added later show at once.
  Term("Main/max");
  EXPECT_EQ(names.MaxLocalized(), "[Main/max]");
  // Replacing a term that has already been read would expose a cache filled by the first read.
  terms->terms[DeviceLanguage::English]["Main/max"] = "MAX";
  EXPECT_EQ(names.MaxLocalized(), "MAX");
}

TEST_F(DromakLocalizationProviderTest, BotNameKeysTakeTheTrimmedLowerCaseModelAndItsNameCount) {
  struct Case {
    std::int32_t random;
    std::string model;
    std::string key;
  };
  // The number in the key is the random value modulo the name count of the model, 25 for women and
  // 50 for men: 37 % 25 = 12, 87 % 50 = 37, and 25 or 50 wraps to 0. A model that is blank after
  // trimming becomes men.
  const std::vector<Case> cases = {
      {37, " Women ", "Characters/women.bot.name.12"},
      {37, "", "Characters/men.bot.name.37"},
      {37, "  \t", "Characters/men.bot.name.37"},
      {87, "MEN", "Characters/men.bot.name.37"},
      {24, "women", "Characters/women.bot.name.24"},
      {25, "women", "Characters/women.bot.name.0"},
      // A model without a count entry keeps its name and takes the count of "men".
      {37, "kid", "Characters/kid.bot.name.37"},
      {50, "Kid", "Characters/kid.bot.name.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names.GetRandomBotNameKey(c.random, c.model), c.key) << c.random << " '" << c.model << "'";
}

}  // namespace dromak_localization_provider_tests
