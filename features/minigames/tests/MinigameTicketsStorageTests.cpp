/*
 * Checks the mini-game tickets storage and the migration that builds its model from legacy JSON.
 * The first test takes one storage through its setters, then SetData, then SetDataSilent, noting
 * field events in a shared list and save requests in a counter. The second runs each legacy
 * document through Migrate and reads the result back as a model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/minigames/MinigameTicketsStorage.h"
#include "features/minigames/MinigameTicketsStorageMigration_1_36_0.h"
#include "features/minigames/MinigameTicketsStorageModel.h"
#include "playerdata/SaveJsonSettings.h"

namespace minigame_tickets_storage_tests {

// Each setter stores, queues a save and publishes; a set model with unset dates gets the game time and is
// saved; a replaced model publishes its three fields in order.
TEST(MinigameTicketsStorageTest, SettersPublishAndUnsetDatesAreRepairedToTheGameTime) {
  MinigameTicketsStorage storage;
  std::vector<std::string> heard;
  int saves = 0;
  // Counts change notifications, which stand for queued saves; nothing is written to disk here.
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  storage.OnLastTicketClaimTimeChanged().Subscribe([&](engine::DateTime) { heard.push_back("claim"); });
  storage.OnLastAdWatchResetDateChanged().Subscribe([&](engine::DateTime) { heard.push_back("reset"); });
  storage.OnMinigameTicketsAdWatchedTodayChanged().Subscribe(
      [&](std::int32_t count) { heard.push_back("ads " + std::to_string(count)); });

  const engine::DateTime when = engine::DateTime::FromUnixSeconds(1'800'000'000);
  storage.SetLastTicketClaimTime(when);
  storage.SetMinigameTicketsAdWatchedToday(2);
  EXPECT_EQ(storage.LastTicketClaimTime(), when);
  EXPECT_EQ(storage.MinigameTicketsAdWatchedToday(), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"claim", "ads 2"}));
  EXPECT_EQ(saves, 2);

  // Both recorders are cleared so that the next expectations see only what SetData causes.
  heard.clear();
  saves = 0;
  // Both dates stay unset and only the count is given, so the claim and reset dates must each be
  // repaired.
  auto loaded = std::make_shared<MinigameTicketsStorageModel>();
  loaded->MinigameTicketsAdWatchedToday = 1;
  // Taken before SetData as a lower bound, because the clock may move before the repair reads it;
  // hence the >= checks.
  const engine::DateTime before = TimeManager::UtcNow();
  storage.SetData(ModelObject::Of(loaded));
  EXPECT_GE(storage.LastTicketClaimTime(), before);
  EXPECT_GE(storage.LastAdWatchResetDate(), before);
  // Two dates are repaired but only one save is queued.
  EXPECT_EQ(saves, 1) << "the repair is saved";
  EXPECT_EQ(heard, (std::vector<std::string>{"claim", "reset", "ads 1"}));

  saves = 0;
  auto kept = std::make_shared<MinigameTicketsStorageModel>();
  kept->LastTicketClaimTime = when;
  // The time above is 2027-01-15 08:00 UTC, so this is midnight of that day.
  kept->LastAdWatchResetDate = when.Date();
  storage.SetDataSilent(ModelObject::Of(kept));
  EXPECT_EQ(saves, 0) << "set dates need no repair";
  EXPECT_EQ(storage.LastAdWatchResetDate(), when.Date());
}

// The legacy import copies the three values; a missing or unreadable one never throws: dates are written
// as the minimum (repaired by the storage) and the count as 0.
TEST(MinigameTicketsMigrationTest, MissingLegacyValuesAreWrittenUnsetInsteadOfThrowing) {
  struct Case {
    const char* legacy;
    bool claimSet;
    bool resetSet;
    std::int32_t count;
  };
  // The fourth row has the right keys with values of the wrong type, and the last has an array as
  // its root; both must end up like missing values.
  const std::vector<Case> cases = {
      {R"({"LastTicketClaimTime":"2026-03-01T10:00:00Z","LastAdWatchResetDate":"2026-03-01T00:00:00Z",)"
       R"("MinigameTicketsAdWatchedToday":2})",
       true, true, 2},
      {R"({"MinigameTicketsAdWatchedToday":1})", false, false, 1},
      {R"({"LastTicketClaimTime":"2026-03-01T10:00:00Z"})", true, false, 0},
      {R"({"LastTicketClaimTime":17,"MinigameTicketsAdWatchedToday":"many"})", false, false, 0},
      {"[]", false, false, 0},
  };
  MinigameTicketsStorageMigration_1_36_0 migration;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::LogCapture log;
    engine::Json result;
    ASSERT_NO_THROW(result = migration.Migrate(engine::json::Parse(R"({"Version":"1.36.0"})"), engine::json::Parse(c.legacy)));
    // Writing the result to text and deserializing it with the save settings also proves that the
    // migrated JSON has the field names and formats the model reads.
    auto model = engine::serialization::Deserialize<MinigameTicketsStorageModel>(engine::json::Write(result),
                                                                                  SaveJsonSettings());
    // A null model ends the whole test here, before the dereferences below.
    ASSERT_TRUE(model);
    EXPECT_EQ(model->LastTicketClaimTime != engine::DateTime::MinValue(), c.claimSet);
    EXPECT_EQ(model->LastAdWatchResetDate != engine::DateTime::MinValue(), c.resetSet);
    EXPECT_EQ(model->MinigameTicketsAdWatchedToday, c.count);
  }
  EXPECT_EQ(migration.DataType(), ModelType::Of<MinigameTicketsStorageModel>());
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  // Ties a fresh model's version to the migration's target, so changing just one of them fails.
  EXPECT_EQ(MinigameTicketsStorageModel().Version, "1.36.0");
}

}  // namespace minigame_tickets_storage_tests
