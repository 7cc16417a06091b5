/*
 * Pins down the value behaviour of the visual records: fixed type names, equality, hashing,
 * shallow copies, text form, and icon maps built on first use. Small helpers create sprites,
 * profiles and common records, and most tests then walk a table of cases or compare pointers to
 * see what is shared and what is copied. The last part uses its own fixture to check the reward
 * line text, which needs localization reachable outside the call. No frames are run, since the
 * calls here answer directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/ItemVisualSized.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "economy/visuals/RewardInfoData.h"
#include "engine/Exception.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "fight/FightData.h"
#include "fight/TrophyData.h"
#include "tests/support/FakeLocalization.h"
#include "ui/DromakProfileData.h"
#include "ui/items/ItemCommonVisualData.h"

namespace item_visual_records_tests {

using Ad = MonetizationItemVisual::AdItemVisual;
using Buy = MonetizationItemVisual::BuyItemVisual;

SpriteRef Art(const std::string& name) {
  return engine::Sprites::Get(name);
}

// Makes a new map on every call. Two calls with one name give equal contents in different objects,
// which the equality test depends on.
IconMapRef Icons(const std::string& name) {
  return std::make_shared<IconMap>(IconMap{{EItemSize::Default, Art(name)}});
}

// The amount is always "10" and the type RUB, so a test can tell what a wrapping record took from
// here and what it set itself. Because of the default argument, each call without icons gets its
// own icon map.
std::shared_ptr<ItemCommonVisualData> Common(std::string name = "Roubles", IconMapRef icons = Icons("RUB"),
                                             SpriteRef rarity = nullptr) {
  return std::make_shared<ItemCommonVisualData>(std::move(name), "10", std::move(icons), EItemType::RUB,
                                                std::move(rarity));
}

std::shared_ptr<DromakProfileData> Profile(std::string name) {
  auto profile = std::make_shared<DromakProfileData>();
  profile->name = std::move(name);
  return profile;
}

std::shared_ptr<FightData> Fight(EFightResult result) {
  auto fight = std::make_shared<FightData>();
  fight->result = result;
  return fight;
}

// Records that wrap others keep their own item type: the lootbox case is built around a RUB record
// and must still report Lootbox. The name, in contrast, is taken from the wrapped item, the
// profile or the fight result, as the expected columns show.
TEST(ItemVisualRecords, EveryRecordHasItsFixedNameAndType) {
  auto box = Common("Gold box");
  auto lootbox = std::make_shared<LootboxVisual>(box, nullptr, nullptr, nullptr, "Box/descr", false);
  struct Case {
    std::shared_ptr<const ItemVisual> visual;
    std::string typeName;
    std::string name;
    EItemType type;
  };
  // The two FightEndVisual cases differ only in the result, which shows that the name is the
  // result's text and that None is accepted too.
  const std::vector<Case> cases = {
      {Common("Roubles"), "ItemCommonVisualData", "Roubles", EItemType::RUB},
      {std::make_shared<ItemCommonVisualList>(nullptr), "ItemCommonVisualList", "Rewards", EItemType::None},
      {std::make_shared<Empty>(), "Empty", "", EItemType::None},
      {lootbox, "LootboxVisual", "Gold box", EItemType::Lootbox},
      {std::make_shared<OfferVisual>(Common("Starter"), Common("Price"), nullptr, 3), "OfferVisual",
       "Starter", EItemType::SpecialOffer},
      {std::make_shared<SpecialOfferVisual>("Pack", nullptr), "SpecialOfferVisual", "Pack",
       EItemType::SpecialOffer},
      {std::make_shared<Ad>("Watch", box, nullptr, nullptr, "Free"), "AdItemVisual", "Watch", EItemType::Ads},
      {std::make_shared<Buy>("Buy", box, box), "BuyItemVisual", "Buy", EItemType::IAP},
      {std::make_shared<BuildingVisual>(nullptr, "Bakery"), "BuildingVisual", "Bakery", EItemType::Kiosk},
      {std::make_shared<DromakVisual>(std::make_shared<DromakCardDrawerData>()), "DromakVisual", "",
       EItemType::ConcreteDromak},
      {std::make_shared<DromakShardsVisual>(Common("Shards"), nullptr, engine::Color(1, 0, 0, 1)),
       "DromakShardsVisual", "Shards", EItemType::ConcreteDromakShards},
      {std::make_shared<FightBeginVisual>(Profile("Boris"), 10, 20), "FightBeginVisual", "Boris",
       EItemType::ConcreteDromak},
      {std::make_shared<PvpFightBeginVisual>(Profile("Ivan"), Profile("Me"), nullptr, nullptr, 1, 2, false),
       "PvpFightBeginVisual", "Ivan", EItemType::ConcreteDromak},
      {std::make_shared<FightEndVisual>(Fight(EFightResult::Defeat), nullptr), "FightEndVisual", "Defeat",
       EItemType::ConcreteDromak},
      {std::make_shared<FightEndVisual>(Fight(EFightResult::None), nullptr), "FightEndVisual", "None",
       EItemType::ConcreteDromak},
      {std::make_shared<TrophyVisual>(std::make_shared<TrophyData>()), "TrophyVisual", "Trophy",
       EItemType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    EXPECT_EQ(c.visual->TypeName(), c.typeName);
    EXPECT_EQ(c.visual->LocalizedName, c.name);
    EXPECT_EQ(c.visual->ItemType, c.type);
  }
}

// Covers three rules for records built around another: which parts they take over, that they take
// them at construction, and that a missing main part is refused.
TEST(ItemVisualRecords, RecordsAroundANestedItemTakeItsPartsOnceAndRefuseAnAbsentOne) {
  auto box = Common("Gold box", Icons("box"), Art("rare_badge"));
  // The type is changed to Goods and a badge is set, so that the checks below can show neither is
  // carried over to the lootbox.
  box->ItemType = EItemType::Goods;
  const LootboxVisual lootbox(box, nullptr, nullptr, nullptr, "", true);
  EXPECT_EQ(lootbox.LocalizedName, "Gold box");
  EXPECT_EQ(lootbox.Amount, "10");
  // The icon map is shared and not duplicated, hence the comparison of raw pointers.
  EXPECT_EQ(lootbox.Icons.get(), box->Icons.get());
  EXPECT_EQ(lootbox.ItemType, EItemType::Lootbox);
  // The badge stays behind on the nested box; the wrapping record starts without one.
  EXPECT_EQ(lootbox.RarityIcon, nullptr);

  // Renaming the copy must not touch the source. The shards record is built from the box after
  // this and still has to read "Gold box".
  auto renamed = box->Copy();
  renamed->LocalizedName = "Silver box";
  const DromakShardsVisual shards(box, nullptr, {});
  // This change comes after both records were built, so it shows that they hold their own copy of
  // the name.
  box->LocalizedName = "Changed later";
  EXPECT_EQ(shards.LocalizedName, "Gold box");
  EXPECT_EQ(lootbox.LocalizedName, "Gold box");

  // In each case the argument that supplies the name is null. The other arguments may be null, as
  // the accepted records above show.
  const std::vector<std::function<void()>> absent = {
      [] { LootboxVisual(nullptr, nullptr, nullptr, nullptr, "", false); },
      [] { OfferVisual(nullptr, Common(), nullptr, 0); },
      [] { DromakShardsVisual(nullptr, nullptr, {}); },
      [] { FightBeginVisual(nullptr, 1, 2); },
      [] { PvpFightBeginVisual(nullptr, Profile("Me"), nullptr, nullptr, 1, 2, false); },
      [] { FightEndVisual(nullptr, nullptr); },
  };
  // The trace gives the index, the only way to tell which of the unnamed lambdas failed.
  for (std::size_t i = 0; i < absent.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(absent[i](), engine::ArgumentNull);
  }
  // The name is taken when built: a later change of the profile does not reach it.
  auto leader = Profile("Boris");
  const FightBeginVisual begin(leader, 1, 2);
  leader->name = "Other";
  EXPECT_EQ(begin.LocalizedName, "Boris");
}

// Nested records are compared by value, but icon maps, lists and drawer requests by identity. Code
// that rebuilds an equal list therefore gets an unequal record.
TEST(ItemVisualRecords, EqualityComparesTheDynamicTypeAndEveryMemberAndEqualRecordsHashAlike) {
  auto icons = Icons("RUB");
  auto box = Common("Box", icons);
  auto items = std::make_shared<ItemCommonVisualDataList>(ItemCommonVisualDataList{Common()});
  // Holds the same elements as items in another object, for the case that must come out unequal.
  auto sameContentItems = std::make_shared<ItemCommonVisualDataList>(*items);
  auto chances = std::make_shared<ChanceList>(ChanceList{100});
  auto profile = Profile("Ivan");
  auto drawer = std::make_shared<DromakCardDrawerData>();
  struct Case {
    const char* what;
    std::shared_ptr<const ItemVisual> a;
    std::shared_ptr<const ItemVisual> b;
    bool equal;
  };
  // Apart from the first cases, the pairs differ in one respect at a time, such as only the flip
  // or only the alpha of 1 against 0.5, so a member left out of the comparison shows up as a
  // failure of its own row.
  const std::vector<Case> cases = {
      {"two empties", std::make_shared<Empty>(), std::make_shared<Empty>(), true},
      {"empty and an unnamed common record", std::make_shared<Empty>(),
       std::make_shared<ItemCommonVisualData>("", "", nullptr, EItemType::None), false},
      {"the same icon map", Common("A", icons), Common("A", icons), true},
      {"icon maps with the same content", Common("A", Icons("RUB")), Common("A", Icons("RUB")), false},
      {"another amount", Common("A", icons),
       std::make_shared<ItemCommonVisualData>("A", "11", icons, EItemType::RUB), false},
      {"lootboxes over the same lists",
       std::make_shared<LootboxVisual>(box, items, chances, nullptr, "k", true),
       std::make_shared<LootboxVisual>(box, items, chances, nullptr, "k", true), true},
      {"lootboxes over equal lists", std::make_shared<LootboxVisual>(box, items, chances, nullptr, "k", true),
       std::make_shared<LootboxVisual>(box, sameContentItems, chances, nullptr, "k", true), false},
      {"nested boxes equal by value",
       std::make_shared<LootboxVisual>(Common("Box", icons), items, chances, nullptr, "k", true),
       std::make_shared<LootboxVisual>(Common("Box", icons), items, chances, nullptr, "k", true), true},
      {"offers without lootbox", std::make_shared<OfferVisual>(box, box, nullptr, 1),
       std::make_shared<OfferVisual>(box, box, nullptr, 1), true},
      {"an offer with and one without lootbox",
       std::make_shared<OfferVisual>(
           box, box, std::make_shared<LootboxVisual>(box, items, chances, nullptr, "", false), 1),
       std::make_shared<OfferVisual>(box, box, nullptr, 1), false},
      {"ad and buy of one reward", std::make_shared<Ad>("X", box, nullptr, nullptr, ""),
       std::make_shared<Buy>("X", box, nullptr), false},
      {"buys whose rewards are equal by value", std::make_shared<Buy>("X", Common("R", icons), nullptr),
       std::make_shared<Buy>("X", Common("R", icons), nullptr), true},
      {"pvp and plain intro",
       std::make_shared<PvpFightBeginVisual>(profile, profile, nullptr, nullptr, 1, 2, false),
       std::make_shared<FightBeginVisual>(profile, 1, 2), false},
      {"pvp intros apart in the flip",
       std::make_shared<PvpFightBeginVisual>(profile, profile, nullptr, nullptr, 1, 2, false),
       std::make_shared<PvpFightBeginVisual>(profile, profile, nullptr, nullptr, 1, 2, true), false},
      {"shards apart in the colour's alpha",
       std::make_shared<DromakShardsVisual>(box, nullptr, engine::Color(1, 0, 0, 1)),
       std::make_shared<DromakShardsVisual>(box, nullptr, engine::Color(1, 0, 0, 0.5f)), false},
      {"cards over one drawer request", std::make_shared<DromakVisual>(drawer, "Ivan"),
       std::make_shared<DromakVisual>(drawer, "Ivan"), true},
      {"cards over equal drawer requests", std::make_shared<DromakVisual>(drawer, "Ivan"),
       std::make_shared<DromakVisual>(std::make_shared<DromakCardDrawerData>(), "Ivan"), false},
      {"a record and nothing", Common(), nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VisualEquals(c.a, c.b), c.equal);
    // Checked in both directions, because a comparison driven by the type of the left side could
    // accept a derived record on one side only.
    EXPECT_EQ(VisualEquals(c.b, c.a), c.equal);
    // Only equal records must share a hash; unequal ones are allowed to collide, so nothing is
    // checked for them. The pointers are non-null here, since the row with a null is an unequal
    // one.
    if (c.equal) {
      EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode());
    }
  }
  EXPECT_TRUE(VisualEquals(nullptr, nullptr));
}

TEST(ItemVisualRecords, CopiesAreShallowKeepTheDynamicTypeAndLeaveTheSourceUnchanged) {
  auto items = std::make_shared<ItemCommonVisualDataList>(ItemCommonVisualDataList{Common()});
  auto source = std::make_shared<LootboxVisual>(Common("Box"), items, nullptr, nullptr, "k", true);
  // The copy is made through the base type on purpose, to show that the derived part is not sliced
  // off.
  const ItemCommonVisualData& asCommon = *source;

  std::shared_ptr<ItemCommonVisualData> copy = asCommon.Copy();
  EXPECT_EQ(copy->TypeName(), "LootboxVisual");
  EXPECT_TRUE(VisualEquals(copy, source));
  // Replacing the pointer in the copy leaves the source alone. Changing the contents of a shared
  // map would be seen by both, since the copy is shallow.
  auto replaced = std::make_shared<IconMap>(IconMap{{EItemSize::TextSymbolSize, Art("other")}});
  copy->Icons = replaced;
  EXPECT_NE(source->Icons.get(), replaced.get());
  EXPECT_FALSE(VisualEquals(copy, source));
  // The static_cast is valid because the type name was found to be "LootboxVisual" above.
  const auto& typed = static_cast<const LootboxVisual&>(*copy);
  // The list and the nested box are the same objects in both records, which is what shallow means
  // here.
  EXPECT_EQ(typed.items.get(), items.get());
  EXPECT_EQ(typed.box.get(), source->box.get());
}

// The exact text matters, spaces included: a null member prints as nothing after the equals sign,
// which leaves a double space before a closing brace.
TEST(ItemVisualRecords, TextFormListsBaseMembersThenOwnOnesWithNestedRecordsInTheirOwnForm) {
  EXPECT_EQ(Empty().ToString(), "Empty { LocalizedName = , ItemType = None }");
  const ItemCommonVisualData rub("Roubles", "1 500", nullptr, EItemType::RUB);
  EXPECT_EQ(rub.ToString(),
            "ItemCommonVisualData { LocalizedName = Roubles, ItemType = RUB, Amount = 1 500, Icons = , "
            "RarityIcon =  }");
  // The nested record prints in full with its own type name, while the null price leaves an empty
  // place.
  const Buy buy("Buy", std::make_shared<Empty>(), nullptr);
  EXPECT_EQ(buy.ToString(),
            "BuyItemVisual { LocalizedName = Buy, ItemType = IAP, RewardItem = Empty { LocalizedName = , "
            "ItemType = "
            "None }, PriceVisual =  }");
  // Shows three further forms: a profile prints as its type name, a sprite as its own name, and a
  // bool as "True" with a capital letter.
  const PvpFightBeginVisual pvp(Profile("Ivan"), nullptr, Art("ivan"), nullptr, 1, 2, true);
  EXPECT_EQ(
      pvp.ToString(),
      "PvpFightBeginVisual { LocalizedName = Ivan, ItemType = ConcreteDromak, EnemyLeader = "
      "DromakProfileData, "
      "PlayerPowerSum = 1, EnemyPowerSum = 2, PlayerProfile = , EnemyPortrait = ivan, PlayerPortrait = , "
      "FlipPlayerPortrait = True }");
}

// The map is built at the first read and then kept, so the source list has to be complete before
// anyone reads the dictionary.
TEST(ItemVisualRecords, IconMapsAreBuiltOnceAndARepeatedSizeFailsEveryRead) {
  auto list = std::make_shared<std::vector<ItemVisualSized>>();
  const ItemVisualSizedList empty(list);
  IconMapRef first = empty.VisualDictionary();
  EXPECT_TRUE(first->empty());
  // The list is extended after the first read, and the kept map must stay empty and be the same
  // object.
  list->emplace_back(EItemSize::Default, Art("late"));
  EXPECT_EQ(empty.VisualDictionary().get(), first.get());
  EXPECT_TRUE(empty.VisualDictionary()->empty());

  // Two entries with the same size have no unambiguous map. They are refused with an error, and
  // neither "a" nor "b" wins.
  auto repeated = std::make_shared<std::vector<ItemVisualSized>>(
      std::vector<ItemVisualSized>{{EItemSize::Default, Art("a")}, {EItemSize::Default, Art("b")}});
  const ItemVisualSizedList twice(repeated);
  EXPECT_THROW(twice.VisualDictionary(), engine::ArgumentError);
  // The second read must fail like the first one; a half-built map kept from the failed attempt
  // would be returned here.
  EXPECT_THROW(twice.VisualDictionary(), engine::ArgumentError);
  // A list object created without any source is an error, unlike an empty source, which gives an
  // empty map.
  EXPECT_THROW(ItemVisualSizedList().VisualDictionary(), engine::ArgumentNull);
  // The lootbox look follows the same rule for repeated sizes, again on every read.
  const LootboxVisualSizedData look("gold", nullptr, nullptr, repeated);
  EXPECT_THROW(look.VisualDictionary(), engine::ArgumentError);
  EXPECT_THROW(look.VisualDictionary(), engine::ArgumentError);

  // Leaving out the sized list is allowed for a look: it gets an empty list, so both Visual and
  // the dictionary can be read without a null check.
  const LootboxVisualSizedData bare("gold", Art("closed"), nullptr);
  ASSERT_NE(bare.Visual(), nullptr);
  EXPECT_TRUE(bare.Visual()->empty());
  EXPECT_TRUE(bare.VisualDictionary()->empty());

  const ItemVisualSizedList sized(std::make_shared<std::vector<ItemVisualSized>>(std::vector<ItemVisualSized>{
      {EItemSize::Default, Art("big")}, {EItemSize::TextSymbolSize, Art("small")}}));
  // Comparing the maps works because looking up a name again gives an equal sprite reference.
  const IconMap expected{{EItemSize::Default, Art("big")}, {EItemSize::TextSymbolSize, Art("small")}};
  EXPECT_EQ(*sized.VisualDictionary(), expected);
}

// AsText is static and is given no localization, so the fixture binds the fake and installs the
// service locator to make the terms reachable.
class RewardLineTest : public ::testing::Test {
 protected:
  RewardLineTest() {
    localization->terms[DeviceLanguage::English] = {{"Main/none", "No reward"},
                                                    {"Main/thousands_short", "K"}};
    // Bound before the container is resolved, so that the localization is there when the non-lazy
    // objects are created.
    container.Bind<ILocalization>().FromInstance(localization);
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    // The suffix cache outlives a single test. It is dropped once the terms are in place, so that
    // "K" is read from this fixture and not kept from earlier.
    MFormat::InvalidateSuffixCache();
  }
  // Drops the suffix taken from the fake, so later tests do not format amounts with it.
  ~RewardLineTest() override { MFormat::InvalidateSuffixCache(); }

  static std::shared_ptr<const RewardInfoData> Reward(EItemType type, std::int32_t value) {
    auto reward = std::make_shared<RewardInfoData>();
    reward->type = type;
    reward->value = value;
    return reward;
  }

  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
};

// Each reward becomes a sprite tag followed by its shortened amount, and the parts are joined by a
// space.
TEST_F(RewardLineTest, IconsAndShortAmountsBySpacesAndTheNoneTextForAnEmptyLine) {
  using Line = std::vector<std::shared_ptr<const RewardInfoData>>;
  // 1500 is shortened to "1.5 K" with the suffix from the terms, while 20 is small enough to stay
  // as it is.
  EXPECT_EQ(RewardInfoData::AsText(Line{Reward(EItemType::RUB, 1500), Reward(EItemType::Seeds, 20)}),
            "<sprite name=\"RUB\" >1.5 K <sprite name=\"Seeds\" >20");
  // A null entry gives an empty part but keeps its separator, which is why the expected text
  // starts with a space.
  EXPECT_EQ(RewardInfoData::AsText(Line{nullptr, Reward(EItemType::Seeds, 20)}),
            " <sprite name=\"Seeds\" >20");
  EXPECT_EQ(RewardInfoData::AsText(Line{}), "No reward");
  // Two null entries leave nothing but the separator, and such a blank line counts as empty and
  // gets the "No reward" text.
  EXPECT_EQ(RewardInfoData::AsText(Line{nullptr, nullptr}), "No reward");
  // A null list is a caller's error and throws, unlike an empty list.
  EXPECT_THROW(RewardInfoData::AsText(nullptr), engine::ArgumentNull);
  const RewardInfoData fresh;
  EXPECT_EQ(fresh.type, EItemType::None);
  EXPECT_EQ(fresh.value, 0);
  EXPECT_TRUE(fresh.item.empty());
}

}  // namespace item_visual_records_tests
