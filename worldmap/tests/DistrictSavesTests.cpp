/*
 * Launches the app's save system on a temporary data folder, changes district data, and launches
 * it again to see what the files give back. StartApp builds a container from the storage and map
 * installers and loads the data; SaveAll writes the changes and has to run while that container
 * exists. The folder and the settings belong to the fixture and carry over from one launch to the
 * next, while the storages are resolved anew from each container. The tests cover a full round
 * trip, one unreadable file among good ones, and the bindings with the order of the legacy
 * imports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/DromaksStorageStub.h"
#include "board/DistrictTilesPreparation.h"
#include "worldmap/districts/GlobalMapInstaller.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"
#include "worldmap/districts/IDistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsDromakDataController.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsStatsController.h"
#include "worldmap/records/IDistrictsStatsStorage.h"
#include "worldmap/records/IDistrictsTileDataController.h"

namespace district_saves_tests {

// The names double as the file names that SavePath builds, so renaming a model also moves its
// save.
const char* const kModels[] = {"DistrictsModel", "DistrictCurrentTileDataModel",
                               "DistrictsArchiveTileDataModel", "MapsBalanceModel"};

// The app's save system with the district storages, on a fresh data folder; each StartApp is one launch.
class DistrictSavesTest : public ::testing::Test {
 protected:
  DistrictSavesTest() {
    // The black box is reset through a static call, before and after each test, so one test's
    // state does not reach the next.
    StartupBlackBox::Testing::Reset();
    settings->savePlayerDataFolderName = "Saves";
    // Saves stay plain JSON, which lets a test write a file by hand.
    settings->encryptionEnabled = false;
  }
  // The container is disposed here, while the folder and the log capture still exist.
  ~DistrictSavesTest() override {
    StopApp();
    StartupBlackBox::Testing::Reset();
  }

  // Stops a running app first, so a second call within a test acts as a restart on the same
  // folder.
  void StartApp() {
    StopApp();
    container = std::make_unique<engine::di::Container>();
    container->Bind<IEncryption>().FromInstance(
        std::make_shared<AESEncryption>("0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOP"));
    PlayerStorageInstaller storage(settings);
    container->Bind<IDromaksStorage>().FromInstance(std::make_shared<testing_support::DromaksStorageStub>());
    GlobalMapInstaller districts;
    container->Build({&storage, &districts});
    // Loading starts only after Build, when both installers have added their bindings.
    container->Resolve<IPlayerDataStorageController>()->StartLoadingData();
  }
  // Does nothing without a container, so the destructor can call it after a test has already
  // stopped the app.
  void StopApp() {
    if (!container) return;
    container->Dispose();
    container.reset();
  }
  // Writes what changed, as the app's end does.
  void SaveAll() {
    // Writes may still be pending when Save returns. Without the wait below, the next launch could
    // read an older file.
    auto controller = container->Resolve<IPlayerDataStorageController>();
    controller->Save(controller->GetPlayerDataStorages());
    container->Resolve<IPlayerDataSaveLoadBehaviour>()->WaitForPendingWrites();
  }
  std::string SavePath(std::string_view model) const {
    return engine::Application::PersistentDataPath() + "/Saves/" + std::string(model) + ".save";
  }
  // The result belongs to the current launch, so the tests resolve again after each StartApp
  // instead of keeping a pointer.
  template <class T>
  std::shared_ptr<T> Get() {
    return container->Resolve<T>();
  }

  // Declared first and so destroyed last, after the members that may still use the folder.
  engine::TestDataFolder folder;
  engine::LogCapture log;
  std::shared_ptr<PlayerDataStorageSettings> settings = std::make_shared<PlayerDataStorageSettings>();
  std::unique_ptr<engine::di::Container> container;
};

TEST_F(DistrictSavesTest, AFreshStartWritesTheFourModelsAndARestartRestoresThem) {
  StartApp();
  // No SaveAll has run yet: the first launch writes these files by itself.
  container->Resolve<IPlayerDataSaveLoadBehaviour>()->WaitForPendingWrites();
  for (const char* model : kModels) EXPECT_TRUE(engine::fs::FileExists(SavePath(model))) << model;
  // The four district models and the seven models of per-district records.
  EXPECT_EQ(container->Resolve<IPlayerDataStorageController>()->GetPlayerDataStorages().size(), 11u);

  Get<IDistrictsStorage>()->SetDistrictIndex(1);
  Get<IDistrictsStorage>()->SetHeroTile(1, 3);
  Get<IMapsBalanceStorage>()->Set(EMapValueKind::LastAuthority, 1, 12);
  auto current = Get<IDistrictCurrentTileDataStorage>();
  // Prepares district 0 and then district 1. The second call moves the tiles of district 0 into
  // the archive, where the restart looks for them.
  DistrictTilesPreparation::Prepare(*current, *Get<IDistrictsArchiveTileDataStorage>(), 0,
                                    std::vector<std::string>{"X1", "T1_01"});
  DistrictTilesPreparation::Prepare(*current, *Get<IDistrictsArchiveTileDataStorage>(), 1,
                                    std::vector<std::string>{"X2", "T2_01", "C2_01"});
  std::shared_ptr<KioskTileData> kiosk;
  // Tile number 1 is the second id in the list, T2_01.
  ASSERT_TRUE(current->TryGetTileData(1, kiosk));
  kiosk->GoodsCount = 5;
  // SaveAll writes what changed, so the edited tile goes back through the storage instead of being
  // altered only through the pointer.
  current->SetTileData(1, kiosk);
  SaveAll();

  StartApp();
  EXPECT_FALSE(Get<ISaveCorruptionReport>()->HasCorruption()) << log.Dump();
  EXPECT_EQ(Get<IDistrictsStorage>()->DistrictIndex(), 1);
  std::int32_t tile = 0;
  ASSERT_TRUE(Get<IDistrictsStorage>()->TryGetHeroTile(1, tile));
  EXPECT_EQ(tile, 3);
  EXPECT_EQ(Get<IMapsBalanceStorage>()->Get(EMapValueKind::LastAuthority, 1), 12);
  std::shared_ptr<KioskTileData> restored;
  ASSERT_TRUE(Get<IDistrictCurrentTileDataStorage>()->TryGetTileData(1, restored));
  EXPECT_EQ(restored->GoodsCount, 5);
  std::shared_ptr<DistrictTilesModel> archived;
  ASSERT_TRUE(Get<IDistrictsArchiveTileDataStorage>()->TryGetTilesData(0, archived));
  // X1 and T1_01, the two tiles of the district that was left.
  EXPECT_EQ(archived->Tiles.size(), 2u);
}

TEST_F(DistrictSavesTest, AnUnknownTypeNameMarksItsFileCorruptAndLeavesTheOthersLoaded) {
  StartApp();
  Get<IDistrictsStorage>()->SetDistrictIndex(2);
  SaveAll();
  // The app is stopped before the file is replaced, so the running save system cannot write over
  // it.
  StopApp();
  // The JSON itself is well formed; only the class named in $type is unknown.
  engine::fs::WriteAllText(
      SavePath("DistrictsArchiveTileDataModel"),
      R"({"Version":"1.36.0","TileDatas":{"0":{"DistrictIndex":0,"Tiles":{"0":{"$type":"MapTile_Casino+CasinoTileData, Dromak.Game","TileNumber":0,"TileID":"X1"}}}}})");

  StartApp();
  const auto report = Get<ISaveCorruptionReport>();
  // Exactly one entry means that the failure stayed with its own file.
  ASSERT_EQ(report->Entries().size(), 1u) << log.Dump();
  EXPECT_EQ(report->Entries()[0].ModelType, "DistrictsArchiveTileDataModel");
  std::shared_ptr<DistrictTilesModel> archived;
  // Nothing of the rejected file is kept, not even the district entry around the unknown tile.
  EXPECT_FALSE(Get<IDistrictsArchiveTileDataStorage>()->TryGetTilesData(0, archived));
  EXPECT_EQ(Get<IDistrictsStorage>()->DistrictIndex(), 2);
}


// Resolving each interface fails here if an installer drops a binding or one of its dependencies.
TEST_F(DistrictSavesTest, EveryBindingResolvesAndTheLegacyImportsRunInTheirOrder) {
  StartApp();
  EXPECT_TRUE(Get<IDistrictSwitchFacade>());
  EXPECT_TRUE(Get<IDistrictsEconomyController>());
  EXPECT_TRUE(Get<IDistrictsDromakDataController>());
  EXPECT_TRUE(Get<IDistrictsBattleDataController>());
  EXPECT_TRUE(Get<IDistrictsTileDataController>());
  EXPECT_TRUE(Get<IDistrictsGoodsDataController>());
  EXPECT_TRUE(Get<IDistrictsCompletedDataController>());
  EXPECT_TRUE(Get<IDistrictsStatsController>());
  EXPECT_TRUE(Get<IDistrictsStatsStorage>());
  std::vector<std::string> imported;
  for (const auto& migration : container->ResolveAll<ILegacyPlayerDataMigration>())
    imported.push_back(migration->DataType().Name());
  // ResolveAll gives the imports in the order checked here, so adding, removing or moving one
  // means updating this list. DistrictCurrentTileDataModel has no import.
  EXPECT_EQ(imported, (std::vector<std::string>{"MapsBalanceModel", "DistrictsModel", "DistrictsBattleModel",
                                                "DistrictsCompletedModel", "DistrictsEconomyModel",
                                                "DistrictsGoodsModel", "DistrictsDromakModel",
                                                "DistrictsStatsModel", "DistrictsTileModel",
                                                "DistrictsArchiveTileDataModel"}));
}

}  // namespace district_saves_tests
