#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/tutorial/ITutorialDataProvider.h"
#include "tests/support/Harness.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/ITutorialStorage.h"

namespace tutorial_save_in_game_test {

const char* const kOldTutorialIds[] = {"BuyFirstKiosk", "ChanceTile", "BuyGoods",       "ClaimKiosk",   "BuyBusiness",
                                       "Granny",        "UpDromak",   "ClaimKiosk_2",   "UpgradeSales", "OpenQuest",
                                       "MergeMainDromak", "HomeUpgrades", "DromakCases", "BossFight",   "NextMap",
                                       "GoodsSell",     "GoToMap",    "DromakClass",    "DromakSkill"};

// The whole game, booted headless on the shipped data: the tutorial's save is written at the first start,
// and a save of an older version comes back through the migrations at the next one.
class TutorialSaveInGameTest : public BootedGameRuns {
 protected:
  TutorialSaveInGameTest() { startFromTutorialFixture = false; }
  void WriteSave(const std::string& model, const engine::Json& document) {
    engine::fs::WriteAllText(SaveFile(model), saveCipher->Encrypt(document.dump()));
  }
  // A first run, then the tutorial save turned into a "1.36.0" one with `passed` tutorials and the
  // districts save moved to `district`.
  void SaveOfAnOlderVersion(int passed, int district) {
    {
      auto h = Boot(start);
      Quit(*h);
    }
    engine::Json tutorial = ReadSave("TutorialModel");
    tutorial["Version"] = "1.36.0";
    tutorial["TutorialsPassedCount"] = passed;
    // The older format knew neither the tutorial in progress nor the history.
    tutorial["ActiveTutorial"] = nullptr;
    tutorial["History"] = engine::Json::object();
    WriteSave("TutorialModel", tutorial);
    engine::Json districts = ReadSave("DistrictsModel");
    districts["DistrictIndex"] = district;
    WriteSave("DistrictsModel", districts);
  }
  // The old tutorials in the history, but for `except`.
  static int OldTutorialsInHistory(const std::string& except = "") {
    const auto storage = Service<ITutorialStorage>();
    int found = 0;
    for (const char* id : kOldTutorialIds)
      found += id != except && storage && storage->HistoryContainsTutorial(id) ? 1 : 0;
    return found;
  }
};

TEST_F(TutorialSaveInGameTest, AFreshStartReadsTheTablesAndWritesANewSave) {
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_FALSE(log.ContainsPart("falling back to Tutorial/TutorialSteps")) << "the primary tables ship";
  EXPECT_FALSE(log.ContainsPart("[TutorialDataProvider]")) << log.Dump();
  const auto tables = Service<ITutorialDataProvider>();
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->EntryTutorialName(), "BuyFirstKiosk");
  for (const char* id : kOldTutorialIds) {
    const auto tutorial = tables->GetTutorialData(id);
    ASSERT_TRUE(tutorial) << id;
    EXPECT_GE(tutorial->Steps.size(), 3u) << id;
    for (const auto& step : tutorial->Steps) EXPECT_TRUE(step && !step->Invalid) << id;
  }
  const auto storage = Service<ITutorialStorage>();
  ASSERT_TRUE(storage);
  // A new player's entry tutorial starts once the board is idle.
  EXPECT_TRUE(h->PumpRealTime([&storage] { return storage->HaveUncompletedTutorial(); }, 30));
  h->RunFor(2);
  Quit(*h);
  const engine::Json saved = ReadSave("TutorialModel");
  EXPECT_EQ(saved["Version"], "1.43.1");
  EXPECT_EQ(saved["ActiveTutorial"]["TutorialId"], "BuyFirstKiosk");
  EXPECT_EQ(saved["TutorialsPassedCount"], 0);
}

struct OlderSave {
  const char* name;
  int passed, district, expected;
};

class TutorialOlderSaveInGameTest : public TutorialSaveInGameTest, public ::testing::WithParamInterface<OlderSave> {};

TEST_P(TutorialOlderSaveInGameTest, AnOlderSaveOfAnOnboardedPlayerComesBackWithTheOldTutorialsPassed) {
  const OlderSave& c = GetParam();
  SaveOfAnOlderVersion(c.passed, c.district);
  auto h = Boot(start);
  // An onboarded player gets no tutorial; one who is not starts the entry tutorial, which enters the history.
  EXPECT_EQ(OldTutorialsInHistory(c.expected > 0 ? "" : "BuyFirstKiosk"), c.expected);
  if (c.expected > 0) {
    EXPECT_FALSE(Service<ITutorialStorage>()->HaveUncompletedTutorial());
  }
  Quit(*h);
}

INSTANTIATE_TEST_SUITE_P(Saves, TutorialOlderSaveInGameTest,
                         ::testing::Values(OlderSave{"Passed15", 15, 0, 19}, OlderSave{"Passed3AtDistrict2", 3, 2, 19},
                                           OlderSave{"Passed3AtDistrict0", 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialSaveInGameTest, APlaceWithoutProviderIsLoggedByTheLookupTheGameBinds) {
  auto h = Boot(start);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  engine::LogCapture log;
  EXPECT_FALSE(lookup->GetPlaceHolderData(EPlaceHolder::None, std::nullopt));
  EXPECT_FALSE(lookup->GetTutorialFocusTarget(EPlaceHolder::EnterFight, "x"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlaceHolderDataFacade: no provider for None")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlaceHolderDataFacade: no tutorial provider for EnterFight"));
  Quit(*h);
}

}  // namespace tutorial_save_in_game_test
