/*
 * Checks the fight's localized texts from two ends: which key each provider method reads, and
 * whether the shipped English and Russian term files hold those keys. The first tests run the
 * provider over a fake localization that echoes the key or gives terms set by the test; the last
 * one reads the JSON files from the source tree and does not use the provider. A key renamed in
 * the provider therefore has to change in the expected pairs, in the list of shipped keys and in
 * both language files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "fight/FightLocalizationProvider.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/SourceTree.h"

namespace fight_texts_tests {

// Every text is its key wrapped by the fake, so a text names the key it was read from.
struct Texts {
  // The localization must stay declared above the provider: members are initialized in declaration
  // order, and the provider is built from this pointer.
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  FightLocalizationProvider provider{localization};
};

TEST(FightLocalizationProviderTest, EveryTextReadsItsKey) {
  Texts texts;
  auto& p = texts.provider;
  // Each row pairs a deferred read with its key. Ability names go in lower case, so HealTarget
  // reads healtarget, and the enum value 7, which has no name, ends its key with the number.
  const std::vector<std::pair<std::function<std::string()>, std::string>> cases = {
      {[&] { return p.NewAreaMessageLocalized(); }, "Main/new_area.message"},
      {[&] { return p.BossfightTitleLocalized(); }, "Main/bossfight.title"},
      {[&] { return p.NoExpLocalized(); }, "Main/max"},
      {[&] { return p.BossfightMessageLocalized(); }, "Main/bossfight.message"},
      {[&] { return p.OkLocalized(); }, "Main/ok"},
      {[&] { return p.CancelLocalized(); }, "Main/cancel"},
      {[&] { return p.AttackLocalized(); }, "Main/attack"},
      {[&] { return p.TransitionFightWinLocalized(); }, "Main/transition.fight.win"},
      {[&] { return p.TransitionFightLoseLocalized(); }, "Main/transition.fight.lose"},
      {[&] { return p.BattleFleeKeyLocalized(); }, "Main/transition.fight.flee"},
      {[&] { return p.TransitionFightStartLocalized(); }, "Main/transition.fight.start"},
      {[&] { return p.LevelShortLocalized(); }, "Main/level_short"},
      {[&] { return p.ArmorLocalized(); }, "Main/armor"},
      {[&] { return p.AttackDescLocalized(); }, "Main/attack.desc"},
      {[&] { return p.GetAreaNameLocalized(0); }, "Maps_name/area.name.0"},
      {[&] { return p.GetAreaNameLocalized(12); }, "Maps_name/area.name.12"},
      {[&] { return p.GetAbilityNameLocalized("HealTarget"); }, "Main/ability.name.healtarget"},
      {[&] { return p.GetAbilityNameByTypeLocalized(EDromakAbilityType::HealTarget); }, "Main/ability.name.healtarget"},
      {[&] { return p.GetAbilityNameByTypeLocalized(EDromakAbilityType::BuffArmor); }, "Main/ability.name.buffarmor"},
      {[&] { return p.GetAbilityNameByTypeLocalized(static_cast<EDromakAbilityType>(7)); }, "Main/ability.name.7"},
      {[&] { return p.GetStreetKingFightPointsFormat(); }, "Main/fight.end.streetking.points"},
  };
  // With no term set, the fake gives the key between two # signs: OkLocalized has to return
  // #Main/ok#.
  for (const auto& [read, key] : cases) EXPECT_EQ(read(), "#" + key + "#");
}

TEST(FightLocalizationProviderTest, NothingIsCachedSoALanguageChangeShowsInTheNextCall) {
  Texts texts;
  texts.localization->terms[DeviceLanguage::English]["Main/attack"] = "ATTACK!";
  texts.localization->terms[DeviceLanguage::Russian]["Main/attack"] = "НАПАДЕНИЕ!";
  EXPECT_EQ(texts.provider.AttackLocalized(), "ATTACK!");
  // The provider object stays the same across the switch, so a text stored at the first call would
  // still read ATTACK! below.
  texts.localization->Switch(DeviceLanguage::Russian);
  EXPECT_EQ(texts.provider.AttackLocalized(), "НАПАДЕНИЕ!");
}

}  // namespace fight_texts_tests

namespace fight_texts_tests {

TEST(FightLocalizationProviderTest, TheShippedTermsHaveEveryFightTextInBothLanguages) {
  const std::string data = testing_support::ShippedDataFolder() + "/localization/";
  std::vector<std::string> keys = {"Main/new_area.message", "Main/bossfight.title", "Main/max",
                                   "Main/bossfight.message", "Main/ok", "Main/cancel", "Main/attack",
                                   "Main/transition.fight.win", "Main/transition.fight.lose",
                                   "Main/transition.fight.flee", "Main/transition.fight.start", "Main/armor",
                                   "Main/fight.end.streetking.points"};
  // Ability keys are built from the enum itself, so a new ability type needs a name term in both
  // files before this test passes again.
  for (const EDromakAbilityType type : engine::Enum::GetValues<EDromakAbilityType>())
    keys.push_back("Main/ability.name." + engine::Enum::ToLowerString(type));
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    const engine::Json terms = engine::json::Parse(engine::fs::ReadAllText(data + language + ".json"));
    for (const std::string& key : keys) EXPECT_TRUE(terms.contains(key)) << key;
    for (const char* format : {"Main/attack.desc", "Main/level_short"}) {
      // A missing format ends the whole test here, since the lines below read the term as a
      // string.
      ASSERT_TRUE(terms.contains(format)) << format;
      const std::string text = terms[format].get<std::string>();
      // Both formats take exactly one kind of argument: {0} has to be present, while a {1} would
      // ask for a second value.
      EXPECT_NE(text.find("{0}"), std::string::npos) << format;
      EXPECT_EQ(text.find("{1}"), std::string::npos) << format;
    }
  }
}

}  // namespace fight_texts_tests
