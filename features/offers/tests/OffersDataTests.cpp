/*
 * Checks the offers' data layer without a controller: reading both tables from JSON, their binary
 * round trip, and what the saved state keeps and announces. OfferTables feeds JSON text to an
 * OffersDataProvider, either written inline or loaded from the shipped config by Shipped, and the
 * provider serves nothing until InitializeConfig has run. The codec test compares whole lists
 * after writing and reading them back, and the storage test counts change events as it goes, so
 * its steps depend on their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/offers/OffersBinaryCodecs.h"
#include "features/offers/OffersDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "playerdata/ModelType.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace offers_data_tests {

using ::testing::ElementsAre;

// Answers the two offer tables from their JSON payloads.
class OfferTables final : public OneTableConfigs {
 public:
  OfferTables(std::string groups, std::string offers)
      : OneTableConfigs(std::nullopt, std::string()), payloads_{{ERemoteConfigs::OffersGroups, std::move(groups)},
                                                               {ERemoteConfigs::Offers, std::move(offers)}} {}
  // A table that is not listed or has an empty payload answers null, which is how a test plays a
  // missing table. Other payloads are parsed anew on each call by the requested type's own parser.
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    const auto found = payloads_.find(config);
    return found == payloads_.end() || found->second.empty() ? nullptr : type.Parse(found->second);
  }

 private:
  std::map<ERemoteConfigs, std::string> payloads_;
};

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up later
// as an empty offer list in the comparison of ids.
std::string Shipped(const std::string& table) {
  std::ifstream in(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps order and repeats, so a comparison with ElementsAre checks table order as well as content.
std::vector<std::string> Ids(const std::vector<OfferConfigData>& offers) {
  std::vector<std::string> ids;
  for (const auto& offer : offers) ids.push_back(offer.OfferID);
  return ids;
}

TEST(OffersDataProviderTest, RowsWithoutIdsAreDroppedAndTheFirstRowOfASkuOrGroupAnswers) {
  // Repeated keys carry different values, 1440 against 5 minutes and "first" against "second", so
  // the assertions can tell which row answered.
  auto configs = std::make_shared<OfferTables>(
      R"([{"OfferGroupID":"Gambler","OfferGroupCooldownAfterBuyM":1440},{"OfferGroupID":""},
          {"OfferGroupID":"Gambler","OfferGroupCooldownAfterBuyM":5}])",
      R"([{"OfferID":"","SKUID":"ghost"},{"OfferID":"first","SKUID":"offer_sku","GooglePlayPrice":"4,99"},
          {"OfferID":"second","SKUID":"offer_sku"},{"OfferID":"plain","SKUID":"plain_sku","GooglePlayPrice":" 4.99 "},
          {"OfferID":"signed","SKUID":"dollar_sku","GooglePlayPrice":"$4.99"}])");
  OffersDataProvider provider(configs);
  OfferConfigData offer;
  OfferGroupConfigData group;
  // Starts at 1 so that the later check for 0 proves a failed lookup overwrites it.
  float price = 1;
  EXPECT_FALSE(provider.IsReady());
  EXPECT_FALSE(provider.TryGetOfferBySku("offer_sku", offer)) << "nothing before the tables are read";
  EXPECT_TRUE(provider.Offers().empty());

  provider.InitializeConfig();
  ASSERT_TRUE(provider.IsReady());
  // Both rows of offer_sku stay in the list; only the lookup by SKU settles on the first.
  EXPECT_THAT(Ids(provider.Offers()), ElementsAre("first", "second", "plain", "signed"));
  EXPECT_EQ(provider.Groups().size(), 2u) << "repeated group ids stay in the list";
  EXPECT_FALSE(provider.TryGetOfferBySku("ghost", offer)) << "a row without an id is gone";
  EXPECT_FALSE(provider.TryGetOfferBySku("", offer));
  ASSERT_TRUE(provider.TryGetOfferBySku("offer_sku", offer));
  EXPECT_EQ(offer.OfferID, "first");
  ASSERT_TRUE(provider.TryGetGroup("Gambler", group));
  EXPECT_EQ(group.OfferGroupCooldownAfterBuyM, 1440);
  // An empty key is refused for groups just as for SKUs, although the table held a row with an
  // empty id.
  EXPECT_FALSE(provider.TryGetGroup("", group));

  // The whole text has to be a number: "4,99" is refused outright and not read as 4 up to the
  // comma.
  EXPECT_FALSE(provider.TryGetOfferPriceBySku("offer_sku", price)) << "a decimal comma does not read";
  EXPECT_EQ(price, 0);
  EXPECT_FALSE(provider.TryGetOfferPriceBySku("dollar_sku", price)) << "nor a currency sign";
  // Spaces around the number are accepted, so " 4.99 " reads as 4.99.
  ASSERT_TRUE(provider.TryGetOfferPriceBySku("plain_sku", price));
  EXPECT_FLOAT_EQ(price, 4.99f);
}

TEST(OffersDataProviderTest, MissingTablesGiveEmptyListsAndTheShippedRowsRead) {
  OffersDataProvider empty(std::make_shared<OfferTables>("", ""));
  empty.InitializeConfig();
  // Ready means that the tables have been read, not that they hold rows, so waiting code is not
  // held up by missing tables.
  EXPECT_TRUE(empty.IsReady());
  EXPECT_TRUE(empty.Offers().empty());

  OffersDataProvider shipped(std::make_shared<OfferTables>(
      Shipped("OffersGroups"), Shipped("Offers")));
  shipped.InitializeConfig();
  // These checks pin the shipped rows and their order, so adding, removing or moving an offer in
  // the config means changing this list too.
  EXPECT_THAT(Ids(shipped.Offers()),
              ElementsAre("starterpack_1", "offer_gambler", "offer_marathon", "offer_megapack", "offer_moneychanger"));
  OfferGroupConfigData group;
  ASSERT_TRUE(shipped.TryGetGroup("StarterPack", group));
  EXPECT_EQ(group.Conditions, "starter_pack_show");
  float price = 0;
  ASSERT_TRUE(shipped.TryGetOfferPriceBySku("offer_megapack", price));
  EXPECT_FLOAT_EQ(price, 4.99f);
  OfferConfigData sale;
  ASSERT_TRUE(shipped.TryGetOfferBySku("offer_megapack", sale));
  EXPECT_FLOAT_EQ(sale.SaleDiscount, 50.0f);
  EXPECT_TRUE(sale.ShowOldPrice);
}

TEST(OffersCodecsTest, TheSnapshotCodecsKeepEveryField) {
  OfferConfigData offer;
  offer.OfferID = "offer_gambler";
  offer.SKUID = "offer_gambler";
  offer.IsActive = true;
  offer.OfferDurationM = 1440;
  offer.OfferBuyAmountMax = 3;
  // 0.3 has no exact binary form, so the equality below holds only if the float comes back
  // unchanged, with no rounding through text.
  offer.SaleDiscount = 0.3f;
  offer.GooglePlayPrice = "5.99";
  offer.ShowOldPrice = true;
  // The second row is all defaults, which checks that unset fields survive and that the reader
  // finds the border between rows.
  const std::vector<OfferConfigData> offers = {offer, OfferConfigData()};
  OfferConfigBinaryCodec offerCodec;
  engine::BinaryWriter writer;
  offerCodec.Write(writer, &offers);
  // Kept in a local declared before the reader, so the bytes outlive it.
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The cast back to the vector type is unchecked, so it has to name the type this codec produces.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<OfferConfigData>>(offerCodec.Read(reader)), offers);

  // The two cooldowns differ so that swapped fields would show, and the comma in "a,b" checks that
  // conditions travel as plain text.
  const std::vector<OfferGroupConfigData> groups = {{"Gambler", 1440, 720, "a,b"}};
  OfferGroupConfigBinaryCodec groupCodec;
  engine::BinaryWriter groupWriter;
  groupCodec.Write(groupWriter, &groups);
  const engine::Bytes groupBytes = groupWriter.Take();
  engine::BinaryReader groupReader(groupBytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<OfferGroupConfigData>>(groupCodec.Read(groupReader)), groups);
}

TEST(OffersStateStorageTest, ChangesAreSavedOnlyWhenTheyChangeSomething) {
  OffersStateStorage storage;
  // The model is set before the subscription, so handing it over is not counted as a save.
  storage.SetData(ModelObject::Of(std::make_shared<OffersStateModel>()));
  int saves = 0;
  storage.OnDataChanged().Subscribe([&saves](IPlayerDataStorage&) { ++saves; });
  const engine::DateTime first(2026, 5, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
  storage.SetOfferFirstOpenUtcIfAbsent("offer_gambler", first);
  // An hour later than the first call: it must neither replace the stored time nor announce a
  // change.
  storage.SetOfferFirstOpenUtcIfAbsent("offer_gambler", first + engine::TimeSpan::FromHours(1));
  engine::DateTime opened;
  ASSERT_TRUE(storage.TryGetOfferFirstOpenUtc("offer_gambler", opened));
  EXPECT_EQ(opened, first) << "the first opening is kept";
  EXPECT_EQ(saves, 1);

  storage.MarkOfferExpired("offer_gambler");
  storage.MarkOfferExpired("offer_gambler");
  storage.MarkOfferExpired("");
  EXPECT_THAT(storage.ExpiredOfferIds(), ElementsAre("offer_gambler"));
  storage.ClearOfferExpired("never_listed");
  // Of the last four calls only the first mark changes the list. The repeat, the empty id and
  // clearing an id that was never listed add nothing, so the count goes from 1 to 2.
  EXPECT_EQ(saves, 2);
  storage.ClearOfferExpired("offer_gambler");
  EXPECT_TRUE(storage.ExpiredOfferIds().empty());

  auto running = std::make_shared<ActiveOfferModel>();
  running->OfferID = "offer_gambler";
  storage.AddActiveOffer(running);
  // The copy has equal fields but is another object. Removal goes by identity, so callers must
  // pass the pointer they added or one taken from ActiveOffers.
  storage.RemoveActiveOffer(std::make_shared<ActiveOfferModel>(*running));
  EXPECT_EQ(storage.ActiveOffers().size(), 1u) << "only that same object is removed";
  storage.RemoveActiveOffer(running);
  EXPECT_TRUE(storage.ActiveOffers().empty());
  storage.SetOfferPurchaseCount("offer_gambler", 2);
  EXPECT_EQ(storage.OfferPurchaseCounts().at("offer_gambler"), 2);
  EXPECT_EQ(saves, 7);
  EXPECT_EQ(ActiveOfferModel().Version, "1.40.0");
}

}  // namespace offers_data_tests
