#include "engine/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "tests/support/SourceTree.h"

namespace {

using engine::localization::LocalizationManager;

class LocalizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dromak_loc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
  LocalizationManager terms;
};

TEST_F(LocalizationManagerTest, LoadsOneTablePerLanguageFileAndSkipsBrokenOnes) {
  Write("en.json", R"({"Main/thousands_short": "K", "Timers/d": "d", "Bad": 5})");
  Write("ru.json", R"({"Main/thousands_short": "тыс."})");
  Write("de.json", R"(["not", "a", "table"])");
  Write("notes.txt", "ignored");
  engine::LogCapture log;

  EXPECT_EQ(terms.LoadFolder(folder_.string()), 2);
  EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"en", "ru"}));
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
  EXPECT_EQ(terms.GetTerm("Main/absent"), "Main/absent");
  EXPECT_FALSE(terms.TryGetTerm("Main/absent"));
  // A present but empty term is a term.
  terms.SetTerm("en", "Timers/s", "");
  EXPECT_EQ(terms.TryGetTerm("Timers/s"), std::string());
}

TEST_F(LocalizationManagerTest, LanguageChangeIsRaisedOnlyForAKnownDifferentLanguage) {
  terms.SetTerm("en", "k", "en");
  terms.SetTerm("ru", "k", "ru");
  int changes = 0;
  std::string seen;
  terms.OnLanguageChanged.Subscribe([&] {
    ++changes;
    seen = terms.GetTerm("k");
  });

  EXPECT_EQ(terms.CurrentLanguage(), "en");
  EXPECT_FALSE(terms.SetLanguage("fr"));
  EXPECT_TRUE(terms.SetLanguage("en"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(terms.SetLanguage("ru"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, "ru");
  EXPECT_EQ(terms.CurrentLanguage(), "ru");
}

TEST_F(LocalizationManagerTest, MissingFolderLoadsNothing) {
  engine::LogCapture log;
  EXPECT_EQ(terms.LoadFolder((folder_ / "absent").string()), 0);
  EXPECT_TRUE(terms.Languages().empty());
  EXPECT_EQ(terms.GetTerm("x"), "x");
}

TEST(LocalizationDataTest, ShippedEnglishTableHasTheFormattingTerms) {
  LocalizationManager terms;
  ASSERT_GE(terms.LoadFolder(testing_support::ShippedDataFolder() + "/localization"), 1);
  for (const char* key : {"Main/thousands_short", "Main/millions_short", "Main/billions_short",
                          "Main/trillions_short", "Timers/d", "Timers/h", "Timers/m", "Timers/s",
                          "Main/currency.name.rub", "Main/currency.name.usd.form_0"}) {
    EXPECT_TRUE(terms.TryGetTerm(key)) << key;
  }
}

}  // namespace
