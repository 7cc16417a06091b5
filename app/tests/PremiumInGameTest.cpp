/*
 * Follows premium from its grant to its end across a restart, and checks what the shop's and
 * purchases' storages make of an old save and of an unreadable one. Perks are read both from the
 * services and from the HUD's energy text, so a value that changes without a redraw is caught.
 * Each run quits before the next boot or before its save files are read or overwritten, since the
 * runs pass their state on through those files alone. The start time given to each boot places it
 * before or after premium's end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/IHeroController.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopStorage.h"
#include "hud/GameUI.h"

namespace premium_in_game_test {

// The whole game, booted headless on the shipped data in one data folder, run after run: premium's perks,
// its end on the game clock, and the shop's and purchases' saves.
class PremiumInGameTest : public BootedGameRuns {
 protected:
  // Asks for the hero's info on each call, because premium changes the limit while the game runs.
  static std::int32_t MaxEnergy() { return Service<IHeroController>()->GetCurrentHeroInfo().MaxEnergy; }
  static std::string EnergyReadout() { return GameUI::inst()->energyText->text(); }

};

TEST_F(PremiumInGameTest, GrantedPremiumRaisesTheEnergyAndItsPaceUntilItsEndAcrossARestart) {
  {
    auto h = Boot(start);
    const auto premium = Service<IPremiumService>();
    ASSERT_TRUE(premium);
    ASSERT_TRUE(GameUI::inst() && GameUI::inst()->energyText);
    EXPECT_FALSE(premium->IsActive());
    EXPECT_EQ(MaxEnergy(), 50);
    EXPECT_EQ(Game::inst->GetEnergyCooldownSeconds(), 125);

    // The end is two hours from the game clock, so the next launch, one hour after the first,
    // falls inside it.
    ASSERT_TRUE(premium->ApplyDate(EPremiumSource::Admin, TimeManager::UtcNow().AddHours(2), "premium_gift", false,
                                   true));
    EXPECT_EQ(MaxEnergy(), 75) << "the first level's 50, times 1.5";
    EXPECT_EQ(Game::inst->GetEnergyCooldownSeconds(), 62) << "125 s times 0.5, truncated";
    // The current energy is taken from the controller, so that only the limit after the slash is
    // fixed by the test.
    const std::string energy = std::to_string(Service<IEnergyController>()->Energy());
    EXPECT_EQ(EnergyReadout(), energy + "/75") << "the readout redraws when premium starts";
    h->RunFor(2);
    Quit(*h);
  }
  {
    // An hour later premium still runs from its saved end.
    auto h = Boot(start.AddHours(1));
    EXPECT_TRUE(Service<IPremiumService>()->IsActive());
    EXPECT_EQ(MaxEnergy(), 75);

    // The game clock passes the end (the app spends an hour in the background): the next second's check
    // ends premium and the readout follows.
    std::vector<bool> heard;
    // Subscribed after the boot, so only changes from here on are recorded. The list must end up
    // as a single false: premium ends once, and the following seconds do not announce it again.
    auto listening = Service<IPremiumService>()->ActiveChanged().Subscribe([&](bool active) { heard.push_back(active); });
    // One hour in plus 61 minutes away makes 2:01 after the first start. The extra minute covers
    // the time the first boot took before the grant, which pushed the end a little past 2:00.
    h->Background(3600 + 60);
    h->RunFor(2);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(Service<IPremiumService>()->IsActive());
    EXPECT_EQ(MaxEnergy(), 50);
    // Compared from the slash on, as the energy before it can grow during the hour away.
    EXPECT_EQ(EnergyReadout().substr(EnergyReadout().find('/')), "/50");
    Quit(*h);
  }
}

TEST_F(PremiumInGameTest, ALegacySaveFillsThePurchaseRecordsAndTheShopSave) {
  // Two products with consume counts, one limited shop item and one subscription date, each under
  // its legacy key; the checks below look for them in two separate storages.
  WriteLegacySave(R"({
    "productPurchases": [{"productID": "bucks_100", "consumeCount": 2}, {"productID": "rub_15000", "consumeCount": 3}],
    "_purchasedShopItemsSaves": [{"Id": "big_case", "ProductsLeft": 1, "PurchaseLimitResetDate": "2026-03-11T12:00:00Z",
                                  "PurchasedPrices": ["70", "90"]}],
    "_subscriptionsBuyDateTime": {"premiumpack_1": "2026-03-01T00:00:00Z"}})");
  {
    engine::LogCapture log;
    auto h = Boot(start);
    const auto purchases = Service<IPurchasesStorage>();
    // There is one record per product, not one per consumption, so counts of 2 and 3 still give
    // two records.
    ASSERT_EQ(purchases->ProductPurchases().size(), 2u) << log.Dump();
    EXPECT_EQ(purchases->ProductPurchases()[0].productID, "bucks_100");
    // The totals do take the consume counts in: 15.98 is 2 times 7.99, and the 3.0 below is 3
    // times 1.
    EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::IAP), 15.98f);
    EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::Ads), 3.0f);
    ShopItemSaveData bigCase;
    ASSERT_TRUE(Service<IShopStorage>()->TryGetShopItemData("big_case", bigCase));
    EXPECT_EQ(bigCase.ProductsLeft, 1);
    EXPECT_EQ(bigCase.PurchasedPrices, (std::vector<std::string>{"70", "90"}));
    engine::DateTime bought;
    EXPECT_TRUE(Service<IShopStorage>()->TryGetSubscriptionBuyDateTime("premiumpack_1", bought));
    // The shipped catalogue lists its sections and sells the shop's rows.
    const auto shop = Service<IShopDataProvider>();
    // The comparison covers the order of the sections as well as their names.
    EXPECT_EQ(shop->GetAllSectionsNames(),
              (std::vector<std::string>{"Rubles", "Bucks", "Seeds", "Energy", "Cases", "Offers", "SpecialOffers"}));
    EXPECT_EQ(shop->GetProductsBySection("Rubles", true).size(), 6u);
    h->RunFor(2);
    Quit(*h);
  }
  for (const char* model : {"PurchasesModel", "ShopModel"}) {
    // Names the model in a failure, which the line number alone would not tell inside the loop.
    SCOPED_TRACE(model);
    ASSERT_TRUE(engine::fs::FileExists(SaveFile(model)));
    const engine::Json saved = ReadSave(model);
    // The two models carry separate format versions, so each is compared with its own.
    EXPECT_EQ(saved["Version"], std::string(model) == "ShopModel" ? "1.41.0" : "1.37.0");
  }
}

}  // namespace premium_in_game_test

namespace premium_in_game_test {

// An unreadable shop save is reported alone: the game starts, premium has no end, and the purchase
// records beside it load as saved.
TEST_F(PremiumInGameTest, AnUnreadableShopSaveIsReportedAloneAndThePurchaseRecordsStillLoad) {
  {
    auto h = Boot(start);
    Service<IPurchasesStorage>()->AddProductPurchase({"bucks_100", start});
    // Premium is granted for three days and the next launch comes after ten minutes, so finding it
    // inactive there means the end was lost with the save, not that it passed.
    ASSERT_TRUE(Service<IPremiumService>()->ApplyDate(EPremiumSource::Admin, start.AddDays(3), "premium_gift", false,
                                                      true));
    h->RunFor(2);
    Quit(*h);
  }
  // Only the shop's file is replaced; the purchases' file stays as the first run left it, which
  // lets the checks tell the two apart.
  engine::fs::WriteAllText(SaveFile("ShopModel"), "{not a save");
  // Opened before the boot, because the saves are read and reported during it.
  engine::LogCapture log;
  auto h = Boot(start.AddSeconds(600));
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.ContainsPart("сейв ShopModel повреждён")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("сейв PurchasesModel повреждён"));
  EXPECT_FALSE(Service<IPremiumService>()->IsActive());
  // Stops the test here if the record is missing, since the next line indexes into the list.
  ASSERT_EQ(Service<IPurchasesStorage>()->ProductPurchases().size(), 1u);
  EXPECT_EQ(Service<IPurchasesStorage>()->ProductPurchases()[0].productID, "bucks_100");
  Quit(*h);
}

}  // namespace premium_in_game_test
