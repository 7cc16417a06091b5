/*
 * Enters the home, opens its furniture list and checks the drawn rows against the interior's own
 * data, then buys one step of each piece through its row. Room 0's furnitureObjects give the
 * expected values and the list's drawers the shown ones, matched by index. The first pass only
 * reads, so every row is seen at level 0 before the second pass starts spending from the shared
 * rouble balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/HomeRuns.h"
#include "board/Game.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/HomeScreenView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "hud/drawers/FurnitureDrawer.h"
#include "ui/MButton.h"

namespace furniture_list_in_game_test {

// Booted runs in which the player furnishes the home from its furniture list.
class FurnitureListInGameTest : public HomeRuns {
 protected:
  // Null if the home's manager is of another type. Game::inst must exist, so call it only after a
  // boot.
  static InteriorManager* Interior() {
    return dynamic_cast<InteriorManager*>(Game::inst->GetInteriorManager(EInteriorType::Home));
  }
  // The service is looked up by its interface and cast to the concrete provider, which gives the
  // tests its text templates; another implementation would yield null.
  static std::shared_ptr<HomeInteriorLocalizationProvider> Texts() {
    return std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(Service<IHomeInteriorLocalizationProvider>());
  }
  // Goes into the home as the player does, then taps the furniture button.
  static HomeScreenView& OpenList(testing_support::Harness& h, const engine::LogCapture& log) {
    // The home has to be open first, because its HUD holds the button that opens the list. The
    // check below is an EXPECT since a fatal assertion can't be used in a function that returns a
    // value.
    HomeUIView& homeHud = OpenHome(h, log);
    Tap(h, *homeHud.furnitureButton);
    HomeScreenView& list = *Home()->View()->HomeScreen();
    EXPECT_TRUE(h.RunUntil([&] { return list.rootIsActive(); }, 60));
    h.RunFor(1);
    return list;
  }
  // Looks the drawer up afresh on each call, so a check after a purchase reads the row the list
  // holds then. An index past the end throws.
  static FurnitureDrawer& Row(const HomeScreenView& list, std::size_t at) {
    return *list.drawers.at(at)->GetComponent<FurnitureDrawer>();
  }
};

// A new player's list: every row of room 0 names its piece, its level, its bonus and the step's price on its
// button, and a tap on that button buys the piece for the price; the list shows the new level at once.
TEST_F(FurnitureListInGameTest, EachRowNamesItsPieceLevelBonusAndPriceAndItsButtonBuysIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  // The balance is set once and must cover the first step of every piece in the room, as nothing
  // tops it up between purchases.
  Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 50000});
  HomeScreenView& list = OpenList(*h, log);
  InteriorManager& interior = *Interior();
  const auto& items = interior.rooms[0]->furnitureObjects;
  // Equal counts are what let one index address both a piece and its row in the loops below.
  ASSERT_EQ(list.drawers.size(), items.size());
  const auto texts = Texts();
  const engine::CultureInfo& culture = engine::CultureInfo::Current();
  // Builds the expected label from the localized template and the current culture, so the check
  // holds in whichever language the game runs.
  const auto levelText = [&](std::int32_t level) {
    return engine::text::Format(culture, texts->LevelShortLocalized(), level);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i]->furnitureID);
    Furniture& item = *items[i];
    ASSERT_EQ(item.Level(), 0);
    const FurnitureDrawer& row = Row(list, i);
    EXPECT_FALSE(row.nameText->text().empty());
    EXPECT_EQ(row.nameText->text(), item.info->localizedName());
    EXPECT_EQ(row.levelText->text(), levelText(0));
    EXPECT_FALSE(row.statText->text().empty());
    // A substring search, because the row may put other text around the bonus.
    EXPECT_NE(row.statText->text().find(item.GetStatText()), std::string::npos) << row.statText->text();
    EXPECT_NE(row.valueText->text().find("%"), std::string::npos) << row.valueText->text();
    EXPECT_FALSE(row.lockedGroup->activeSelf()) << "the first step of room 0 is open";
    // Label 0 is the caption and label 1 the price; the size is asserted before either is indexed.
    ASSERT_EQ(row.buyButton->buttonTextList.size(), 2u);
    EXPECT_EQ(row.buyButton->buttonTextList[0]->text(), texts->BuyLocalized());
    EXPECT_EQ(row.buyButton->buttonTextList[1]->text(),
              MFormat::CurrencyContainer(item.info->prices[0], true, false, false));
  }

  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i]->furnitureID);
    Furniture& item = *items[i];
    // Read again on each pass, since the previous purchase lowered it: after a first piece at
    // price p, the second pass starts from 50000 - p.
    const std::int64_t roubles = Economy::Get(EItemType::RUB).amount;
    // Entry 0 of prices is the step from level 0 to level 1, the only step bought here.
    const std::int64_t price = item.info->prices[0].Get(EItemType::RUB).amount;
    Tap(*h, *Row(list, i).buyButton);
    EXPECT_EQ(item.Level(), 1);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roubles - price);
    h->RunFrames(2);
    ASSERT_TRUE(list.rootIsActive()) << "the list stays open";
    ASSERT_EQ(list.drawers.size(), items.size());
    EXPECT_EQ(Row(list, i).levelText->text(), levelText(1)) << "the row shows the new level";
    EXPECT_EQ(Row(list, i).buyButton->buttonTextList[0]->text(), texts->UpgradeLocalized());
    // The next tap needs the home's UI to take input again, so the pass ends by waiting for its
    // root group to become interactable.
    ASSERT_TRUE(h->RunUntil([&] { return Home()->View()->HomeUI()->rootGroup->interactable; }, 300));
  }
  Quit(*h);
}

}  // namespace furniture_list_in_game_test
