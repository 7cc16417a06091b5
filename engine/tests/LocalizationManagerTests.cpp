/*
 * Checks how terms are loaded from JSON files, looked up, and switched between languages. The
 * fixture gives each of its tests an empty temporary folder and clears the saved language, because
 * choosing a language is remembered in Prefs beyond the life of a manager. Tests either write
 * files and load the folder or put terms in directly, then compare the return value, the captured
 * log and the current language. The last two tests skip the fixture and read the shipped data, so
 * they fail when the data changes and not just the code.
 */
#include "engine/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/json/JsonLibrary.h"
#include "tests/support/SourceTree.h"

namespace localization_manager_tests {

using engine::localization::LocalizationManager;

class LocalizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps tests of one run out of each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("dromak_loc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // A language saved by an earlier, interrupted run would otherwise be restored where a test
    // expects none.
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
  }

  // The temporary stream closes at the end of the statement, so the file is complete before
  // LoadFolder reads it. Binary mode keeps the bytes as given.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
  LocalizationManager terms;
};

TEST_F(LocalizationManagerTest, LoadsOneTablePerLanguageFileAndSkipsBrokenOnes) {
  // The number under "Bad" costs just that entry; the string terms beside it still load.
  Write("en.json", R"({"Main/thousands_short": "K", "Timers/d": "d", "Bad": 5})");
  Write("ru.json", R"({"Main/thousands_short": "тыс."})");
  // Valid JSON, but an array instead of a key-to-text object, so the whole file is turned down and
  // "de" never becomes a language.
  Write("de.json", R"(["not", "a", "table"])");
  Write("notes.txt", "ignored");
  engine::LogCapture log;

  // Two is the number of language tables accepted, en and ru; the rejected array and the text file
  // do not count.
  EXPECT_EQ(terms.LoadFolder(folder_.string()), 2);
  EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"en", "ru"}));
  // No language has been set yet, and the lookup already answers in English.
  EXPECT_EQ(terms.GetTerm("Main/thousands_short"), "K");
  EXPECT_FALSE(terms.TryGetTerm("Bad"));
  EXPECT_TRUE(log.ContainsPart("'de'"));
  EXPECT_TRUE(log.ContainsPart("'Bad'"));

  ASSERT_TRUE(terms.SetLanguage("ru"));
  EXPECT_EQ(terms.GetTerm("Main/thousands_short"), "тыс.");
}

TEST_F(LocalizationManagerTest, MissingTermShowsItsKey) {
  terms.SetTerm("en", "Main/home", "Home");
  EXPECT_EQ(terms.GetTerm("Main/home"), "Home");
  // GetTerm falls back to the key itself, so a gap shows on screen as readable text; TryGetTerm is
  // the call that tells a gap from a term.
  EXPECT_EQ(terms.GetTerm("Main/absent"), "Main/absent");
  EXPECT_FALSE(terms.TryGetTerm("Main/absent"));
  // A present but empty term is a term.
  terms.SetTerm("en", "Timers/s", "");
  // An empty result would not compare equal to an empty string, so this separates "present but
  // blank" from "absent".
  EXPECT_EQ(terms.TryGetTerm("Timers/s"), std::string());
}

TEST_F(LocalizationManagerTest, LanguageChangeIsRaisedOnlyForAKnownDifferentLanguage) {
  terms.SetTerm("en", "k", "en");
  terms.SetTerm("ru", "k", "ru");
  int changes = 0;
  std::string seen;
  // The handler looks up a term itself, which proves that the new language is already in force
  // when the event is raised.
  terms.OnLanguageChanged.Subscribe([&] {
    ++changes;
    seen = terms.GetTerm("k");
  });

  EXPECT_EQ(terms.CurrentLanguage(), "en");
  EXPECT_FALSE(terms.SetLanguage("fr"));
  // Setting the language that is already current succeeds but raises nothing, unlike the unknown
  // "fr", which fails.
  EXPECT_TRUE(terms.SetLanguage("en"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(terms.SetLanguage("ru"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, "ru");
  EXPECT_EQ(terms.CurrentLanguage(), "ru");
}

TEST_F(LocalizationManagerTest, MissingFolderLoadsNothing) {
  engine::LogCapture log;
  // An absent folder is an ordinary result of 0, not an exception.
  EXPECT_EQ(terms.LoadFolder((folder_ / "absent").string()), 0);
  EXPECT_TRUE(terms.Languages().empty());
  EXPECT_EQ(terms.GetTerm("x"), "x");
}

TEST_F(LocalizationManagerTest, LanguageListKeepsTheDataOrderAndMapsNamesToCodes) {
  // This file is a list of languages, not a term table, so it adds nothing to the count of 2
  // below. Klingon has no code and is dropped with a log line; German has a code but no de.json,
  // so it is listed without being usable.
  Write("languages.json", R"([{"name": "Russian", "code": "ru"}, {"name": "English", "code": "en"},
                              {"name": "Klingon"}, {"name": "German", "code": "de"}])");
  Write("en.json", R"({"k": "en"})");
  Write("ru.json", R"({"k": "ru"})");
  engine::LogCapture log;

  EXPECT_EQ(terms.LoadFolder(folder_.string()), 2);
  EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"en", "ru"}));
  EXPECT_EQ(terms.LanguageNames(), (std::vector<std::string>{"Russian", "English", "German"}));
  EXPECT_TRUE(log.ContainsPart("Klingon"));
  EXPECT_EQ(terms.LanguageCode("Russian"), "ru");
  // Names match by exact case, and an unknown name gives an empty code.
  EXPECT_EQ(terms.LanguageCode("russian"), "");
  EXPECT_EQ(terms.CurrentLanguageName(), "English");
  // A listed language without terms cannot become current.
  EXPECT_FALSE(terms.SetLanguageByName("German"));
  EXPECT_FALSE(terms.SetLanguageByName("French"));
  EXPECT_TRUE(terms.SetLanguageByName("Russian"));
  EXPECT_EQ(terms.CurrentLanguage(), "ru");
  EXPECT_EQ(terms.CurrentLanguageName(), "Russian");
  // An object where an array is expected is refused, and the three names loaded before stay in
  // place.
  EXPECT_FALSE(terms.LoadLanguageList(R"({"name": "English"})"));
  EXPECT_EQ(terms.LanguageNames().size(), 3u);
}

