/*
 * Plays whole runs of the game against one data folder to check that timed events survive in the
 * save files. A GameRun wires the save system and the time provider in a container, loads, starts
 * the provider, and saves when its scope ends; a second GameRun then sees what reached the disk.
 * Between runs a test moves the wall clock or, for the older format, writes the file before the
 * first run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/IServerClock.h"
#include "tests/support/ServerClockStub.h"
#include "core/ITimeProvider.h"
#include "core/ITimeProviderStorage.h"
#include "core/TimeManager.h"
#include "core/TimeProviderInstaller.h"
#include "engine/Application.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/Harness.h"

namespace time_provider_save_test {

using engine::DateTime;
using engine::TimeSpan;

// Its wait completes at once, so the provider can begin ticking on the next frame without help
// from a test.
class SyncedServerClock final : public testing_support::ServerClockStub {
 public:
  EServerClockState State() const override { return EServerClockState::Synced; }
  using Interfaces = engine::di::Implements<IServerClock>;
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken) override { co_return; }
};

// One run of the game as far as the timed events go: the save system loads, the provider starts, and the
// container's disposal writes what changed.
class GameRun {
 public:
  GameRun() {
    auto settings = std::make_shared<PlayerDataStorageSettings>();
    struct Bindings final : engine::di::Installer {
      std::shared_ptr<PlayerDataStorageSettings> settings;
      void InstallBindings(engine::di::Container& c) override {
        // Every run passes the same key and vector, so what one run wrote encrypted the next can
        // read.
        c.Install<EncryptionInstaller>(
            EncryptionSettings{"0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOP"});
        c.Install<PlayerStorageInstaller>(settings);
        c.BindInterfacesTo<SyncedServerClock>().AsSingle();
        c.Install<TimeProviderInstaller>();
      }
    } bindings;
    bindings.settings = settings;
    container.Build({&bindings});
    // Loading comes before the initializers so that the provider starts over the saved events and
    // not over an empty storage.
    container.Resolve<IPlayerDataStorageController>()->StartLoadingData();
    for (const auto& initializer : container.ResolveAll<IConfigRequiredInitializer>())
      initializer->Initialize();
    provider = container.Resolve<ITimeProvider>();
    storage = container.Resolve<ITimeProviderStorage>();
  }
  ~GameRun() { container.Dispose(); }

  engine::di::Container container;
  std::shared_ptr<ITimeProvider> provider;
  std::shared_ptr<ITimeProviderStorage> storage;
};

class TimeProviderSaveTest : public ::testing::Test {
 protected:
  TimeProviderSaveTest() {
    TimeManager::ResetForTests();
    harness.RunFrames(1);
  }
  ~TimeProviderSaveTest() override { TimeManager::ResetForTests(); }

  engine::TestDataFolder folder;
  testing_support::Harness harness{0.25};
};

TEST_F(TimeProviderSaveTest, EventsSurviveARestartThroughTheStorageController) {
  const DateTime start = TimeManager::UtcNow();
  {
    GameRun run;
    harness.RunFrames(2);
    run.provider->TryStartEvent(ETimeProviderEvent::CalendarBonus, start, TimeSpan::FromHours(20));
    run.provider->TryStartEvent("Offer_12", start, TimeSpan::FromMinutes(5));
  }

  // The first run has ended with its scope and written its data. An hour on, the 5 min offer is
  // over while the 20 h bonus has about 19 h left.
  harness.JumpWallClock(3600);
  GameRun run;
  harness.RunFrames(1);  // the ticking starts; from here a tick every fourth frame
  bool isExpired = true;
  ASSERT_TRUE(run.provider->TryLoadEvent(ETimeProviderEvent::CalendarBonus, isExpired));
  EXPECT_FALSE(isExpired);
  EXPECT_EQ(run.provider->GetEndTime(ETimeProviderEvent::CalendarBonus), start + TimeSpan::FromHours(20));
  ASSERT_TRUE(run.provider->TryLoadEvent("Offer_12", isExpired));
  EXPECT_TRUE(isExpired);
  int offerFired = 0;
  run.provider->OnEventExpired("Offer_12").Subscribe([&] { ++offerFired; });
  harness.RunFor(3);
  EXPECT_EQ(offerFired, 0) << "it ran out while the game was closed";
  // The last of the 12 frames is a tick, so the published value matches the clock exactly.
  EXPECT_EQ(run.provider->GetTimeLeft(ETimeProviderEvent::CalendarBonus)->Value(),
            start + TimeSpan::FromHours(20) - TimeManager::UtcNow());
}

// The legacy single-file save: a header naming the plain-text format, then the document.
std::string LegacyContainer(const std::string& document) {
  // Each text is preceded by its byte length as four bytes, lowest first: the 12-byte header
  // starts with 12, 0, 0, 0.
  std::string bytes;
  auto text = [&bytes](const std::string& value) {
    const auto size = static_cast<std::uint32_t>(value.size());
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((size >> shift) & 0xFF));
    bytes += value;
  };
  text(R"({"tags":[1]})");
  text(document);
  return bytes;
}

TEST_F(TimeProviderSaveTest, TheLegacySaveImportsTimedEventsOnceAndTheFileTakesTheCurrentVersion) {
  // Has to be written before the first GameRun, whose load does the import. TimeLeft and Expired
  // are extra fields of the old format; the end follows from start and duration, 08:00 plus 2 h.
  engine::fs::WriteAllText(
      engine::Application::PersistentDataPath() + "/data.json",
      LegacyContainer(R"({"TimeEvents":{"StarterPack":{"StartTime":"2026-01-15T08:00:00Z",)"
                      R"("Duration":"02:00:00","TimeLeft":"01:00:00","Expired":false}}})"));
  {
    GameRun run;
    EventModel pack;
    ASSERT_TRUE(run.storage->TryGet("StarterPack", pack));
    EXPECT_EQ(pack.StartTime, DateTime(2026, 1, 15, 8, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(pack.Duration, TimeSpan::FromHours(2));
    EXPECT_FALSE(run.provider->IsExpired(ETimeProviderEvent::StarterPack));
    // Read while the run is still alive: the imported data must already be on disk in the new
    // version without waiting for disposal.
    const auto file = run.container.Resolve<IPlayerDataSaveLoadBehaviour>()->LoadRawJson(
        *run.container.ResolveAll<IPlayerDataStorage>().at(0));
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(R"("Version":"1.40.0")"), std::string::npos) << *file;
  }
  {
    GameRun run;
    EXPECT_EQ(run.provider->GetEndTime(ETimeProviderEvent::StarterPack),
              DateTime(2026, 1, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc));
  }
}

TEST_F(TimeProviderSaveTest, ALegacySaveWithoutTimedEventsGivesAnEmptyModel) {
  engine::fs::WriteAllText(engine::Application::PersistentDataPath() + "/data.json",
                           LegacyContainer(R"({"TimeEvents":{},"Other":1})"));
  GameRun run;
  // No frame has run since the launch, so the ticking has not stored UtcDay yet and the storage
  // shows just what the import gave.
  EXPECT_TRUE(run.storage->AllKeys().empty());
  bool isExpired = true;
  EXPECT_FALSE(run.provider->TryLoadEvent(ETimeProviderEvent::StarterPack, isExpired));
}

}  // namespace time_provider_save_test
