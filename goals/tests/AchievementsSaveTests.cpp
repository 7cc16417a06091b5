/*
 * Checks how achievement data is read: table rows become definitions, a legacy save becomes typed
 * entries, and titles and descriptions are put together from localized terms. Between these, the
 * storage is checked for look-ups, changes and repeated ids. Each test builds its own input and
 * shares no state with the others. The migration test also reads its output back with the save's
 * own JSON settings, so the written types must be ones that the reader can resolve.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/achievements/AchievementsDataProvider.h"
#include "goals/achievements/AchievementsLocalizationProvider.h"
#include "goals/achievements/AchievementsMigration.h"
#include "goals/achievements/AchievementsStorage.h"
#include "goals/tests/QuestWorld.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/FakeLocalization.h"

namespace achievements_save_tests {

using Migration = AchievementsMigration::AchievementsMigration_1_36_0;

// Rewards and goal item are given as raw table cells, with their commas and spaces, because
// splitting them is part of what is tested.
AchievementData Row(const std::string& id, const std::string& rewards, const std::string& item = "") {
  AchievementData row;
  row.Id = id;
  row.Goal = EEventTrackerType::Win;
  row.GoalItem = item;
  row.GoalValue = 5;
  row.Image = "badge_" + id;
  row.Rewards = rewards;
  row.AdvertismentMultiplier = 2;
  return row;
}

TEST(AchievementDefinitions, RowsBecomeDefinitionsAndARepeatedIdEndsTheIndexing) {
  quest_world::FakeLootboxes lootboxes;
  lootboxes.ids = {"RUB_S", "USD_S"};
  engine::LogCapture log;
  // The second "a" stops the indexing, so the valid row "d" behind it is lost too: five rows give
  // three definitions, and the log names the repeated key.
  const auto index = AchievementsDataProvider::Index(
      {Row("a", " USD_S , RUB_S", " T1_01 , T1_02 "), Row("b", ""), Row("c", "RUB_S,,USD_S"), Row("a", "RUB_S"),
       Row("d", "RUB_S")},
      &lootboxes);
  ASSERT_EQ(index.size(), 3u);
  // The spaces around each piece are removed and the pieces joined again with a bare comma.
  EXPECT_EQ(index[0].Goal.item, "T1_01,T1_02");
  EXPECT_EQ(index[0].Goal.progressCheck, "G");
  EXPECT_EQ(index[0].Goal.value, 5);
  ASSERT_TRUE(index[0].Rewards);
  ASSERT_EQ(index[0].Rewards->size(), 2u);
  // Rewards keep the order of the cell, not that of the lootbox list.
  EXPECT_EQ((*index[0].Rewards)[0]->Id, "USD_S");
  EXPECT_FALSE(index[1].Rewards) << "an empty cell gives no reward list";
  ASSERT_TRUE(index[2].Rewards);
  EXPECT_EQ(index[2].Rewards->size(), 2u) << "the empty piece is asked for and left out";
  // The last request belongs to row "c", so neither the repeated "a" nor "d" got as far as asking
  // for rewards.
  EXPECT_EQ(lootboxes.asked.back(), (std::vector<std::string>{"RUB_S", "", "USD_S"}));
  EXPECT_TRUE(log.ContainsPart("Key: a"));
}

TEST(AchievementsStorage, LookUpsFollowTheLaterEntryAndUnknownIdsAreNone) {
  AchievementsStorage storage;
  EXPECT_EQ(storage.GetState("x"), EAchievementState::None);
  auto first = std::make_shared<AchievementEntry>(AchievementEntry{"a", EAchievementState::Active, nullptr});
  auto later = std::make_shared<AchievementEntry>(AchievementEntry{"a", EAchievementState::Completed, nullptr});
  storage.AddAchievementData(first);
  storage.AddAchievementData(later);
  // A null entry is ignored, while two entries with the same id are both kept, so the size is 2.
  storage.AddAchievementData(nullptr);
  EXPECT_EQ(storage.AchievementsData().size(), 2u);
  EXPECT_EQ(storage.GetState("a"), EAchievementState::Completed);

  std::vector<std::string> changed;
  storage.OnChanged().Subscribe([&](const AchievementEntry& e) { changed.push_back(e.Id + ":" + engine::Enum::ToString(e.State)); });
  // The change goes to the entry that look-ups find, the later one; the first keeps its old state.
  storage.SetState("a", EAchievementState::Claimed);
  EXPECT_EQ(first->State, EAchievementState::Active);
  EXPECT_EQ(later->State, EAchievementState::Claimed);
  // An unknown id creates no entry and raises no change event.
  storage.SetState("missing", EAchievementState::Claimed);
  EXPECT_EQ(changed, (std::vector<std::string>{"a:Claimed"}));
  EXPECT_EQ(storage.GetState("missing"), EAchievementState::None);

  const auto progress = std::make_shared<EventTracker_Win::Data>();
  // Unlike SetState, this adds an entry when the id is unknown. It starts in state None and shares
  // the given progress object instead of copying it.
  storage.UpdateAchievementData("new", progress);
  ASSERT_EQ(storage.AchievementsData().size(), 3u);
  EXPECT_EQ(storage.AchievementsData().back()->Id, "new");
  EXPECT_EQ(storage.AchievementsData().back()->State, EAchievementState::None);
  EXPECT_EQ(storage.AchievementsData().back()->GoalData, progress);
}

TEST(AchievementsMigration, KnownLegacyIdsBecomeTypedEntriesAndTheRestIsDropped) {
  // Three of the six survive: A09_9, A01_2 and A18_3. A05_1 has a well-formed goal but no known
  // id, one entry has no id, and the goal of A07_1 is an array. A goal may be an object or a
  // string holding JSON, as in A09_9.
  const engine::Json old = engine::json::Parse(R"({"achievements": [
      {"achievementID": "A09_9", "state": 2, "goal": "{\"hasReached\": true, \"extra\": 1}"},
      {"achievementID": "A05_1", "state": 1, "goal": {"fights": 3}},
      {"achievementID": "A01_2", "state": "Claimed", "goal": {}},
      {"state": 1, "goal": {}},
      {"achievementID": "A07_1", "state": 1, "goal": [1, 2]},
      {"achievementID": "A18_3", "state": 1, "goal": {"quests": {"Q_0_01": 1}}}]})");
  engine::Json legacy = engine::Json::object();
  // The legacy save keeps this part as JSON text inside JSON, so it is written to a string first.
  legacy["achievementsData"] = engine::json::Write(old);
  engine::LogCapture log;
  const engine::Json out = Migration().Migrate(engine::Json::object(), legacy);
  const engine::Json& entries = out["AchievementsData"];
  ASSERT_EQ(entries.size(), 3u) << engine::json::Write(out);
  EXPECT_EQ(entries[0]["Id"], "A09_9");
  EXPECT_EQ(entries[0]["State"], 2);
  // "hasReached" is carried over and "extra" is dropped.
  EXPECT_EQ(entries[0]["GoalData"].size(), 2u) << "\"$type\" and the one legacy key";
  EXPECT_EQ(entries[1]["State"], "Claimed") << "the state as the legacy save had it";
  EXPECT_EQ(entries[1]["GoalData"].size(), 1u) << "a goal without legacy keys keeps \"$type\" only";
  EXPECT_TRUE(log.ContainsPart("A07_1")) << "a goal that is no object is dropped with a warning";

  engine::Json model = out;
  model["Version"] = "1.36.0";
  // The casts below succeed only if "$type" led the reader to the data class of the right tracker.
  // The states are read from a number as well as from a name.
  const auto read = engine::serialization::FromJson<AchievementsModel>(model, SaveJsonSettings());
  ASSERT_EQ(read.AchievementsData.size(), 3u);
  EXPECT_TRUE(dynamic_cast<EventTracker_ReachMap::Data*>(read.AchievementsData[0]->GoalData.get()));
  EXPECT_TRUE(dynamic_cast<EventTracker_Win::Data*>(read.AchievementsData[1]->GoalData.get()));
  EXPECT_TRUE(dynamic_cast<EventTracker_QuestComplete::Data*>(read.AchievementsData[2]->GoalData.get()));
  EXPECT_EQ(read.AchievementsData[1]->State, EAchievementState::Claimed);

  // Without the legacy part the model keeps its defaults.
  const engine::Json kept = Migration().Migrate(engine::json::Parse(R"({"AchievementsData": []})"), engine::Json::object());
  EXPECT_TRUE(kept["AchievementsData"].empty());
  int known = 0;
  for (const char* family : {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "A11", "A12",
                             "A13", "A14", "A15", "A16", "A17", "A18"})
    for (int n = 1; n <= 9; ++n) known += Migration::GoalType(std::string(family) + "_" + std::to_string(n)) ? 1 : 0;
  // 18 families with 9 numbers each make 162 ids tried, of which 48 have a goal type. Adding or
  // losing a legacy id changes this count.
  EXPECT_EQ(known, 48);
}

}  // namespace achievements_save_tests

// The name and the description come from the achievement's terms, the description with every "{GV}" given
// the goal value; a missing term reads as the localization's marker.
TEST(AchievementsLocalization, NameAndDescriptionReadTheTermsOfTheIdWithTheGoalValueFilledIn) {
  const auto terms = std::make_shared<FakeLocalization>();
  terms->terms[DeviceLanguage::English] = {{"AchievementsName/A1", "Owner I"},
                                           {"AchievementsDesc/A1", "Get {GV} kiosks, {GV} in all"},
                                           {"AchievementsDesc/A2", "Win fights"},
                                           {"Main/achievements.title", "Achievements"}};
  AchievementsLocalizationProvider texts(terms);
  // "A1" uses the placeholder twice, so filling in only the first would show. "A2" has a
  // description but no name, and "A3" has neither, so each missing term must fall back on its own.
  struct Case {
    const char* id;
    std::int32_t goal;
    const char* name;
    const char* description;
  } const cases[] = {{"A1", 12, "Owner I", "Get 12 kiosks, 12 in all"},
                     {"A2", 3, "#AchievementsName/A2#", "Win fights"},
                     {"A3", 1, "#AchievementsName/A3#", "#AchievementsDesc/A3#"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    AchievementInfoData info;
    info.Id = c.id;
    info.Goal.value = c.goal;
    EXPECT_EQ(texts.GetAchievementTitle(c.id), c.name);
    // The description takes the whole definition, because it needs the goal value besides the id.
    EXPECT_EQ(texts.GetAchievementDescr(info), c.description);
  }
  EXPECT_EQ(texts.AchievementsTitleLocalized(), "Achievements");
}
