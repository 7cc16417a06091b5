/*
 * Pins down the culture table, the mapping from POSIX locale names and command options onto it,
 * and the process-wide current culture. The table tests compare fixed texts and then walk through
 * every entry for completeness. The selection tests go from pure functions, which take their
 * inputs as arguments, to the variant that reads the process environment, where scoped guards set
 * variables and put them back. Comparisons by address matter here: a lookup has to return the
 * table's own entry, not an equal copy.
 */
#include "engine/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

using engine::CultureInfo;

namespace {

// Sets or clears one environment variable for a test and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope, which differs from setting it to an empty
  // string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old text is copied because the pointer from getenv may stop being valid once setenv or
    // unsetenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive the guard; the callers here pass string
  // literals.
  const char* name_;
  // Empty when the variable was not set before, in which case the destructor unsets it again.
  std::optional<std::string> old_;
};

}  // namespace

TEST(CultureTest, TableHoldsThePlatformValues) {
  const auto& inv = CultureInfo::Invariant();
  EXPECT_TRUE(inv.IsInvariant());
  EXPECT_EQ(inv.englishName, "Invariant Language (Invariant Country)");
  EXPECT_EQ(inv.twoLetterRegion, "IV");
  EXPECT_EQ(inv.numberDecimalSeparator, ".");
  EXPECT_EQ(inv.numberGroupSeparator, ",");
  EXPECT_EQ(inv.shortDatePattern, "MM/dd/yyyy");
  EXPECT_EQ(inv.longTimePattern, "HH:mm:ss");
  EXPECT_EQ(inv.nanSymbol, "NaN");
  EXPECT_EQ(inv.positiveInfinitySymbol, "Infinity");

  const auto& us = *CultureInfo::Find("en-US");
  EXPECT_EQ(us.numberDecimalSeparator, ".");
  EXPECT_EQ(us.numberGroupSeparator, ",");
  EXPECT_EQ(us.shortDatePattern, "M/d/yyyy");
  EXPECT_EQ(us.longTimePattern, "h:mm:ss tt");
  EXPECT_EQ(us.amDesignator, "AM");

  const auto& ru = *CultureInfo::Find("ru-RU");
  EXPECT_EQ(ru.englishName, "Russian (Russia)");
  EXPECT_EQ(ru.twoLetterRegion, "RU");
  EXPECT_EQ(ru.numberDecimalSeparator, ",");
  // The Russian group separator is a no-break space, not an ordinary one, so comparing with " "
  // would fail.
  EXPECT_EQ(ru.numberGroupSeparator, "\u00A0");
  EXPECT_EQ(ru.shortDatePattern, "dd.MM.yyyy");
  EXPECT_EQ(ru.longTimePattern, "H:mm:ss");
  EXPECT_EQ(ru.dateSeparator, ".");
  // Index 11 is December, since the arrays count from 0. The genitive form is the one used after a
  // day number, the plain one when the month stands without a day.
  EXPECT_EQ(ru.monthGenitiveNames[11], "декабря");
  EXPECT_EQ(ru.monthNames[11], "декабрь");
  EXPECT_EQ(ru.amDesignator, "");

  EXPECT_TRUE(CultureInfo::Find("tr-TR")->turkishCasing);
  EXPECT_FALSE(ru.turkishCasing);
  EXPECT_EQ(CultureInfo::Find("de-DE")->numberGroupSeparator, ".");
  EXPECT_EQ(CultureInfo::Find("en-GB")->shortDatePattern, "dd/MM/yyyy");
}

TEST(CultureTest, EveryEntryIsCompleteAndFindable) {
  std::vector<std::string> names;
  for (const auto* c : CultureInfo::All()) {
    names.push_back(c->name);
    // Compares addresses, so each name has to lead back to this very entry; two entries sharing a
    // name would fail here.
    EXPECT_EQ(CultureInfo::Find(c->name), c) << c->name;
    EXPECT_FALSE(c->englishName.empty()) << c->name;
    EXPECT_EQ(c->twoLetterRegion.size(), 2u) << c->name;
    EXPECT_EQ(c->numberGroupSizes, std::vector<int>{3}) << c->name;
    EXPECT_EQ(c->percentDecimalSeparator, c->numberDecimalSeparator) << c->name;
    EXPECT_EQ(c->percentGroupSeparator, c->numberGroupSeparator) << c->name;
    // With equal separators a number such as 1,234 could not be read unambiguously.
    EXPECT_NE(c->numberDecimalSeparator, c->numberGroupSeparator) << c->name;
    EXPECT_FALSE(c->shortDatePattern.empty() || c->longDatePattern.empty() || c->shortTimePattern.empty() ||
                 c->longTimePattern.empty() || c->monthDayPattern.empty() || c->yearMonthPattern.empty())
        << c->name;
    for (int i = 0; i < 12; ++i) {
      EXPECT_FALSE(c->monthNames[i].empty() || c->abbreviatedMonthNames[i].empty() ||
                   c->monthGenitiveNames[i].empty())
          << c->name << " month " << i;
    }
    for (int i = 0; i < 7; ++i)
      EXPECT_FALSE(c->dayNames[i].empty() || c->abbreviatedDayNames[i].empty()) << c->name;
  }
  const std::vector<std::string> expected = {"",      "en-US", "en-GB", "ru-RU", "uk-UA", "de-DE",
                                             "fr-FR", "es-ES", "it-IT", "pt-BR", "tr-TR"};
  // Vector comparison includes order, so adding, removing or moving a table entry means changing
  // this list as well.
  EXPECT_EQ(names, expected);
  // Lookup ignores letter case, the empty name is the invariant culture, and an unknown name gives
  // null.
  EXPECT_EQ(CultureInfo::Find("RU-ru"), CultureInfo::Find("ru-RU"));
  EXPECT_EQ(CultureInfo::Find(""), &CultureInfo::Invariant());
  EXPECT_EQ(CultureInfo::Find("ja-JP"), nullptr);
}

