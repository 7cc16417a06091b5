/*
 * Checks how special offers are saved, looked up and migrated. The storage tests put a model in
 * through SetDataSilent, act on it through the storage's methods and read the result back as a
 * JSON document, sometimes feeding that document to a second storage as a restart would. Two
 * lookups with different rules are covered: the storage matches a kind at any payload position,
 * while the catalogue-backed provider reads the first payload element alone. Offers are handled as
 * shared pointers, so it matters whether two of them are the same object or just equal in content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/json/Json.h"
#include "features/offers/SpecialOffersModel.h"
#include "features/offers/SpecialOfferDataProvider.h"
#include "features/offers/SpecialOffersMigration_1_36_0.h"
#include "features/offers/SpecialOffersStorage.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"

namespace special_offers_storage_tests {

using Catalogue = offers_test_doubles::SpecialOfferCatalogue;

// Goes through the registered model type with the save settings instead of filling a model by
// hand, so the field names and value formats of the text are tested along with the storage.
std::shared_ptr<SpecialOffersModel> ReadModel(const std::string& text) {
  return ModelType::Of<SpecialOffersModel>().Read(std::string_view(text), SaveJsonSettings()).As<SpecialOffersModel>();
}

TEST(SpecialOffersStorageTest, ANewSaveReadsTheEarliestTimeAndNoStreakAndEverySetterMarksTheSaveChanged) {
  SpecialOffersStorage storage;
  int changes = 0;
  // Counts notifications, not differing values: each of the three setters below must raise the
  // event once, which gives 3.
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  EXPECT_EQ(storage.LastNotEnoughOffer(), engine::DateTime::MinValue());
  EXPECT_EQ(storage.NotEnoughOfferStreak(), 0);
  EXPECT_FALSE(storage.IsStarterPackOffered());

  const engine::DateTime at{2026, 3, 10, 12, 30, 0, 0, engine::DateTimeKind::Utc};
  storage.SetNotEnoughOfferStreak(3);
  storage.SetLastNotEnoughOffer(at);
  storage.SetIsStarterPackOffered(true);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(storage.NotEnoughOfferStreak(), 3);
  EXPECT_EQ(storage.LastNotEnoughOffer(), at);
  EXPECT_TRUE(storage.IsStarterPackOffered());
}

TEST(SpecialOffersStorageTest, TheSaveKeepsEveryFieldUnderItsNameAndTheActiveOffersAsTheyWereRead) {
  SpecialOffersStorage storage;
  // The streak is read as 2 and set to 0 further down, so the document checked at the end can't
  // merely echo this text. The offers and the version are left alone and must come through
  // unchanged.
  storage.SetDataSilent(ModelObject::Of(ReadModel(
      R"({"Version":"1.36.0","SpecialOffers":[{"Id":"starter_pack","Payload":["StarterPack"],"ItemType":"SpecialOffer"}],)"
      R"("LastNotEnoughOffer":"2026-03-10T12:30:00Z","NotEnoughOfferStreak":2,"IsStarterPackOffered":true})")));
  EXPECT_EQ(storage.NotEnoughOfferStreak(), 2);
  EXPECT_EQ(storage.LastNotEnoughOffer(), (engine::DateTime{2026, 3, 10, 12, 30, 0, 0, engine::DateTimeKind::Utc}));
  storage.SetNotEnoughOfferStreak(0);

  const engine::Json document = *storage.GetJsonToken();
  EXPECT_EQ(document["Version"], "1.36.0");
  EXPECT_EQ(document["NotEnoughOfferStreak"], 0);
  EXPECT_EQ(document["IsStarterPackOffered"], true);
  // Just the presence of the time is checked in the document, so its text format isn't pinned
  // here.
  ASSERT_TRUE(document.contains("LastNotEnoughOffer"));
  // Asserted, not expected, because the next lines index element 0.
  ASSERT_EQ(document["SpecialOffers"].size(), 1u);
  EXPECT_EQ(document["SpecialOffers"][0]["Id"], "starter_pack");
  EXPECT_EQ(document["SpecialOffers"][0]["Payload"][0], "StarterPack");
}

// A payload of nullopt (none at all) and an empty vector are different inputs, and both are used
// below. Each call makes a new object, so two calls with equal arguments give offers that the
// storage tells apart.
std::shared_ptr<RewardContainer> Offer(std::string id, std::optional<std::vector<std::string>> payload) {
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), EItemType::SpecialOffer, std::nullopt,
                                           1, 1, 1, "", "");
}

TEST(SpecialOffersStorageTest, ANewModelSavesItsInitialValuesUnderTheFieldNames) {
  SpecialOffersStorage storage;
  storage.SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
  const engine::Json document = *storage.GetJsonToken();
  EXPECT_EQ(document["Version"], "1.36.0");
  EXPECT_EQ(document["SpecialOffers"], engine::Json::array());
  EXPECT_EQ(document["NotEnoughOfferStreak"], 0);
  EXPECT_EQ(document["IsStarterPackOffered"], false);
  // The earliest time is compared after a full write and read, which proves that this extreme
  // value survives the text form without fixing what that text looks like.
  const auto back = ReadModel(engine::json::Write(document));
  EXPECT_EQ(back->LastNotEnoughOffer, engine::DateTime::MinValue());
}

TEST(SpecialOffersStorageTest, OffersAreFoundByTheirKindInAnyPayloadPositionAndRemovedByIdentityOnly) {
  SpecialOffersStorage storage;
  int changes = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  std::shared_ptr<const RewardContainer> found;
  EXPECT_FALSE(storage.TryGetSpecialOfferInfo(ESpecialOfferType::StarterPack, found));
  EXPECT_EQ(found, nullptr);

  storage.AddSpecialOfferInfo(nullptr);
  EXPECT_EQ(changes, 0) << "none is not stored";
  // The kind stands at index 1, behind "Bundle". The storage must still find it, whereas the
  // provider test further down expects nothing for the same payload.
  const auto bundle = Offer("bundle", std::vector<std::string>{"Bundle", "StarterPack"});
  // Added before the bundle, so the search has to step over an offer without a payload before it
  // reaches a match.
  const auto bare = Offer("bare", std::nullopt);
  storage.AddSpecialOfferInfo(bare);
  storage.AddSpecialOfferInfo(bundle);
  // The same pointer goes in twice and both entries are kept: bare, bundle, bundle makes three
  // entries and three change signals.
  storage.AddSpecialOfferInfo(bundle);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(storage.TryGetSpecialOfferInfo(ESpecialOfferType::StarterPack, found));
  EXPECT_EQ(found, bundle);
  EXPECT_EQ(storage.GetSpecialOfferInfo(ESpecialOfferType::PremiumPack), nullptr);
  EXPECT_EQ(storage.GetSpecialOfferInfo(ESpecialOfferType::StarterPack), bundle);

  // An equal copy is another offer: nothing goes, the save still counts as changed.
  storage.RemoveSpecialOfferInfo(Offer("bundle", std::vector<std::string>{"Bundle", "StarterPack"}));
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(storage.GetJsonToken()->at("SpecialOffers").size(), 3u);
  storage.RemoveSpecialOfferInfo(bundle);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(storage.GetJsonToken()->at("SpecialOffers").size(), 2u) << "one remove takes the first of two";
  // The second entry of the same pointer is still there, so the kind stays findable until the next
  // remove takes that one too.
  EXPECT_EQ(storage.GetSpecialOfferInfo(ESpecialOfferType::StarterPack), bundle);
  storage.RemoveSpecialOfferInfo(bundle);
  EXPECT_EQ(storage.GetSpecialOfferInfo(ESpecialOfferType::StarterPack), nullptr);
}

TEST(SpecialOffersStorageTest, AnOfferSavedBeforeARestartIsFoundAgainAndIsTheObjectLaterRemoved) {
  SpecialOffersStorage before;
  before.AddSpecialOfferInfo(Offer("offer_premium_pack", std::vector<std::string>{"PremiumPack"}));
  before.SetIsStarterPackOffered(true);
  const std::string saved = engine::json::Write(*before.GetJsonToken());

  SpecialOffersStorage after;
  // Reading the text builds new objects, so the pointer added to `before` would not match here.
  // The object to remove has to be fetched from `after` itself, as the lines below do.
  after.SetDataSilent(ModelObject::Of(ReadModel(saved)));
  EXPECT_TRUE(after.IsStarterPackOffered());
  const auto restored = after.GetSpecialOfferInfo(ESpecialOfferType::PremiumPack);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Id, "offer_premium_pack");
  after.RemoveSpecialOfferInfo(restored);
  EXPECT_EQ(after.GetSpecialOfferInfo(ESpecialOfferType::PremiumPack), nullptr);
}

TEST(SpecialOfferDataProviderTest, TheFirstEntryWhoseFirstPayloadElementNamesTheKindByNameOrNumberIsPicked) {
  struct Case {
    const char* what;
    std::vector<RewardContainerPtr> offers;
    ESpecialOfferType type;
    const char* picked;  // none: nullptr
  };
  const auto bundle = Offer("bundle", std::vector<std::string>{"Bundle", "StarterPack"});
  const auto starter = Offer("starter", std::vector<std::string>{"StarterPack"});
  // A payload may name its kind by the enum's number as text: "1" is expected to be read as
  // PremiumPack.
  const auto premiumByNumber = Offer("premium_1", std::vector<std::string>{"1"});
  const auto premium = Offer("premium", std::vector<std::string>{"PremiumPack", "x"});
  // Names are matched with their case: this one is passed over in the second case, where "starter"
  // is picked although "starterpack" comes before it.
  const auto lower = Offer("lower", std::vector<std::string>{"starterpack"});
  const auto empty = Offer("empty", std::vector<std::string>{});
  const auto none = Offer("none", std::nullopt);
  const std::vector<Case> cases = {
      {"a later element is not read", {bundle}, ESpecialOfferType::StarterPack, nullptr},
      {"entries that do not read are skipped", {none, empty, lower, bundle, starter}, ESpecialOfferType::StarterPack,
       "starter"},
      {"a number names the kind", {starter, premiumByNumber, premium}, ESpecialOfferType::PremiumPack, "premium_1"},
      {"the first in table order wins", {premium, premiumByNumber}, ESpecialOfferType::PremiumPack, "premium"},
      {"no special offer at all", {}, ESpecialOfferType::PremiumPack, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh catalogue for each case; the lambda holds a shared pointer to it, so it lives as
    // long as the provider may ask for it.
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->offers = c.offers;
    SpecialOfferDataProvider provider(engine::di::Lazy<ILootboxDataProvider>([catalogue] { return catalogue; }));
    const auto picked = provider.GetSpecialOfferInfo(c.type);
    // The null case is split off because `picked` in the table is a C string and can't be null in
    // a string comparison. In the other branch a missing result turns into the text "none" and
    // fails with a readable message instead of being dereferenced.
    if (!c.picked)
      EXPECT_EQ(picked, nullptr) << c.what;
    else
      EXPECT_EQ(picked ? picked->Id : "none", c.picked) << c.what;
  }
}

TEST(SpecialOffersMigrationTest, TheLegacyKeysImportAndMissingOrUnreadableOnesGiveTheNewModelsValues) {
  // `legacy` is the input; the other fields are what the migrated model must hold. An empty
  // object, null values, an empty list with an unreadable date and a string in place of the list
  // must all end in the values of a new model.
  struct Case {
    const char* legacy;
    std::size_t offers;
    std::int32_t streak;
    bool offered;
    engine::DateTime last;
  };
  const engine::DateTime min = engine::DateTime::MinValue();
  // The legacy keys must keep this exact spelling, including `_isStarterPackOferred`: the last
  // case gets its true from that key, so a corrected spelling would no longer test the import.
  const std::vector<Case> cases = {
      {R"({})", 0, 0, false, min},
      {R"({"specialOffers":null,"notEnoughOfferStreak":null,"_isStarterPackOferred":null,"lastNotEnoughOffer":null})",
       0, 0, false, min},
      {R"({"specialOffers":[],"lastNotEnoughOffer":"not a date at all"})", 0, 0, false, min},
      {R"({"specialOffers":"garbage"})", 0, 0, false, min},
      {R"({"specialOffers":[{"Id":"offer_starter_pack","Payload":["StarterPack"],"ItemType":"SpecialOffer"}],)"
       R"("notEnoughOfferStreak":3,"_isStarterPackOferred":true,"lastNotEnoughOffer":"2026-03-10T12:30:00Z"})",
       1, 3, true, engine::DateTime{2026, 3, 10, 12, 30, 0, 0, engine::DateTimeKind::Utc}},
  };
  SpecialOffersMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<SpecialOffersModel>());
  for (const Case& c : cases) {
    const engine::Json migrated =
        migration.Migrate(engine::json::Parse(R"({"Version":"1.36.0"})"), engine::json::Parse(c.legacy));
    // The migrated document is read as a save would be, so a field written under a wrong name
    // shows up as a default value in the checks below.
    const auto model = ReadModel(engine::json::Write(migrated));
    // Stops before the dereferences below if the migrated text doesn't read as a model.
    ASSERT_TRUE(model) << c.legacy;
    EXPECT_EQ(model->SpecialOffers.size(), c.offers) << c.legacy;
    EXPECT_EQ(model->NotEnoughOfferStreak, c.streak) << c.legacy;
    EXPECT_EQ(model->IsStarterPackOffered, c.offered) << c.legacy;
    EXPECT_EQ(model->LastNotEnoughOffer, c.last) << c.legacy;
  }
}

}  // namespace special_offers_storage_tests
