/*
 * Checks the handlers that turn a board event into a cloud save request: a district change, a
 * bought tile and leaving a mini-game. Each test collects the priorities raised through
 * OnSaveTriggered, fires the source event by hand and compares the list. The first two handlers
 * look for their source once a frame, so a test must run a frame between creating the source
 * object and expecting a request. The mini-game handler gets its hub in the constructor and
 * listens at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Plain.h"
#include "board/cloudsave/ChangeDistrictHandler.h"
#include "board/cloudsave/MapTileBuyHandler.h"
#include "board/cloudsave/MinigameLeaveHandler.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"
#include "tests/support/MinigameHubStub.h"

namespace cloud_save_board_triggers_tests {

using Raised = std::vector<EMetaSavePriority>;

class CloudSaveBoardTriggersTest : public ::testing::Test {
 protected:
  CloudSaveBoardTriggersTest() { h.Boot(); }
  // The body runs before h is destroyed, so the scene objects go while the harness still exists,
  // and no Game or board is left for the wait of a later test to find.
  ~CloudSaveBoardTriggersTest() override {
    for (engine::GameObject* object : created) engine::Object::DestroyImmediate(object);
  }

  Game& CreateGame() {
    auto& object = engine::GameObject::Create("Game");
    created.push_back(&object);
    return object.AddComponent<Game>();
  }
  MapBehaviour& CreateBoard() {
    auto& object = engine::GameObject::Create("Board");
    created.push_back(&object);
    auto& board = object.AddComponent<MapBehaviour>();
    board.Init();
    return board;
  }
  MapTile& CreateTile() {
    auto& object = engine::GameObject::Create("Tile");
    created.push_back(&object);
    return object.AddComponent<MapTile_Market>();
  }

  testing_support::Harness h;
  std::vector<engine::GameObject*> created;
};

// Each board trigger waits for its source object, checked once a frame: a source event before it was seen
// is lost, every one after asks for one immediate save, and after Dispose none does.
TEST_F(CloudSaveBoardTriggersTest, ADistrictChangeAsksForOneImmediateSaveOnceTheGameRootIsSeen) {
  ChangeDistrictHandler handler;
  Raised raised;
  handler.OnSaveTriggered().Subscribe([&](EMetaSavePriority p) { raised.push_back(p); });
  // No Game exists during these frames, so the wait has to go on after finding nothing.
  h.RunFrames(3);

  Game& game = CreateGame();
  game.MapChanged.Raise();
  EXPECT_TRUE(raised.empty()) << "a change before the wait saw the game root is not seen";
  h.RunFrames(1);
  game.MapChanged.Raise();
  game.MapChanged.Raise();
  // Both raises fall in the same frame and still give two entries: requests are not merged here.
  EXPECT_EQ(raised, (Raised{EMetaSavePriority::Immediate, EMetaSavePriority::Immediate}));

  handler.Dispose();
  game.MapChanged.Raise();
  EXPECT_EQ(raised.size(), 2u);
  // The unchanged count would also fit a handler that stays attached but silent; this shows that
  // Dispose detached it.
  EXPECT_FALSE(game.MapChanged.HasSubscribers());
}

TEST_F(CloudSaveBoardTriggersTest, EachBoughtTileAsksForOneImmediateSaveTwoInAFrameAskTwice) {
  MapTileBuyHandler handler;
  Raised raised;
  handler.OnSaveTriggered().Subscribe([&](EMetaSavePriority p) { raised.push_back(p); });
  MapTile& tile = CreateTile();
  h.RunFrames(2);

  MapBehaviour& board = CreateBoard();
  board.InvokeTileBought(tile);
  EXPECT_TRUE(raised.empty());
  h.RunFrames(1);
  board.InvokeTileBought(tile);
  board.InvokeTileBought(tile);
  EXPECT_EQ(raised, (Raised{EMetaSavePriority::Immediate, EMetaSavePriority::Immediate}));

  handler.Dispose();
  board.InvokeTileBought(tile);
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_FALSE(board.OnTileBought.HasSubscribers());
}

TEST_F(CloudSaveBoardTriggersTest, ATriggerDisposedBeforeItsSourceAppearsNeverSubscribes) {
  auto district = std::make_unique<ChangeDistrictHandler>();
  auto tiles = std::make_unique<MapTileBuyHandler>();
  // Disposed before a single frame has run, so the wait has not yet had a chance to look for
  // anything.
  district->Dispose();
  tiles->Dispose();
  Game& game = CreateGame();
  MapBehaviour& board = CreateBoard();
  h.RunFrames(2);
  EXPECT_FALSE(game.MapChanged.HasSubscribers());
  EXPECT_FALSE(board.OnTileBought.HasSubscribers());
  // Gone before its source: the per-frame wait goes with it.
  district.reset();
  tiles.reset();
  // Nothing is expected after these frames: they give a wait left behind the chance to run while
  // both sources are alive and both handlers are freed.
  h.RunFrames(2);
}

TEST_F(CloudSaveBoardTriggersTest, LeavingAMiniGameAsksForOneImmediateSavePerLeaveUntilDisposed) {
  auto hub = std::make_shared<testing_support::MinigameHubStub>();
  MinigameLeaveHandler handler(hub);
  Raised raised;
  handler.OnSaveTriggered().Subscribe([&](EMetaSavePriority p) { raised.push_back(p); });
  // No frame is run before this raise, unlike in the tests above, because there is no source to
  // wait for.
  hub->leaved.Raise();
  EXPECT_EQ(raised, (Raised{EMetaSavePriority::Immediate}));
  hub->leaved.Raise();
  EXPECT_EQ(raised.size(), 2u);
  handler.Dispose();
  hub->leaved.Raise();
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_FALSE(hub->leaved.HasSubscribers());
}

}  // namespace cloud_save_board_triggers_tests
