/*
 * Runs goal trackers against a live board and then sends their records through JSON. Console
 * commands and a hero's walk change the board, and each tracker's Progress is compared with a
 * count taken from the board itself or with the full value of 1. The trackers stay alive to the
 * end, where each one's record is serialized, loaded and handed to a new tracker that must report
 * the same progress.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "engine/console/DebugConsole.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/EventTracker.h"
#include "goals/trackers/TileLevelTrackers.h"

namespace goal_trackers_in_game_test {

// A save model's member that holds a tracker's record under the base class.
struct SavedGoal {
  // Declared as the base type, so the JSON has to carry the concrete type for the right record
  // class to be built on load.
  std::shared_ptr<EventTrackerData> data;
  DROMAK_RECORD(SavedGoal, data)
};

// The booted game on the first district's board, with trackers made as their owners make them.
class GoalTrackersInGameTest : public BootedGameRuns {
 protected:
  // Returns the tracker initialised but not active: the caller either activates it or gives it a
  // record with SetData. The callback captures the fixture, so a tracker must not outlive the
  // test.
  std::unique_ptr<EventTracker> Make(EEventTrackerType type, const std::string& item, int goal,
                                     const std::string& progressCheck = "") {
    auto tracker = EventTracker::CreateEventTracker(type);
    EventTrackerInfo info;
    info.type = type;
    info.item = item;
    info.value = goal;
    info.progressCheck = progressCheck;
    info.Id = "in_game";
    tracker->Init(info, [this](EventTracker&) { ++callbacks; });
    return tracker;
  }
  // A failed ASSERT returns from this function only, and the test body carries on with the failure
  // recorded.
  void Run(const std::string& line) {
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute(line).ok) << line;
  }

  int callbacks = 0;
};

TEST_F(GoalTrackersInGameTest, TrackersCountTheLiveBoardAndTheirSavedRecordsLoadBack) {
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && MapBehaviour::inst());
  MapBehaviour& board = *MapBehaviour::inst();
  Run("kiosks_unlock_all");
  h->RunFor(1.0);

  const auto acquired = board.GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired);
  ASSERT_FALSE(acquired.empty());
  // A set, so several kiosks selling the same good count once.
  std::set<std::string> goods;
  for (const MapTile_Kiosk* kiosk : acquired)
    if (const auto info = kiosk->GetGoodsInfo(); info && !info->goodID.empty()) goods.insert(info->goodID);
  ASSERT_FALSE(goods.empty());

  // The kiosks were acquired before this tracker existed, so it must count what already stands on
  // the board. The goal of 100 turns the count into a fraction: 12 kiosks read as 0.12.
  auto kiosks = Make(EEventTrackerType::BuyKiosk, "", 100);
  kiosks->Activate(false);
  EXPECT_FLOAT_EQ(kiosks->Progress(), static_cast<float>(acquired.size()) / 100);
  auto monopolies = Make(EEventTrackerType::GetVovurido, "", 100, "all");
  monopolies->Activate(true);
  EXPECT_FLOAT_EQ(monopolies->Progress(), static_cast<float>(goods.size()) / 100);

  // Activated before the upgrade command, so the step from below 1 to exactly 1 has to come from a
  // change made while it was live.
  auto levels = Make(EEventTrackerType::UpgradeKiosk, "2", 5);
  levels->Activate(true);
  EXPECT_LT(levels->Progress(), 1.0f);
  Run("kiosks_upgrade 3 5");
  h->RunFor(1.0);
  EXPECT_FLOAT_EQ(levels->Progress(), 1.0f);

  // A pass over a listed tile stops the hero there.
  HeroBehaviour& hero = *Game::inst->hero;
  const std::int32_t from = hero.CurrentTile()->TileNumber;
  const std::size_t ring = board.tiles.size();
  // Tile numbers serve as indices into the ring and wrap at its end: from tile 38 of 40, the
  // listed tile is 0 and the one beyond is 2. The walk is sent to the farther tile, so ending on
  // the listed one proves the stop.
  const std::string listed = board.tiles[(static_cast<std::size_t>(from) + 2) % ring]->tileID;
  const std::string beyond = board.tiles[(static_cast<std::size_t>(from) + 4) % ring]->tileID;
  auto pass = Make(EEventTrackerType::PassTile, listed, 1);
  pass->Activate(false);
  Run("map_goto " + beyond);
  // The hero is also idle before he sets off, so the state alone would end the wait at once; the
  // tile must differ from the starting one too.
  ASSERT_TRUE(h->RunUntil([&] { return hero.state == EHeroState::None && hero.CurrentTile()->tileID != board.tiles[from]->tileID; },
                          30 * 60));
  h->RunFor(0.5);
  EXPECT_EQ(hero.CurrentTile()->tileID, listed);
  EXPECT_FLOAT_EQ(pass->Progress(), 1.0f);

  // The records saved with their owners load back into fresh trackers of the same kinds.
  struct Kind {
    EEventTrackerType type;
    std::string item;
    int goal;
    // Borrowed from the unique_ptrs above, which live until the test ends.
    EventTracker* live;
  };
  const std::vector<Kind> kinds = {{EEventTrackerType::BuyKiosk, "", 100, kiosks.get()},
                                   {EEventTrackerType::GetVovurido, "", 100, monopolies.get()},
                                   {EEventTrackerType::UpgradeKiosk, "2", 5, levels.get()},
                                   {EEventTrackerType::PassTile, listed, 1, pass.get()}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(engine::Enum::ToString(kind.type));
    const std::string text = engine::serialization::Serialize(SavedGoal{kind.live->GetData()},
                                                              engine::serialization::JsonSettings::Save());
    const auto saved = engine::serialization::Deserialize<SavedGoal>(text, engine::serialization::JsonSettings::Save());
    ASSERT_TRUE(saved && saved->data);
    const auto& data = *saved->data;
    // typeid on the dereferenced base reference gives the dynamic type, so this fails if the
    // record came back as another class.
    ASSERT_EQ(typeid(data), *EventTrackerTypeExtensions::GetTrackerDataType(kind.type));
    // Never activated and made without a progress check, even for the kind that had "all", so what
    // it reports is put down to the loaded record.
    auto fresh = Make(kind.type, kind.item, kind.goal);
    fresh->SetData(saved->data);
    EXPECT_FLOAT_EQ(fresh->Progress(), kind.live->Progress());
    // Writing the record again must give the same text, which also catches a field that is lost
    // without changing the progress.
    EXPECT_EQ(engine::serialization::Serialize(SavedGoal{fresh->GetData()}, engine::serialization::JsonSettings::Save()),
              text);
  }
  Quit(*h);
}

}  // namespace goal_trackers_in_game_test
