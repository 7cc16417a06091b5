/*
 * Checks the texts made for amounts, timers, sizes, sprite tags and names, mostly by exact
 * comparison, so spaces and flags in a tag count. The formatting functions are static and draw on
 * shared state: a service locator filled by a container, the colours in a database, the current
 * culture and a cache of unit suffixes. The fixture sets all of this up before a test, and
 * afterwards drops the cache and restores the culture. The last test goes without the fixture and
 * needs the locator empty.
 */
#include "core/MFormat.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/localization/LocalizationManager.h"
#include "platform/LocalizationProvider.h"
#include "platform/UserSettingsStorage.h"

namespace m_format_tests {

using engine::localization::LocalizationManager;

// Stat kinds as the characters subsystem numbers them; only the numbers matter here.
enum class TestStat { Health = 1, Damage = 2, AttackCritChance = 13, MissChance = 15, EvadeChance = 16 };

// A localization that answers the given texts and an empty text for every other key.
class EmptyTextLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return "en"; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // An unknown key gives an empty text, where the provider used by the fixture gives the key
  // between # signs.
  std::string Get(std::string_view key) override {
    const auto text = texts.find(std::string(key));
    return text == texts.end() ? std::string() : text->second;
  }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}

  std::map<std::string, std::string> texts;
  engine::Event<> changed;
};

// The short forms and timers read their terms from ILocalization found through the service locator.
class MFormatTest : public ::testing::Test {
 protected:
  MFormatTest() : savedCulture_(engine::CultureInfo::Current()) {
    artDB_->colors = {{"text_green", {0.3f, 0.85f, 0.4f, 1}}, {"text_red", {0.93f, 0.27f, 0.27f, 1}}};
    VezaDB::TryInit(artDB_);
    for (auto [key, text] : std::vector<std::pair<const char*, const char*>>{
             {"Main/thousands_short", "K"},
             {"Main/millions_short", "M"},
             {"Main/billions_short", "B"},
             {"Main/trillions_short", "T"},
             {"Timers/d", "d"},
             {"Timers/h", "h"},
             {"Timers/m", "m"},
             {"Timers/s", "s"},
             {"Main/currency.name.rub", "Roubles"},
             {"Main/currency.name.rub.form_0", "Not enough roubles"},
             {"Main/business.name.B12", "Bakery"},
             {"Main/chance.name", "Chance"},
             {"Main/home", "Home"}})
      terms_->SetTerm("en", key, text);
    terms_->LoadLanguageList(R"([{"name": "English", "code": "en"}])");
    container_.BindInstance(terms_);
    container_.BindInterfacesTo<UserSettingsStorage>().AsSingle();
    container_.BindInterfacesTo<LocalizationProvider>().AsSingle();
    container_.Install<ServiceLocatorInstaller>();
    container_.ResolveNonLazy();
    // The cache is static and may hold suffixes read in an earlier test.
    MFormat::InvalidateSuffixCache();
    // Fixes the decimal point as a dot, whatever the machine's settings.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
  }
  ~MFormatTest() override {
    MFormat::InvalidateSuffixCache();
    engine::CultureInfo::SetCurrent(savedCulture_);
  }

  engine::CultureInfo savedCulture_;
  // The gain and loss colours of the currency texts.
  std::shared_ptr<VezaDB> artDB_ = std::make_shared<VezaDB>();
  std::shared_ptr<LocalizationManager> terms_ = std::make_shared<LocalizationManager>();
  // Declared last, so it is destroyed first, while the terms and colours its services may use
  // still exist.
  engine::di::Container container_;
};

