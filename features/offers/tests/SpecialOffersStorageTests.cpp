#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/json/Json.h"
#include "features/offers/SpecialOffersModel.h"
#include "features/offers/SpecialOffersStorage.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"

namespace special_offers_storage_tests {

std::shared_ptr<SpecialOffersModel> ReadModel(const std::string& text) {
  return ModelType::Of<SpecialOffersModel>().Read(std::string_view(text), SaveJsonSettings()).As<SpecialOffersModel>();
}

TEST(SpecialOffersStorageTest, ANewSaveReadsTheEarliestTimeAndNoStreakAndEverySetterMarksTheSaveChanged) {
  SpecialOffersStorage storage;
  int changes = 0;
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
  ASSERT_TRUE(document.contains("LastNotEnoughOffer"));
  ASSERT_EQ(document["SpecialOffers"].size(), 1u);
  EXPECT_EQ(document["SpecialOffers"][0]["Id"], "starter_pack");
  EXPECT_EQ(document["SpecialOffers"][0]["Payload"][0], "StarterPack");
}

}  // namespace special_offers_storage_tests
