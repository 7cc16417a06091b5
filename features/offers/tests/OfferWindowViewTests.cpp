/*
 * Checks what the offer window shows and how its template is chosen. The text, grid and rarity
 * rules are static functions tested with plain values, while the last two tests build the real
 * window template and read the record that maps offer window ids to templates. Tests that create
 * scene objects use the fixture with the harness; the purely textual ones do without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "features/offers/ui/OfferWindowPrefabsConfig.h"
#include "features/offers/ui/OfferWindowTemplates.h"
#include "features/offers/ui/OfferWindowView.h"
#include "tests/support/Harness.h"

namespace {

// Scene objects need a running player.
class OfferWindowSceneTest : public ::testing::Test {
 protected:
  // Built anew for each test and alive until its body has ended, so scene objects can be created
  // and destroyed inside the test.
  testing_support::Harness harness;
};

// A text without a placeholder gets a space and the count at its end, so a translation that lacks
// {0} still shows the number. A count of -3 is shown as 0, in both places of the second text.
TEST(OfferWindowViewTests, PurchasesLeftFillsEveryPlaceholderOrAppendsTheCountNeverBelowZero) {
  struct Case {
    const char* textTemplate;
    int count;
    const char* expected;
  };
  const Case cases[] = {
      {"Purchases left: {0}", 2, "Purchases left: 2"},
      {"Осталось покупок", 2, "Осталось покупок 2"},
      {"{0} of {0}", -3, "0 of 0"},
      {"Purchases left: {0}", 0, "Purchases left: 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OfferWindowView::AvailablePurchasesText(c.textTemplate, c.count), c.expected) << c.textTemplate;
}

// The same data object is changed step by step, so each check depends on the fields set before it.
TEST(OfferWindowViewTests, TheOldPriceIsStruckThroughBeforeThePriceOnlyWhenBothAreThere) {
  OfferWindowViewData data;
  data.PriceText = "$4.99";
  data.OldPriceText = "$9.99";
  EXPECT_EQ(OfferWindowView::BuildPriceText(data), "$4.99") << "not asked for";
  data.ShowOldPrice = true;
  EXPECT_EQ(OfferWindowView::BuildPriceText(data),
            "<s color=#FF0000><color=#EFDDB580><size=22>$9.99</size></color></s> $4.99");
  // With the old price gone the flag is still on, yet the plain price must come out without empty
  // strike-through tags.
  data.OldPriceText.clear();
  EXPECT_EQ(OfferWindowView::BuildPriceText(data), "$4.99");
  data.OldPriceText = "$9.99";
  data.PriceText.clear();
  EXPECT_EQ(OfferWindowView::BuildPriceText(data), "") << "no price from the store: nothing to strike through";
}

TEST_F(OfferWindowSceneTest, GridColumnsFollowTheRewardCountUnlessOverridden) {
  engine::GameObject& holder = engine::GameObject::CreateUI("Grid");
  auto& grid = holder.AddComponent<engine::ui::GridLayoutGroup>();
  // Indexed by reward count minus one: four rewards make two rows of two, and five or more use
  // three columns.
  const int byCount[] = {1, 2, 3, 2, 3, 3, 3};
  for (int count = 1; count <= 7; ++count) {
    OfferWindowView::ApplyGrid(&grid, count, 0);
    EXPECT_EQ(grid.constraint, engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount, byCount[count - 1]) << count << " rewards";
  }
  // Five rewards would give 3 columns, so the 4 can come only from the override.
  OfferWindowView::ApplyGrid(&grid, 5, 4);
  EXPECT_EQ(grid.constraintCount, 4) << "an override wins";
  // Relies on the 4 left by the call above: with no rewards even the override of 1 is not applied.
  OfferWindowView::ApplyGrid(&grid, 0, 1);
  EXPECT_EQ(grid.constraintCount, 4) << "no rewards change nothing";
  engine::Object::Destroy(holder);
}

// The cast 42 matches no named rarity and still has to yield a usable preset name.
TEST(OfferWindowViewTests, RaritiesPickTheirCardPresetAndEveryOtherValueCommon) {
  EXPECT_STREQ(OfferWindowView::RarityPresetName(ERarity::Rare), "Rare");
  EXPECT_STREQ(OfferWindowView::RarityPresetName(ERarity::Epic), "Epic");
  EXPECT_STREQ(OfferWindowView::RarityPresetName(ERarity::Legendary), "Legendary");
  EXPECT_STREQ(OfferWindowView::RarityPresetName(ERarity::Boss), "Boss");
  EXPECT_STREQ(OfferWindowView::RarityPresetName(ERarity::Common), "Common");
  EXPECT_STREQ(OfferWindowView::RarityPresetName(static_cast<ERarity>(42)), "Common");
}

// The window's own template: without rewards neither tiles nor card show, in either layout; an id the
// template has no view config for ends the set-up with an error.
TEST_F(OfferWindowSceneTest, TheTemplateServesBothIdsAndRefusesAnUnknownOne) {
  engine::GameObject& window = engine::Instantiate(OfferWindowTemplates::MakeOfferWindow());
  auto* view = window.GetComponent<OfferWindowView>();
  // Stops the test here if the component is missing, as everything below goes through this
  // pointer.
  ASSERT_NE(view, nullptr);
  OfferWindowViewData data;
  data.Title = "Megapack";
  // Three purchases are left, yet the flag alone decides: the label is hidden and its text is
  // emptied.
  data.ShowAvailablePurchases = false;
  data.AvailablePurchases = 3;
  data.CharacterRarity = ERarity::Epic;
  view->Setup(data, OfferWindowTemplates::CharacterId, {}, {});
  EXPECT_TRUE(view->IsCharacterOfferLayout());
  EXPECT_EQ(view->ActiveCharacterRarity(), ERarity::Epic);
  EXPECT_EQ(view->_characterLayoutTitleText->text(), "Megapack");
  EXPECT_FALSE(view->_characterCardRoot->activeSelf()) << "no rewards, no card";
  EXPECT_FALSE(view->_availablePurchasesText->gameObject().activeSelf());
  EXPECT_EQ(view->_availablePurchasesText->text(), "");
  // The same window is set up a second time, so the Epic rarity of the first offer must not
  // linger; without a rarity it falls back to Common.
  data.CharacterRarity.reset();
  view->Setup(data, OfferWindowTemplates::DefaultId, {}, {});
  EXPECT_FALSE(view->IsCharacterOfferLayout());
  EXPECT_EQ(view->ActiveCharacterRarity(), ERarity::Common);
  EXPECT_THROW(view->Setup(data, "OfferWindow_Missing", {}, {}), std::exception);
  engine::Object::Destroy(window);
}

TEST_F(OfferWindowSceneTest, TemplatesRecordFallsBackToItsDefaultAndRejectsABrokenFile) {
  // Makes the window template known by name before the records below look it up; "Nowhere" is
  // never listed under that call's expected names and serves as the missing one.
  OfferWindowTemplates::Register();
  // If the second entry for "A" won, it would point to the missing template, and this record has
  // no default to fall back on.
  const auto firstWins = std::dynamic_pointer_cast<OfferWindowPrefabsConfig>(OfferWindowPrefabsConfig::Read(
      engine::json::Parse(R"({"prefabs": [{"id": "A", "prefab": "OfferWindowView"}, {"id": "A", "prefab": "Nowhere"}]})")));
  ASSERT_TRUE(firstWins);
  EXPECT_EQ(firstWins->GetPrefab("A").name(), "OfferWindowView") << "the first of repeated ids wins";
  EXPECT_FALSE(firstWins->GetPrefab("B").IsValid()) << "not listed and no default";
  // The default covers three cases: a listed id whose template is missing, an id that is not
  // listed, and an empty id.
  const auto withDefault = std::dynamic_pointer_cast<OfferWindowPrefabsConfig>(OfferWindowPrefabsConfig::Read(
      engine::json::Parse(R"({"prefabs": [{"id": "B", "prefab": "Nowhere"}], "default": "OfferWindowView"})")));
  ASSERT_TRUE(withDefault);
  EXPECT_EQ(withDefault->GetPrefab("B").name(), "OfferWindowView") << "an unregistered template: the default";
  EXPECT_EQ(withDefault->GetPrefab("unknown").name(), "OfferWindowView");
  EXPECT_EQ(withDefault->GetPrefab("").name(), "OfferWindowView");
  OfferWindowPrefabsConfig empty({}, "");
  EXPECT_FALSE(empty.GetPrefab("A").IsValid());
  // The id is a number where the other records have a string, and the entry names no prefab;
  // reading has to fail at once instead of yielding a record with a hole.
  EXPECT_THROW(OfferWindowPrefabsConfig::Read(engine::json::Parse(R"({"prefabs": [{"id": 3}]})")),
               engine::InvalidData);
}

}  // namespace
