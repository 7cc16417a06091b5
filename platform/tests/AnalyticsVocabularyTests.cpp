/*
 * Pins the numbers behind the analytics enum names, the way a parameter list becomes event data,
 * and the rule for naming an ad's placement. Enum names are parsed as text and cast to integers,
 * so a renamed or renumbered member among those checked makes a test fail. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ERarity.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"
#include "startup/foundation/AnalyticsParameter.h"

namespace analytics_vocabulary_tests {

// Goes from text to enum member to integer, so one comparison covers both the spelling and the
// number. E has to be an enum that engine::Enum can parse.
template <class E>
int Number(const char* name) {
  return static_cast<int>(engine::Enum::Parse<E>(name));
}

TEST(AnalyticsVocabularyTest, MembersKeepTheirWireNumbers) {
  // The counts catch members added or removed that the samples below do not mention. Adding a
  // member on purpose means updating its count here.
  EXPECT_EQ(engine::EnumInfoOf<EMechanicName>().Members().size(), 41u);
  EXPECT_EQ(engine::EnumInfoOf<EMechanicDetail>().Members().size(), 111u);
  EXPECT_EQ(engine::EnumInfoOf<EAdFormat>().Members().size(), 4u);

  struct Case {
    const char* name;
    int number;
  };
  // A sample, not the full list. PvpEvent at 40 fits a count of 41 with numbering from zero.
  for (const Case& c : std::vector<Case>{{"Shop", 0}, {"Map", 2}, {"IAP", 5}, {"StartBalance", 7}, {"Quest", 10},
                                         {"Fight", 13}, {"Regeneration", 25}, {"Error", 29}, {"CaseMigration", 32},
                                         {"PvpEvent", 40}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Number<EMechanicName>(c.name), c.number);
  }
  // Bossfight at 45 and BossFight at 95 differ only in the case of one letter, so parsing must be
  // case-sensitive to tell them apart.
  for (const Case& c : std::vector<Case>{{"SpecialOffers", 0},
                                         {"Simple", 4},
                                         {"Side", 13},
                                         {"Business", 16},
                                         {"Shop", 19},
                                         {"Offline", 24},
                                         {"BySession", 25},
                                         {"Roll", 26},
                                         {"ByPlayer", 31},
                                         {"Lootbox", 40},
                                         {"Bossfight", 45},
                                         {"ExternalStoreOrder", 46},
                                         {"RubWipe", 47},
                                         {"Quest", 48},
                                         {"Kiosk", 49},
                                         {"QDS_collect_RUB", 72},
                                         {"QDS_upgrade_N_kiosks", 78},
                                         {"BossFight", 95},
                                         {"Error", 98},
                                         {"ExternalStore", 99},
                                         {"PvpEvent", 110}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Number<EMechanicDetail>(c.name), c.number);
  }
  EXPECT_EQ(Number<EAdFormat>("Rewarded"), 2);
  EXPECT_EQ(Number<EAdFormat>("Native"), 3);
}

TEST(AnalyticsParameterTest, ToEventDataKeepsTheLastValueOfARepeatedKeyAndNullValues) {
  // A null list gives empty data instead of an error.
  EXPECT_EQ(AnalyticsParameterExtensions::ToEventData(nullptr).Count(), 0u);

  // Amount is listed twice, first with 3 and then with 7, so seven parameters give six keys.
  const std::vector<AnalyticsParameter> parameters = {
      {"MechanicName", EMechanicName::Map}, {"Amount", 3},  {"Rarity", ERarity::Epic},
      {"ObjectName", nullptr},              {"Amount", 7},  {"IsNew", true},
      {"Status", "collect"}};
  const auto data = AnalyticsParameterExtensions::ToEventData(parameters);
  // Amount keeps the position of its first entry, although its value comes from the later one.
  EXPECT_EQ(data.Keys(),
            (std::vector<std::string>{"MechanicName", "Amount", "Rarity", "ObjectName", "IsNew", "Status"}));
  EXPECT_EQ(data.At("Amount"), engine::Value(7));
  // Checks for the key before reading it: a parameter with a null value is kept, which is
  // different from being left out.
  ASSERT_TRUE(data.ContainsKey("ObjectName"));
  EXPECT_TRUE(data.At("ObjectName").IsNull());
  // Enum values stay boxed at this stage, and their text is the member name.
  EXPECT_EQ(data.At("MechanicName").As<engine::BoxedEnum>().text, "Map");
  EXPECT_EQ(data.At("Rarity").As<engine::BoxedEnum>().text, "Epic");
  EXPECT_EQ(data.At("IsNew"), engine::Value(true));
  EXPECT_EQ(data.At("Status"), engine::Value(std::string("collect")));
}

// The same object is changed step by step. With the mechanic left at Shop, switching the format
// from Interstitial to Rewarded alone turns the result from empty into "Shop".
TEST(AdDetailsDataTest, OnlyARewardedAdNamesItsPlacement) {
  Analytics::Shared::AdDetailsData ad;
  ad.MechanicName = EMechanicName::Shop;
  ad.EAdFormat = EAdFormat::Interstitial;
  EXPECT_EQ(ad.RewardedPlacement(), std::nullopt);
  ad.EAdFormat = EAdFormat::Rewarded;
  EXPECT_EQ(ad.RewardedPlacement(), "Shop");
  ad.MechanicName = EMechanicName::Minigame;
  EXPECT_EQ(ad.RewardedPlacement(), "Minigame");
}

}  // namespace analytics_vocabulary_tests
