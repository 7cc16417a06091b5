/*
 * Pins the numbers and names of engine::SystemLanguage and the mapping between languages and
 * locales. The table tests check that each entry can be found by value and by name; the locale
 * tests turn POSIX strings into a language, a culture name and a region, and culture names back
 * into languages. The last test changes the environment of the process, so it does this under a
 * guard that restores the variables.
 */
#include "engine/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace system_language_tests {

using engine::SystemLanguage;

TEST(SystemLanguageTest, ValuesAreThePlatformsNumbers) {
  const std::vector<std::pair<SystemLanguage, int>> fixed{
      {SystemLanguage::Afrikaans, 0},
      {SystemLanguage::Arabic, 1},
      {SystemLanguage::English, 10},
      {SystemLanguage::Hungarian, 18},
      {SystemLanguage::Russian, 30},
      {SystemLanguage::SerboCroatian, 31},
      {SystemLanguage::Vietnamese, 39},
      {SystemLanguage::ChineseSimplified, 40},
      {SystemLanguage::ChineseTraditional, 41},
      {SystemLanguage::Hindi, 42},
      {SystemLanguage::Unknown, 43},
  };
  for (const auto& [language, value] : fixed) EXPECT_EQ(static_cast<int>(language), value);
  // The second spelling is an alias with the same number, 18, so the two cannot be told apart by
  // value.
  EXPECT_EQ(SystemLanguage::Hugarian, SystemLanguage::Hungarian);
}

// The 44 rows stand for the values 0 to 43, each at the index equal to its value. The set of names
// ends up as large as the table only if no name occurs twice.
TEST(SystemLanguageTest, NamesAndValuesRoundTripOverTheWholeTable) {
  const auto table = engine::SystemLanguages();
  ASSERT_EQ(table.size(), 44u);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(table[i].value), i) << "in value order, none missing";
    EXPECT_EQ(engine::SystemLanguageName(table[i].value), table[i].name);
    EXPECT_EQ(engine::ParseSystemLanguage(table[i].name), table[i].value) << table[i].name;
    names.insert(table[i].name);
  }
  EXPECT_EQ(names.size(), table.size());
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Hugarian), "Hungarian");
  EXPECT_EQ(engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "");
}

// The alias Hugarian is accepted although the table has only Hungarian for that value. Unknown is
// a name like any other and gives a language, whereas text that matches nothing gives nullopt.
TEST(SystemLanguageTest, ParseIsExactCase) {
  const std::vector<std::pair<std::string, std::optional<SystemLanguage>>> cases{
      {"Russian", SystemLanguage::Russian},
      {"russian", std::nullopt},
      {"RUSSIAN", std::nullopt},
      {" Russian", std::nullopt},
      {"Hugarian", SystemLanguage::Hungarian},
      {"Unknown", SystemLanguage::Unknown},
      {"", std::nullopt},
      {"ru", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(engine::ParseSystemLanguage(name), expected) << name;
}

TEST(SystemLanguageTest, PosixLocalesGiveLanguageCultureAndRegion) {
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* culture;
    const char* region;
  };
  // The encoding after the dot and the modifier after @ are dropped, - works like _, and letter
  // case is normalised. A missing region is filled in, so uk gives uk-UA. For Chinese the region
  // or script picks the variant, and the script is left out of the culture. The old code iw
  // becomes he, while sr and hr share a language but keep their own cultures. Unrecognised input
  // gives Unknown with en-US.
  const std::vector<Case> cases{
      {"ru_RU.UTF-8", SystemLanguage::Russian, "ru-RU", "RU"},
      {"en_GB.utf8", SystemLanguage::English, "en-GB", "GB"},
      {"de_AT", SystemLanguage::German, "de-AT", "AT"},
      {"pt_BR.UTF-8@euro", SystemLanguage::Portuguese, "pt-BR", "BR"},
      {"uk", SystemLanguage::Ukrainian, "uk-UA", "UA"},
      {"hi-IN", SystemLanguage::Hindi, "hi-IN", "IN"},
      {"es_419", SystemLanguage::Spanish, "es-419", "419"},
      {"af_ZA", SystemLanguage::Afrikaans, "af-ZA", "ZA"},
      {"ar_EG.UTF-8", SystemLanguage::Arabic, "ar-EG", "EG"},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh-CN", "CN"},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-TW", "TW"},
      {"zh_Hant_HK", SystemLanguage::ChineseTraditional, "zh-HK", "HK"},
      {"zh", SystemLanguage::Chinese, "zh-CN", "CN"},
      {"iw_IL", SystemLanguage::Hebrew, "he-IL", "IL"},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb-NO", "NO"},
      {"nn_NO", SystemLanguage::Norwegian, "nn-NO", "NO"},
      {"sr_RS@latin", SystemLanguage::SerboCroatian, "sr-RS", "RS"},
      {"hr_HR", SystemLanguage::SerboCroatian, "hr-HR", "HR"},
      {"RU_ru", SystemLanguage::Russian, "ru-RU", "RU"},
      {"C", SystemLanguage::Unknown, "en-US", "US"},
      {"C.UTF-8", SystemLanguage::Unknown, "en-US", "US"},
      {"POSIX", SystemLanguage::Unknown, "en-US", "US"},
      {"xx_YY", SystemLanguage::Unknown, "en-US", "US"},
      {"", SystemLanguage::Unknown, "en-US", "US"},
  };
  for (const auto& c : cases) {
    const auto locale = engine::LocaleFromPosix(c.locale);
    EXPECT_EQ(locale.language, c.language) << c.locale;
    EXPECT_EQ(locale.cultureName, c.culture) << c.locale;
    EXPECT_EQ(locale.regionCode, c.region) << c.locale;
  }
}

