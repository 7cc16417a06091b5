/*
 * Collects localization keys once, then checks that each shipped language file has a non-empty
 * text for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/EDromakClass.h"
#include "engine/Enum.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "tests/support/SourceTree.h"

namespace character_terms_tests {

// Every key the character texts compose from a class, a hero number or a bot model, the shard panels' captions
// and the names of the stats the rank-up panel lists, in both languages.
TEST(CharacterTermsTest, TheShippedTermsNameEveryClassHeroAndBotInBothLanguages) {
  std::vector<std::string> keys = {"Main/hint.dromak_merge", "Main/level_up", "Main/max",
                                   "Main/rank_up.title", "Main/shards.exchange.title",
                                   "Main/shards.exchange.confirm", "Main/shards.summon"};
  for (const char* stat : {"hp", "armor", "edps", "attackcooldown", "attackcritchance", "attackcritfactor",
                           "misschance", "evadechance"})
    keys.push_back(std::string("Main/stat.") + stat);
  // Class keys come from the enum's values, so a new class needs its name and description in both
  // files before this passes.
  for (const EDromakClass c : engine::Enum::GetValues<EDromakClass>()) {
    keys.push_back("Main/dromak.class." + engine::Enum::ToLowerString(c));
    keys.push_back("Main/dromak.class.desc." + engine::Enum::ToLowerString(c));
  }
  for (int hero = 0; hero <= 2; ++hero) {
    keys.push_back("Characters/hero.name." + std::to_string(hero));
    keys.push_back("Characters/hero.desc." + std::to_string(hero));
  }
  // Indexes run from 0 to 49 and from 0 to 24; with 15 fixed keys and 6 hero keys that makes 96,
  // plus two per class.
  for (int i = 0; i < 50; ++i) keys.push_back("Characters/men.bot.name." + std::to_string(i));
  for (int i = 0; i < 25; ++i) keys.push_back("Characters/women.bot.name." + std::to_string(i));
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    const engine::Json terms = engine::json::Parse(
        engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/localization/" + language + ".json"));
    for (const std::string& key : keys) {
      // A missing key ends the test here, since the next line would read a value that is not
      // there; an empty text is recorded and the loop goes on.
      ASSERT_TRUE(terms.contains(key)) << key;
      EXPECT_FALSE(terms[key].get<std::string>().empty()) << key;
    }
  }
}

}  // namespace character_terms_tests