TEST(CultureTest, PosixLocalesMapOntoTheTable) {
  struct Case {
    const char* locale;
    const char* culture;
  };
  // The encoding after "." and the modifier after "@" play no part. A region without an entry
  // falls back to one with the same language, as de_AT does to de-DE, and a language without any
  // entry ends at the invariant culture.
  const Case cases[] = {
      {"ru_RU.UTF-8", "ru-RU"},
      {"en_GB.UTF-8", "en-GB"},
      {"uk_UA@euro", "uk-UA"},
      {"tr_TR", "tr-TR"},
      {"de_AT.UTF-8", "de-DE"},
      {"en_AU", "en-US"},
      {"pt_PT", "pt-BR"},
      {"fr", "fr-FR"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"ja_JP.UTF-8", ""},
      {"sr_RS@latin", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::CultureFromPosixLocale(c.locale).name, c.culture) << c.locale;
}

TEST(CultureTest, OptionWinsOverTheEnvironment) {
  struct Case {
    const char* option;
    const char* locale;
    const char* culture;
    bool warns;
  };
  // An option may use "_" for "-" or say "Invariant". Unlike a locale, it gets no fallback by
  // language: de_AT as an option is unknown, so the locale decides and a warning is given. An
  // empty option is simply absent and does not warn.
  const Case cases[] = {
      {"ru-RU", "en_US.UTF-8", "ru-RU", false},
      {"de_DE", "", "de-DE", false},
      {"Invariant", "ru_RU.UTF-8", "", false},
      {"", "de_DE.UTF-8", "de-DE", false},
      {"", "", "", false},
      {"xx-YY", "fr_FR.UTF-8", "fr-FR", true},
      {"de_AT", "", "", true},
  };
  for (const auto& c : cases) {
    const auto choice = engine::ChooseCulture(c.option, c.locale);
    // ASSERT ends the test here, because the following lines dereference the pointer.
    ASSERT_NE(choice.culture, nullptr);
    EXPECT_EQ(choice.culture->name, c.culture) << c.option << " / " << c.locale;
    EXPECT_EQ(!choice.warning.empty(), c.warns) << c.option;
    if (c.warns) {
      // The warning has to quote the rejected option so that the user can find the typo.
      EXPECT_NE(choice.warning.find(c.option), std::string::npos) << choice.warning;
    }
  }

  {
    // LC_ALL is set together with LANG to show that it takes precedence.
    ScopedEnv all("LC_ALL", "uk_UA.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(engine::ChooseCultureFromEnvironment("").culture->name, "uk-UA");
    EXPECT_EQ(engine::ChooseCultureFromEnvironment("it-IT").culture->name, "it-IT");
  }
  {
    // LC_ALL has to be cleared, or a value from the machine running the test would hide LANG.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", "es_ES.UTF-8");
    EXPECT_EQ(engine::ChooseCultureFromEnvironment("").culture->name, "es-ES");
  }
  {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", nullptr);
    EXPECT_TRUE(engine::ChooseCultureFromEnvironment("").culture->IsInvariant());
  }
}

TEST(CultureTest, CurrentCultureIsSettableAndOutlivesTheArgument) {
  const auto& ru = *CultureInfo::Find("ru-RU");
  const CultureInfo* before = &CultureInfo::Current();
  {
    engine::ScopedCurrentCulture scope(ru);
    // A table entry becomes current under its own address, while the custom culture below is
    // copied.
    EXPECT_EQ(&CultureInfo::Current(), &ru);
    {
      CultureInfo custom = CultureInfo::Invariant();
      custom.name = "x-test";
      custom.numberDecimalSeparator = "_";
      engine::ScopedCurrentCulture inner(custom);
      // Changed after the scope was opened: the current culture must keep "_", which shows that it
      // holds its own copy.
      custom.numberDecimalSeparator = "changed";
      EXPECT_EQ(CultureInfo::Current().name, "x-test");
      EXPECT_EQ(CultureInfo::Current().numberDecimalSeparator, "_");
    }
    EXPECT_EQ(&CultureInfo::Current(), &ru);
    // Readers on other threads see the same culture.
    std::string seen;
    // The join comes before the check, so the other thread has finished writing the string by the
    // time it is read.
    std::thread([&] { seen = CultureInfo::Current().name; }).join();
    EXPECT_EQ(seen, "ru-RU");
  }
  EXPECT_EQ(&CultureInfo::Current(), before);
}