TEST_F(LocalizationManagerTest, ChosenLanguageIsRestoredByTheNextRun) {
  terms.SetTerm("en", "k", "en");
  terms.SetTerm("ru", "k", "ru");
  // Nothing has been saved yet, as SetUp removed the key.
  EXPECT_FALSE(terms.RestoreLanguage());
  ASSERT_TRUE(terms.SetLanguage("ru"));

  // A second manager stands in for the next run; the saved preference is what carries the choice
  // over.
  LocalizationManager next;
  next.SetTerm("en", "k", "en");
  int changes = 0;
  next.OnLanguageChanged.Subscribe([&] { ++changes; });
  // The saved "ru" has no terms here yet, so restoring fails. It leaves the saved choice alone,
  // which is why the same call succeeds once the Russian term is added.
  EXPECT_FALSE(next.RestoreLanguage());
  next.SetTerm("ru", "k", "ru");
  EXPECT_TRUE(next.RestoreLanguage());
  EXPECT_EQ(next.CurrentLanguage(), "ru");
  EXPECT_EQ(next.GetTerm("k"), "ru");
  // Restoring changes the language without raising the event, so code that restores at startup
  // cannot count on a handler to refresh its texts.
  EXPECT_EQ(changes, 0);
}

TEST(LocalizationDataTest, ShippedLanguagesAreEnglishAndRussianWithEveryEnglishTermTranslated) {
  LocalizationManager terms;
  const std::string folder = testing_support::ShippedDataFolder() + "/localization";
  ASSERT_GE(terms.LoadFolder(folder), 2);
  // Russian stands first: the saved locale index 0 is Russian, which the language-dependent art reads.
  EXPECT_EQ(terms.LanguageNames(), (std::vector<std::string>{"Russian", "English"}));
  EXPECT_EQ(terms.LanguageCode("English"), "en");
  EXPECT_EQ(terms.LanguageCode("Russian"), "ru");
  // Parses the files directly, bypassing the manager, so the comparison covers the raw data.
  const auto read = [&](const std::string& name) {
    std::ifstream file(folder + "/" + name);
    return nlohmann::json::parse(file);
  };
  const nlohmann::json english = read("en.json");
  const nlohmann::json russian = read("ru.json");
  EXPECT_TRUE(english.contains("Main/ok"));
  for (const auto& [key, text] : english.items()) {
    // Must stop the test: indexing a const JSON object with a missing key is undefined.
    ASSERT_TRUE(russian.contains(key)) << key;
    EXPECT_FALSE(russian[key].get<std::string>().empty()) << key;
  }
  // Every English key was found in Russian, so equal sizes mean that Russian has no extra keys
  // either.
  EXPECT_EQ(russian.size(), english.size());
}

TEST(LocalizationDataTest, ShippedEnglishTableHasTheFormattingTerms) {
  LocalizationManager terms;
  ASSERT_GE(terms.LoadFolder(testing_support::ShippedDataFolder() + "/localization"), 1);
  for (const char* key : {"Main/thousands_short", "Main/millions_short", "Main/billions_short",
                          "Main/trillions_short", "Timers/d", "Timers/h", "Timers/m", "Timers/s",
                          "Main/currency.name.rub", "Main/currency.name.usd.form_0"}) {
    // GetTerm would return the key for a missing term and hide the gap.
    EXPECT_TRUE(terms.TryGetTerm(key)) << key;
  }
}

}  // namespace localization_manager_tests