TEST_F(MFormatTest, SplitThousandsShortForms) {
  struct Case {
    std::int64_t value;
    bool shortThousands;
    const char* expected;
  };
  // The short flag decides only for thousands: 2'500'000 becomes 2.5 M either way. Decimals give
  // way as the whole part grows, 15.3 K but 153 K, and rounding does not move a value up a unit
  // with this suffix, so 999'999 reads 1000 K. Ten thousand trillions are written with an
  // exponent.
  const Case cases[] = {
      {0, true, "0"},
      {999, true, "999"},
      {-999, true, "-999"},
      {1500, true, "1.5 K"},
      {1500, false, "1500"},
      {-1500, true, "-1.5 K"},
      {-1500, false, "-1500"},
      {2'500'000, true, "2.5 M"},
      {2'500'000, false, "2.5 M"},
      {15'300, true, "15.3 K"},
      {153'400, true, "153 K"},
      {999'999, true, "1000 K"},
      {1'250'000'000, true, "1.3 B"},
      {7'000'000'000'000, true, "7 T"},
      {10'000'000'000'000'000, true, "1E16"},
      {-10'000'000'000'000'000, true, "-1E16"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MFormat::SplitThousands(c.value, c.shortThousands), c.expected)
        << c.value << " short=" << c.shortThousands;
  EXPECT_EQ(MFormat::Currency({EItemType::RUB, 1500}), "1.5 K");
}

TEST_F(MFormatTest, LongSuffixesCountUtf16UnitsAndPushIntoTheNextUnit) {
  terms_->SetTerm("en", "Main/thousands_short", "тыс.");
  terms_->SetTerm("en", "Main/millions_short", "млн.");
  // "12.5 тыс." is nine units: the decimals go. "1000 тыс." cannot be shortened, so millions take over.
  EXPECT_EQ(MFormat::SplitThousands(12'500, true), "12 тыс.");
  EXPECT_EQ(MFormat::SplitThousands(999'900, true), "1 млн.");
  // Leaving out the decimals cuts towards zero: −1.5 becomes −1.
  EXPECT_EQ(MFormat::SplitThousands(-1'500, true), "-1 тыс.");
}

TEST_F(MFormatTest, SuffixesAreCachedUntilTheLanguageChanges) {
  terms_->SetTerm("ru", "Main/thousands_short", "тыс");
  EXPECT_EQ(MFormat::SplitThousands(1500, true), "1.5 K");
  // Cached: a changed term is not read again without a language change.
  terms_->SetTerm("en", "Main/thousands_short", "k");
  EXPECT_EQ(MFormat::SplitThousands(1500, true), "1.5 K");
  ASSERT_TRUE(terms_->SetLanguage("ru"));
  EXPECT_EQ(MFormat::SplitThousands(1500, true), "1.5 тыс");
}

TEST_F(MFormatTest, Timers) {
  // The two largest units are shown and the rest is cut: 90'061 is 1 day, 1 hour, 1 minute and 1
  // second, shown as 01d:01h. Minutes are shown even at zero, days may exceed two digits, and a
  // negative time counts as zero.
  const std::pair<int, const char*> cases[] = {
      {0, "00m:00s"},    {59, "00m:59s"},     {-5, "00m:00s"},     {61, "01m:01s"},
      {3600, "01h:00m"}, {86'399, "23h:59m"}, {90'061, "01d:01h"}, {100 * 86'400, "100d:00h"},
  };
  for (auto [seconds, expected] : cases) EXPECT_EQ(MFormat::Time(seconds), expected) << seconds;

  // The service answers "#Timers/m#" for an empty term, so an empty text needs a localization that
  // gives one. An empty text falls back to the unit's letter; a present one is used.
  EmptyTextLocalization empty;
  empty.texts["Timers/s"] = "с";
  engine::di::Container other;
  // The object lives on the stack, so the shared pointer gets a deleter that does nothing, and the
  // object is declared first to outlive the container.
  other.Bind<ILocalization>().FromInstance(std::shared_ptr<ILocalization>(&empty, [](ILocalization*) {}));
  other.Install<ServiceLocatorInstaller>();
  other.ResolveNonLazy();
  MFormat::InvalidateSuffixCache();
  EXPECT_EQ(MFormat::Time(59), "00m:59с");
}

TEST_F(MFormatTest, SizeSuffix) {
  engine::LogCapture log;
  struct Case {
    std::int64_t value;
    int decimals;
    const char* expected;
  };
  // A value of 1000 or more moves to the next unit although the divisor is 1024: 1023 bytes become
  // 0.999 KB, rounded to 1.0 KB, while 1'000'000 stays at 976.6 KB.
  const Case cases[] = {
      {1023, 1, "1.0 KB"},
      {1536, 1, "1.5 KB"},
      {-2048, 0, "-2 KB"},
      {0, 1, "0.0 bytes"},
      {5, 1, "5.0 bytes"},
      {1024, 0, "1 KB"},
      {1'048'576, 2, "1.00 MB"},
      {1'000'000, 1, "976.6 KB"},
      {1'099'511'627'776, 0, "1 TB"},
      {2'000'000'000, 3, "1.863 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(MFormat::SizeSuffix(c.value, c.decimals), c.expected) << c.value;

  // A negative number of decimals is reported in the log and gives an empty text instead of
  // throwing.
  EXPECT_EQ(MFormat::SizeSuffix(10, -1), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException(decimalPlaces"));

  // The grouped pattern follows the device's culture.
  const engine::CultureInfo* ru = engine::CultureInfo::Find("ru-RU");
  ASSERT_NE(ru, nullptr);
  engine::CultureInfo::SetCurrent(*ru);
  EXPECT_EQ(MFormat::SizeSuffix(1'000'000, 1), "976,6 KB");
}

TEST_F(MFormatTest, SpriteTags) {
  CurrencyContainer mixed;
  mixed.Set({EItemType::RUB, 0});
  mixed.Set({EItemType::USD, 5});
  // In the tintable tags the space before the closing bracket is where the tint goes, and it stays
  // when there is none. The last flag differs between calls: false picks the Light sprite in
  // CurrencyWithIcon but the plain one in CurrencyContainer. Zero amounts are skipped, so an
  // all-zero container gives an empty text. A default colour adds no colour attribute to
  // Authority.
  const std::pair<std::string, std::string> cases[] = {
      {MFormat::SpriteIcon("Star", false), R"(<sprite name="Star" >)"},
      {MFormat::SpriteIcon("Star", true), R"(<sprite name="Star" tint=1>)"},
      {MFormat::GoodsIcon(4, true), R"(<sprite name="Good_4" tint=1>)"},
      {MFormat::CurrencyIcon(EItemType::RUB, false, false), R"(<sprite name="RUBLight" >)"},
      {MFormat::CurrencyIcon(EItemType::USD, true, true), R"(<sprite name="USD" tint=1>)"},
      {MFormat::Icon(IconType::Power, false, true), R"(<sprite name="Power" >)"},
      {MFormat::CurrencyWithIcon({EItemType::RUB, 1500}, true, false, true), R"(<sprite name="RUB" > 1.5 K)"},
      {MFormat::CurrencyWithIcon({EItemType::Seeds, 1500}, false, true, false),
       R"(<sprite name="SeedsLight" tint=1> 1500)"},
      {MFormat::CurrencyContainer(mixed, true, false, false), R"(<sprite name="USD" > 5)"},
      {MFormat::CurrencyContainer(CurrencyContainer::RUB_USD(1, 2), true, false, false),
       R"(<sprite name="RUB" > 1 <sprite name="USD" > 2)"},
      {MFormat::CurrencyContainer(CurrencyContainer::Zero(), true, false, false), ""},
      {CurrencyContainer::RUB_USD(1500, 0).ToString(), R"(<sprite name="RUB" > 1500)"},
      {MFormat::Energy(5), R"(<sprite name="Energy"> 5)"},
      {MFormat::Power(10, false, false), R"(<sprite name="PowerLight" > 10)"},
      {MFormat::Authority(7, true), R"(<sprite name="Authority" tint=1>7)"},
      {MFormat::Authority(engine::Color()), R"(<sprite name="Authority">)"},
      {MFormat::Authority(engine::Color(1, 0, 0, 1)), R"(<sprite name="Authority" color=#FF0000>)"},
      {MFormat::HealthBar(3, 10), R"(<sprite name="Health" >3 / 10)"},
      {MFormat::Quantity(3), "x3"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The fields of a reward text record that the icon reads.
struct RewardText {
  // GetRewardIcon accepts this local struct, so it depends on the member names type and
  // GetGoodIconID, not on one class.
  EItemType type = EItemType::None;
  int icon = 0;
  int GetGoodIconID() const { return icon; }
};

TEST_F(MFormatTest, RewardIconsUseTheGoodsIconOnlyForGoods) {
  EXPECT_EQ(MFormat::GetRewardIcon(RewardText{EItemType::Goods, 12}, true),
            R"(<sprite name="Good_12" tint=1>)");
  // The goods number 12 is ignored for another type, and no tint is added, though the flag is the
  // same.
  EXPECT_EQ(MFormat::GetRewardIcon(RewardText{EItemType::USD, 12}, true), R"(<sprite name="USD" >)");
}

TEST_F(MFormatTest, CurrencyContainerDifferences) {
  // The back reference \1 demands the same colour on the arrow as on the amount.
  const std::regex gain(
      R"(<sprite name="RUB">100<color=#([0-9A-F]{6})><sprite name="Arrow_Green" color=#\1>50</color>)");
  EXPECT_TRUE(std::regex_match(
      MFormat::CurrencyContainerDiff(CurrencyContainer::RUB(100), CurrencyContainer::RUB(150), true), gain));

  // A loss shows the signed difference and no arrow; CurrencyContainerNext below shows the new
  // amount, 100, in place of −50.
  const std::string loss =
      MFormat::CurrencyContainerDiff(CurrencyContainer::RUB(150), CurrencyContainer::RUB(100), true);
  EXPECT_TRUE(std::regex_match(loss, std::regex(R"(<sprite name="RUB">150<color=#[0-9A-F]{6}>-50</color>)")))
      << loss;
  const std::string next =
      MFormat::CurrencyContainerNext(CurrencyContainer::RUB(150), CurrencyContainer::RUB(100), true);
  EXPECT_TRUE(std::regex_match(next, std::regex(R"(<sprite name="RUB">150<color=#[0-9A-F]{6}>100</color>)")))
      << next;
  // Green and red differ.
  EXPECT_NE(loss.substr(loss.find("#"), 7),
            MFormat::CurrencyContainerDiff(CurrencyContainer::RUB(1), CurrencyContainer::RUB(2), true)
                .substr(std::string(R"(<sprite name="RUB">1<color=)").size(), 7));

  // Unchanged amounts show alone; zero end amounts are skipped; no separators between currencies.
  EXPECT_EQ(MFormat::CurrencyContainerDiff(CurrencyContainer::RUB_USD(100, 3),
                                           CurrencyContainer::RUB_USD(100, 0), false),
            R"(<sprite name="RUB">100)");
  EXPECT_EQ(MFormat::CurrencyContainerDiff(CurrencyContainer::RUB_USD(1500, 2),
                                           CurrencyContainer::RUB_USD(1500, 2), true),
            R"(<sprite name="RUB">1.5 K<sprite name="USD">2)");

  // A type missing at the start counts as zero and is added to the start container.
  CurrencyContainer start;
  const std::string added = MFormat::CurrencyContainerDiff(start, CurrencyContainer::USD(5), true);
  EXPECT_EQ(added.rfind(R"(<sprite name="USD">0<color=#)", 0), 0u) << added;
  // The call writes to its first argument, so a container passed in comes back with an added type.
  EXPECT_TRUE(start.Has(EItemType::USD));
}

TEST_F(MFormatTest, NamesComeFromLocalization) {
  engine::LogCapture log;
  EXPECT_EQ(MFormat::CurrencyName(EItemType::RUB, ECurrencyNameFormat::Single), "Roubles");
  EXPECT_EQ(MFormat::CurrencyName(EItemType::RUB, ECurrencyNameFormat::Many), "Roubles");
  EXPECT_EQ(MFormat::CurrencyName(EItemType::RUB, ECurrencyNameFormat::NotEnough), "Not enough roubles");
  // The key is built from the type's name in lower case; without a term the result is the key
  // between # signs, with a warning.
  EXPECT_EQ(MFormat::CurrencyName(EItemType::MinigameHubTickets, ECurrencyNameFormat::Single),
            "#Main/currency.name.minigamehubtickets#");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "<color=#FF0000>Warning: Localization key Main/currency.name.minigamehubtickets not found</color>"));

  // The first letter selects the term for chance and home, while a B tile is looked up by its
  // whole id. An unknown letter gives an empty key after Main/, and an empty id throws.
  EXPECT_EQ(MFormat::TileNameLocalized("B12"), "Bakery");
  EXPECT_EQ(MFormat::TileNameLocalized("C3"), "Chance");
  EXPECT_EQ(MFormat::TileNameLocalized("X"), "Home");
  EXPECT_EQ(MFormat::TileNameLocalized("Q1"), "#Main/#");
  EXPECT_THROW(MFormat::TileNameLocalized(""), engine::ArgumentOutOfRange);
}

TEST_F(MFormatTest, StatValues) {
  EXPECT_EQ(MFormat::StatValue(0.25f, true), "25");
  // 0.15f is not exactly 0.15, so this also shows that no stray digits are printed.
  EXPECT_EQ(MFormat::StatValue(0.15f, true), "15");
  EXPECT_EQ(MFormat::StatValue(1.5f, false), "1.5");
  // This enum belongs to the test, so the percent rule goes by the number: 13, 15 and 16 are
  // percentages, 1 and 2 are not.
  EXPECT_EQ(MFormat::StatValue(TestStat::AttackCritChance, engine::Value(0.15f)), "15");
  EXPECT_EQ(MFormat::StatValue(TestStat::EvadeChance, engine::Value(0.5)), "50");
  EXPECT_EQ(MFormat::StatValue(TestStat::Damage, engine::Value(42)), "42");
  EXPECT_EQ(MFormat::StatValue(TestStat::Damage, std::nullopt), "");
  EXPECT_TRUE(MFormat::IsPercentStat(TestStat::MissChance));
  EXPECT_FALSE(MFormat::IsPercentStat(TestStat::Health));
}

TEST(MFormatTextTest, FilterToRegexMatchesWholeIdsLiterally) {
  struct Case {
    const char* filter;
    const char* id;
    bool matches;
  };
  // The star is the only wildcard and may match nothing. Other signs are taken literally: read as
  // a pattern, a+b(1) would match aab1. The whole id must fit, case included.
  const Case cases[] = {
      {"tile.*", "tile.abc", true}, {"tile.*", "tileXabc", false}, {"tile.*", "tile.", true},
      {"tile.*", "xtile.a", false}, {"Btn*", "Btn", true},         {"a+b(1)", "a+b(1)", true},
      {"a+b(1)", "aab1", false},    {"#x$^|?", "#x$^|?", true},    {"[{\\}]", "[{\\}]", true},
      {"Tile", "tile", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MFormat::FilterToRegex(c.filter).IsMatch(c.id), c.matches) << c.filter << " vs " << c.id;
}

TEST(MFormatTextTest, ReverseReversesCharacters) {
  EXPECT_EQ(MFormat::Reverse("abc"), "cba");
  // Cyrillic letters take two bytes each in UTF-8, so reversing bytes would spoil the text.
  EXPECT_EQ(MFormat::Reverse("привет"), "тевирп");
  EXPECT_EQ(MFormat::Reverse(""), "");
}

TEST(MFormatNoLocalizationTest, ShortFormsFallBackToEmptySuffixesAndNamesFail) {
  ASSERT_EQ(ServiceLocator::Instance(), nullptr);
  MFormat::InvalidateSuffixCache();
  // The space between number and suffix stays when the suffix is empty.
  EXPECT_EQ(MFormat::SplitThousands(1500, true), "1.5 ");
  EXPECT_THROW(MFormat::CurrencyName(EItemType::RUB, ECurrencyNameFormat::Single), engine::InvalidOperation);
  // Timers have no such fallback: the unit letters replace empty texts, not an absent service.
  EXPECT_THROW(MFormat::Time(5), engine::InvalidOperation);
}

}  // namespace m_format_tests