TEST(SystemLanguageTest, ALanguageByNameTakesItsMainRegion) {
  EXPECT_EQ(engine::LocaleForLanguage(SystemLanguage::Russian).cultureName, "ru-RU");
  EXPECT_EQ(engine::LocaleForLanguage(SystemLanguage::Russian).regionCode, "RU");
  EXPECT_EQ(engine::LocaleForLanguage(SystemLanguage::ChineseTraditional).cultureName, "zh-TW");
  EXPECT_EQ(engine::LocaleForLanguage(SystemLanguage::Unknown).cultureName, "en-US");
  // Every language but the two without a culture of their own comes back from its culture name.
  for (const auto& info : engine::SystemLanguages()) {
    const auto locale = engine::LocaleForLanguage(info.value);
    const auto back = engine::LocaleFromPosix(locale.cultureName);
    // Neither can come back: Unknown takes en-US, an English culture, and Chinese shares zh-CN
    // with ChineseSimplified.
    if (info.value == SystemLanguage::Chinese || info.value == SystemLanguage::Unknown) continue;
    EXPECT_EQ(back.language, info.value) << info.name;
  }
}

// Saves and restores the locale variables around a test.
class LocaleEnvironment {
 public:
  // Copies each value before unsetting it, since the pointer from getenv may not survive a change
  // to the environment. An unset variable is kept as nullopt, apart from one set to an empty
  // string.
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  // Runs however the test ends, so a failed check cannot leak its locale into later tests.
  // Variables that were unset before are unset again, not left empty.
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Sets the variables from the weakest to the strongest, LANG, LC_MESSAGES, LC_ALL, so each new
// value has to win over those already there.
TEST(SystemLanguageTest, EnvironmentFollowsThePosixPrecedence) {
  LocaleEnvironment env;
  EXPECT_EQ(engine::PosixLocaleFromEnvironment(), "");
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(engine::PosixLocaleFromEnvironment(), "de_DE.UTF-8");
  ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  EXPECT_EQ(engine::PosixLocaleFromEnvironment(), "fr_FR.UTF-8");
  ::setenv("LC_ALL", "", 1);
  EXPECT_EQ(engine::PosixLocaleFromEnvironment(), "fr_FR.UTF-8") << "an empty value counts as unset";
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(engine::PosixLocaleFromEnvironment(), "ru_RU.UTF-8");
}

}  // namespace system_language_tests
