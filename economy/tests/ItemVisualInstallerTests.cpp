/*
 * Checks the item visual providers against the shipped content and localization files, so that a
 * missing bundle, sprite or term fails a test. The fixture points the process-wide sprite store
 * and content catalogue at the shipped data and empties both afterwards. Provider tests install
 * the bindings into a container, resolve an interface, request a visual and run the harness until
 * the task completes. The captured log serves as a second check, since a load can fail with a
 * logged error while the request merely answers null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ContentCatalog.h"
#include "content/IMapVisualProvider.h"
#include "content/RemoteAssetsManager.h"
#include "economy/visuals/BuildingVisualProvider.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/IRarityIconProvider.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "economy/visuals/ItemVisualInstaller.h"
#include "economy/visuals/VisualSetBundles.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/items/ItemCommonVisualData.h"

namespace item_visual_installer_tests {

// The currency-like types the visuals draw from the currency bundle.
constexpr EItemType kCurrencies[] = {EItemType::RUB,
                                     EItemType::USD,
                                     EItemType::Seeds,
                                     EItemType::Energy,
                                     EItemType::IAP,
                                     EItemType::Exp,
                                     EItemType::Authority,
                                     EItemType::MinigameHubTickets,
                                     EItemType::Subscription,
                                     EItemType::BPexp,
                                     EItemType::CommonShards,
                                     EItemType::RareShards,
                                     EItemType::EpicShards,
                                     EItemType::LegendaryShards,
                                     EItemType::ConcreteDromakShards,
                                     EItemType::RandomDromakShards,
                                     EItemType::PvpTickets};

// Holds the setup that reaches beyond a single test object: the sprite store and the catalogue are
// reached through static calls, so a test that replaces either one changes it for all code running
// in the process.
class ShippedItemVisualsTest : public ::testing::Test {
 protected:
  // The content root is set before the sprites are cleared, so lookups made by a test start from
  // the shipped folder and not from what an earlier test left behind.
  ShippedItemVisualsTest() {
    harness.Boot();
    engine::Sprites::SetContentRoot(testing_support::ShippedDataFolder() + "/content");
    engine::Sprites::Clear();
    ContentCatalog::SetCurrent(
        ContentCatalog::LoadFile(testing_support::ShippedDataFolder() + "/content/catalog.json"));
  }
  // Without this the next test in the process would inherit the catalogue of this one, including
  // the empty catalogue that the back-off test installs.
  ~ShippedItemVisualsTest() override {
    ContentCatalog::SetCurrent(std::nullopt);
    engine::Sprites::Clear();
  }

  testing_support::Harness harness;
  // Members are built before the constructor body runs, so the capture is already in place during
  // Boot and the catalogue load.
  engine::LogCapture log;
};

TEST_F(ShippedItemVisualsTest, TheInstalledProvidersDrawEveryCurrencyWithItsThreeIconsFromTheShippedBundle) {
  engine::di::Container container;
  container.Bind<IRemoteAssetsManager>().To<RemoteAssetsManager>().AsSingle();
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  // The installer receives the path of the bundle description. The assets manager and the
  // localization are bound first, and the error count below shows that installing alone logs
  // nothing wrong.
  container.Install<ItemVisualInstaller>(testing_support::ShippedDataFolder() + "/content/item_visuals.json");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();

  auto currencies = container.Resolve<ICurrencyVisualProvider>();
  // Resolving twice must give the same object; separate instances would not share whatever state a
  // provider keeps between requests.
  EXPECT_EQ(currencies, container.Resolve<ICurrencyVisualProvider>());
  EXPECT_NE(container.Resolve<IEventVisualProvider>(), nullptr);
  EXPECT_NE(container.Resolve<IBuildingVisualProvider>(), nullptr);
  EXPECT_NE(container.Resolve<IMonetizationVisualProvider>(), nullptr);
  for (EItemType type : kCurrencies) {
    SCOPED_TRACE(engine::Enum::ToString(type));
    auto record = currencies->GetCurrencyViewData(type, "1");
    // The request returns a task, so the harness has to run before Result is read.
    harness.RunUntil([&record] { return record.IsCompleted(); });
    // This has to be an ASSERT because the next line dereferences the record.
    ASSERT_NE(record.Result(), nullptr);
    const IconMap& icons = *record.Result()->Icons;
    ASSERT_EQ(icons.size(), 3u);
    // A sprite without art is still a non-null object marked isPlaceholder, so a null check alone
    // would not notice a missing image.
    for (const auto& [size, sprite] : icons)
      EXPECT_FALSE(sprite->isPlaceholder) << engine::Enum::ToString(size);
  }
  auto gift = container.Resolve<IEventVisualProvider>()->GetEventSprite("gift");
  harness.RunUntil([&gift] { return gift.IsCompleted(); });
  ASSERT_NE(gift.Result(), nullptr);
  EXPECT_FALSE(gift.Result()->isPlaceholder);
  // The count is taken again because the requests above come after the first check.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// A catalogue without the bundle's entry: the assets manager reports the failed load, requests answer none
// until the back-off has passed, and the bundle loads once the entry is there.
TEST_F(ShippedItemVisualsTest, AMissingCatalogueEntryIsReportedAndLoadedAgainAfterTheBackOff) {
  // The empty catalogue replaces the fixture's one before the first request, so the bundle cannot
  // have been loaded already.
  ContentCatalog::SetCurrent(ContentCatalog::Parse(R"({"entries": []})"));
  engine::di::Container container;
  container.Bind<IRemoteAssetsManager>().To<RemoteAssetsManager>().AsSingle();
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<ItemVisualInstaller>(testing_support::ShippedDataFolder() + "/content/item_visuals.json");
  auto currencies = container.Resolve<ICurrencyVisualProvider>();
  // Makes a fresh request on each call and waits for it. Reusing one task would only repeat its
  // first answer and could not show the retry.
  auto ask = [&] {
    auto record = currencies->GetCurrencyViewData(EItemType::USD, "1");
    harness.RunUntil([&record] { return record.IsCompleted(); });
    return record.Result();
  };
  EXPECT_EQ(ask(), nullptr);
  EXPECT_TRUE(log.ContainsPart("Failed to load asset 'currency_icon_bundle'")) << log.Dump();
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "CurrencyVisualProvider: failed to load CurrencyIconBundle."));
  // Restoring the entry does not end the back-off: the next request comes at once and must still
  // answer null.
  ContentCatalog::SetCurrent(
      ContentCatalog::LoadFile(testing_support::ShippedDataFolder() + "/content/catalog.json"));
  EXPECT_EQ(ask(), nullptr) << "still within the back-off";
  // Moves the harness on by 1.1, which has to be longer than the back-off for the following
  // request to load the bundle.
  harness.RunFor(1.1);
  auto record = ask();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Icons->at(EItemSize::Default)->name(), "icon_usd");
}

// Every lootbox icon id of the baked table and the default id have a look with shipped art; every special
// offer has its icons; characters and their shards have a badge per rarity.
TEST_F(ShippedItemVisualsTest, TheShippedSetsHaveALookPerLootboxAnIconPerOfferAndABadgePerRarity) {
  // The looks and offers are read straight from the bundle file, without a container, because this
  // part tests the data and not the providers.
  auto bundles = ItemVisualBundles::Load(testing_support::ShippedDataFolder() + "/content/item_visuals.json");
  auto looks = bundles->Find<LootboxIconBundle>("LootboxIconBundle_Main");
  ASSERT_NE(looks, nullptr);
  const engine::Json rows = engine::json::Parse(
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Lootboxes.json"));
  // The default id is added by hand so that it is checked even if no row of the table uses it.
  std::vector<std::string> ids = {"Strongbox"};
  for (const engine::Json& row : rows)
    if (row.at("ItemType") == "Lootbox") ids.push_back(row.at("IconId").get<std::string>());
  // One entry is the hand-written default, so a size above 1 proves that the table gave at least
  // one lootbox and the loop below is not testing the default alone.
  ASSERT_GT(ids.size(), 1u);
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    auto look = looks->GetLootboxIcons(id);
    ASSERT_NE(look, nullptr);
    // Four sprites are checked per id: the closed and opened pictures and the two sizes from the
    // dictionary. A size missing from the dictionary makes at() throw, which also fails the test.
    for (const SpriteRef& sprite : {look->Closed(), look->Opened(), look->VisualDictionary()->at(EItemSize::Default),
                                    look->VisualDictionary()->at(EItemSize::TextSymbolSize)}) {
      ASSERT_NE(sprite, nullptr);
      EXPECT_FALSE(sprite->isPlaceholder) << sprite->name();
    }
  }
  auto offers = bundles->Find<OfferIconBundle>("OfferIconBundle_Main");
  ASSERT_NE(offers, nullptr);
  for (const char* key : {"StarterPack", "PremiumPack"}) {
    auto icons = offers->GetOfferIcon(key);
    ASSERT_NE(icons, nullptr) << key;
    EXPECT_FALSE(icons->at(EItemSize::Default)->isPlaceholder) << key;
  }

  engine::di::Container container;
  container.Bind<IRemoteAssetsManager>().To<RemoteAssetsManager>().AsSingle();
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<ItemVisualInstaller>(testing_support::ShippedDataFolder() + "/content/item_visuals.json");
  auto rarities = container.Resolve<IRarityIconProvider>();
  // Two item types times five rarities gives ten badges, each requested and awaited separately.
  for (EItemType type : {EItemType::ConcreteDromak, EItemType::ConcreteDromakShards})
    for (ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary, ERarity::Boss}) {
      auto badge = rarities->GetRarityIcon(type, rarity);
      harness.RunUntil([&badge] { return badge.IsCompleted(); });
      ASSERT_NE(badge.Result(), nullptr) << engine::Enum::ToString(rarity);
      EXPECT_FALSE(badge.Result()->isPlaceholder);
    }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// Compares the name keys in use with both language files. Only the presence of a key is checked,
// so a term with an empty text would pass.
TEST_F(ShippedItemVisualsTest, EveryShippedNameKeyHasItsTermInBothLanguages) {
  // These keys are listed by hand because they come neither from the currency list nor from the
  // bundle entries collected below.
  std::vector<std::string> keys = {"Main/none", "Main/specialOffer.name.starterpack",
                                   "Main/specialOffer.name.premiumpack", "PopupInfo/reward.probable"};
  // The key ends in the lower-case enum name, so USD gives "Main/currency.name.usd". A currency
  // added to kCurrencies therefore needs a term in both languages.
  for (EItemType type : kCurrencies)
    keys.push_back("Main/currency.name." + engine::Enum::ToLowerString(type));
  const engine::Json bundles = engine::json::Parse(
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/content/item_visuals.json"),
      {.allowComments = true});
  // A bundle without a "visual" array adds no keys, whereas an entry without "nameKey" throws and
  // fails the test.
  for (const engine::Json& bundle : bundles.at("bundles"))
    for (const engine::Json& entry : bundle.value("visual", engine::Json::array()))
      keys.push_back(entry.at("nameKey").get<std::string>());
  for (const char* language : {"en", "ru"}) {
    const engine::Json terms = engine::json::Parse(
        engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/localization/" + language + ".json"),
        {.allowComments = true});
    for (const std::string& key : keys) EXPECT_TRUE(terms.contains(key)) << language << " " << key;
  }
}

}  // namespace item_visual_installer_tests
