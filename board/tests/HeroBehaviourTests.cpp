/*
 * Walks the hero token around small rings of tiles and checks its remembered states, step order,
 * timing, stored positions and model. The board builds its rings from a template that writes tile
 * calls into a log, while the token's static events fill lists in the fixture. LoadRing prepares
 * the board and empties these records, so a test sees just what its own calls caused. Frames of
 * 0.01 s let the tests turn frame counts into seconds and stop a move in the middle of a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "board/tests/BoardFixture.h"
#include "board/tests/HeroSkinFakes.h"
#include "characters/model/DromakBehaviour.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"

namespace hero_behaviour_tests {

using board_testing::BoardTest;

// What the walking token did to the tiles, as "L3" (left 3), "P4" (passed 4), "S4" (stopped on 4).
std::vector<std::string> gTileLog;

// Each override logs before calling the base, so its entry stands ahead of anything the base call
// sets off.
class RecordingTile final : public MapTile {
 public:
  void OnLeave() override {
    gTileLog.push_back("L" + std::to_string(TileNumber));
    MapTile::OnLeave();
  }
  void OnPassThrough() override {
    gTileLog.push_back("P" + std::to_string(TileNumber));
    MapTile::OnPassThrough();
  }
  void OnStopBy(bool afterFight) override {
    gTileLog.push_back("S" + std::to_string(TileNumber));
    MapTile::OnStopBy(afterFight);
  }
};

class HeroBehaviourTest : public BoardTest {
 protected:
  // Sets up a token on the board without loading tiles, so a test that needs a ring calls LoadRing
  // first.
  HeroBehaviourTest() {
    harness.SetStep(0.01);
    auto& object = engine::GameObject::Create("Tile_Recording");
    object.SetActive(false);
    auto& tile = object.AddComponent<RecordingTile>();
    // The ring names made in LoadRing, such as "R0", begin with this ID, which ties them to the
    // recording template.
    tile.tileID = "R";
    board->tileTemplates.insert(board->tileTemplates.begin(), engine::Ref<MapTile>(&tile));
    token = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    // Seconds per step for the shortest and the longest moves. The expected times in the timing
    // test are worked out from these two numbers.
    token->moveDurationRange = {0.1f, 0.05f};
    board->hero = token;
    started = HeroBehaviour::OnHeroStartedMoving.Subscribe([this](std::int32_t n) { starts.push_back(n); });
    stopped = HeroBehaviour::OnHeroStopped.Subscribe([this](MapTile* t) { stops.push_back(t); });
  }
  // The events are static and their handlers capture this fixture, so a handler left behind would
  // write into a destroyed object. The tile log is shared across tests too and is emptied for the
  // next one.
  ~HeroBehaviourTest() override {
    HeroBehaviour::OnHeroStartedMoving.Unsubscribe(started);
    HeroBehaviour::OnHeroStopped.Unsubscribe(stopped);
    gTileLog.clear();
  }

  // A ring of `n` recording tiles with the hero on `start`; the logs start empty.
  void LoadRing(int n, int start = 0) {
    std::vector<std::string> ring;
    for (int i = 0; i < n; ++i) ring.push_back("R" + std::to_string(i));
    SetRings({ring});
    board->LoadMapTiles(0);
    // Placing the hero already counts as a stop on the tile, so the records are cleared after this
    // and not before.
    token->SetTile(&Tile(start));
    gTileLog.clear();
    starts.clear();
    stops.clear();
  }

  // Frames run until the move ended.
  int RunMove() {
    int frames = 0;
    // Ends as soon as the state is no longer Moving, so it also returns at once while a screen is
    // open over the walk. The cap, 100 s of play, keeps a move that never ends from hanging the
    // test.
    while (token->state == EHeroState::Moving && frames < 10'000) {
      harness.RunFrames(1);
      ++frames;
    }
    return frames;
  }

  std::int32_t StoredHeroTile() {
    // No tile has this number, so a missing entry cannot be mistaken for tile 0.
    std::int32_t number = -1;
    districts->TryGetHeroTile(0, number);
    return number;
  }

  HeroBehaviour* token = nullptr;
  std::vector<std::int32_t> starts;
  std::vector<MapTile*> stops;
  engine::SubscriptionToken started = 0, stopped = 0;
};

// The token remembers a single earlier state, not a stack. Ending a throw also has to clear a
// throw that is merely remembered under an open screen.
TEST_F(HeroBehaviourTest, StateOperationsRememberOneState) {
  using S = EHeroState;
  struct Case {
    const char* name;
    std::vector<std::function<void(HeroBehaviour&)>> steps;
    S state, old;
  };
  const auto push = [](S s) { return [s](HeroBehaviour& h) { h.PushState(s); }; };
  const auto back = [](HeroBehaviour& h) { h.RollBackState(); };
  const auto end = [](HeroBehaviour& h) { h.EndThrow(); };
  // In the case of one remembered level, the second push replaces None with ThrowingDice as the
  // remembered state. The first roll back returns to ThrowingDice, and the second finds the same
  // value there and changes nothing.
  const Case cases[] = {
      {"push", {push(S::ViewingCard)}, S::ViewingCard, S::None},
      {"push then roll back", {push(S::ViewingCard), back}, S::None, S::None},
      {"pushing the state it is in keeps the remembered one",
       {push(S::ThrowingDice), push(S::ThrowingDice)}, S::ThrowingDice, S::None},
      {"only one level is remembered", {push(S::ThrowingDice), push(S::ViewingCard), back, back},
       S::ThrowingDice, S::ThrowingDice},
      {"roll back with nothing remembered", {back}, S::None, S::None},
      {"reset", {push(S::ThrowingDice), push(S::ViewingCard), [](HeroBehaviour& h) { h.ResetState(); }},
       S::None, S::None},
      {"stop", {push(S::ViewingCard), [](HeroBehaviour& h) { h.Stop(); }}, S::None, S::None},
      {"a throw's end", {push(S::ThrowingDice), end}, S::None, S::None},
      {"a throw's end after a screen opened and closed in flight",
       {push(S::ThrowingDice), push(S::ViewingCard), back, end}, S::None, S::None},
      {"a throw's end under a screen opened in flight, then the screen closes",
       {push(S::ThrowingDice), push(S::ViewingCard), end, back}, S::None, S::None},
      {"a throw's end under a screen opened before it, then the screen closes",
       {push(S::ViewingCard), push(S::ThrowingDice), end, back}, S::None, S::None},
      {"a throw's end leaves a screen opened in flight open", {push(S::ThrowingDice), push(S::ViewingCard), end},
       S::ViewingCard, S::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one token, so each begins from None with nothing remembered.
    token->ResetState();
    for (const auto& step : c.steps) step(*token);
    EXPECT_EQ(token->state, c.state);
    EXPECT_EQ(token->oldState, c.old);
  }
}

// On a ring of 32 the target wraps past the last tile: 30 + 3 = 33 becomes 1, and 31 + 1 becomes
// 0.
TEST_F(HeroBehaviourTest, AMoveStoresItsTargetAroundTheRing) {
  struct Case {
    int from, amount, target;
  };
  for (const Case c : {Case{10, 3, 13}, Case{30, 3, 1}, Case{31, 1, 0}}) {
    SCOPED_TRACE(c.from);
    LoadRing(32, c.from);
    token->Move(c.amount);
    std::int32_t target = -1;
    // The target is stored as soon as Move returns, before any frame, so a restart during the walk
    // can find it. It is gone once the move has ended.
    ASSERT_TRUE(districts->TryGetTargetHeroTile(0, target));
    EXPECT_EQ(target, c.target);
    RunMove();
    EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target));
    EXPECT_EQ(token->CurrentTile(), &Tile(c.target));
    EXPECT_EQ(StoredHeroTile(), c.target);
  }
}

// Three steps from tile 6 of 8 cross the end of the ring: 7, 0, 1.
TEST_F(HeroBehaviourTest, AMoveLeavesEachTilePassesEachReachedOneAndStopsOnTheLast) {
  LoadRing(8, 6);
  token->hasRolledDouble = true;
  token->Move(3);
  EXPECT_EQ(token->state, EHeroState::Moving);
  EXPECT_EQ(token->CurrentTile(), &Tile(7));  // the first step began inside Move
  token->Move(5);                              // ignored while moving
  RunMove();
  // The start tile is left but not passed, and the last one is both passed and stopped on.
  EXPECT_EQ(gTileLog, (std::vector<std::string>{"L6", "P7", "L7", "P0", "L0", "P1", "S1"}));
  // The event carries the number of steps. The ignored second Move would have added a 5.
  EXPECT_EQ(starts, std::vector<std::int32_t>{3});
  EXPECT_EQ(stops, std::vector<MapTile*>{&Tile(1)});
  EXPECT_EQ(token->state, EHeroState::None);
  EXPECT_EQ(token->oldState, EHeroState::None);
  EXPECT_FALSE(token->hasRolledDouble);
  EXPECT_FALSE(token->IsMoving());
  EXPECT_FLOAT_EQ(token->WorldPosition().x, Tile(1).position.x);
  // A tile's position is flat, so its y is the z of the world.
  EXPECT_FLOAT_EQ(token->WorldPosition().z, Tile(1).position.y);
}

// With no steps to walk, the stop runs inside Move itself, without a frame and without leaving or
// passing the tile.
TEST_F(HeroBehaviourTest, AMoveOfNoStepsRunsTheStopAgainAtOnce) {
  LoadRing(8, 2);
  token->Move(0);
  EXPECT_EQ(token->state, EHeroState::None);
  EXPECT_EQ(gTileLog, std::vector<std::string>{"S2"});
}

TEST_F(HeroBehaviourTest, FirstAndLastStepsTakeThreeTimesTheBaseDuration) {
  // Base duration: 0.1 s for 2 steps or fewer, 0.05 s for 12 or more, in between on a line. Each step
  // hands over to the next on the frame after its time ran out.
  struct Case {
    int amount;
    double seconds;
  };
  // A single step is first and last at once but is tripled just once: 3 * 0.1 = 0.3 s. Four steps
  // have a base of 0.1 - 0.05 * 2 / 10 = 0.09 s and weigh 3 + 1 + 1 + 3 = 8, so 0.72 s.
  for (const Case c : {Case{1, 0.3}, Case{2, 0.6}, Case{4, 8 * 0.09}, Case{12, 16 * 0.05}, Case{14, 18 * 0.05}}) {
    SCOPED_TRACE(c.amount);
    LoadRing(32);
    token->Move(c.amount);
    // Takes off one frame per step for the hand-over, so that what remains is walking time.
    const double seconds = (RunMove() + 1) * 0.01 - c.amount * 0.01;
    EXPECT_NEAR(seconds, c.seconds, 0.021);  // two frames of float rounding
  }
}

TEST_F(HeroBehaviourTest, AWindowOverTheBoardHoldsTheWalkingToken) {
  LoadRing(8);
  token->Move(2);
  harness.RunFrames(5);
  token->PushState(EHeroState::ViewingCard);
  harness.RunFrames(1);
  const auto held = token->WorldPosition();
  // Two seconds, far more than the 0.6 s this move needs, so a token that was not held would have
  // arrived.
  harness.RunFrames(200);
  EXPECT_EQ(token->WorldPosition().x, held.x);
  // The current tile is the one being walked to, although the log shows that it has not been
  // passed yet.
  EXPECT_EQ(token->CurrentTile(), &Tile(1));
  EXPECT_EQ(gTileLog, std::vector<std::string>{"L0"});
  token->RollBackState();
  EXPECT_EQ(token->state, EHeroState::Moving);
  RunMove();
  EXPECT_EQ(token->CurrentTile(), &Tile(2));
  EXPECT_EQ(gTileLog.back(), "S2");
}

// The tile the cut step was heading for counts as reached: it is passed and stopped on, and the
// rest of the move is dropped.
TEST_F(HeroBehaviourTest, StopCutsTheStepInProgressAndEndsTheMoveThere) {
  LoadRing(8);
  token->Move(5);
  // Five steps have a base of 0.085 s, so the first one takes about 0.255 s and frame 29 falls in
  // the second.
  harness.RunFrames(29);  // into the second step
  ASSERT_EQ(token->CurrentTile(), &Tile(2));
  token->Stop();
  harness.RunFrames(1);
  EXPECT_EQ(token->state, EHeroState::None);
  EXPECT_FALSE(token->IsMoving());
  EXPECT_EQ(gTileLog, (std::vector<std::string>{"L0", "P1", "L1", "P2", "S2"}));
  std::int32_t target = -1;
  EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target));
}

// Separates two ways of placing the hero: SetTile keeps the state and the stored target, while
// MoveTo resets the state, drops the target and leaves the tile even when it is the one asked for.
TEST_F(HeroBehaviourTest, SetTileOnTheCurrentTileStopsAgainWithoutLeavingAndMoveToLeavesToo) {
  LoadRing(8, 3);
  token->SetTile(&Tile(3));
  EXPECT_EQ(gTileLog, std::vector<std::string>{"S3"});
  // LoadRing emptied this list, so both entries come from the one call, although the tile logged a
  // single stop.
  EXPECT_EQ(stops, (std::vector<MapTile*>{&Tile(3), &Tile(3)}));

  gTileLog.clear();
  token->PushState(EHeroState::ViewingCard);
  districts->SetTargetHeroTile(0, 5);
  // A null tile is ignored: the hero stays on tile 3, as the L3 after the next call shows.
  token->SetTile(nullptr);
  EXPECT_TRUE(gTileLog.empty());
  token->SetTile(&Tile(4));
  EXPECT_EQ(gTileLog, (std::vector<std::string>{"L3", "S4"}));
  EXPECT_EQ(token->state, EHeroState::ViewingCard);  // SetTile keeps the state and the target
  std::int32_t target = -1;
  EXPECT_TRUE(districts->TryGetTargetHeroTile(0, target));

  gTileLog.clear();
  token->MoveTo(&Tile(4));
  EXPECT_EQ(gTileLog, (std::vector<std::string>{"L4", "S4"}));
  EXPECT_EQ(token->state, EHeroState::None);
  EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target));
  EXPECT_EQ(StoredHeroTile(), 4);
}


// Both loads start before a frame runs. Each returns the number it took at its start, and
// ModelEpoch gives the latest one.
TEST_F(HeroBehaviourTest, EveryModelLoadTakesTheNextEpoch) {
  auto first = token->SetHeroModel();
  auto second = token->SetHeroModel();
  harness.RunFrames(1);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(first.Result(), 1);
  EXPECT_EQ(second.Result(), 2);
  EXPECT_EQ(token->ModelEpoch(), 2);
}


TEST_F(HeroBehaviourTest, ARestartDuringAMoveStandsTheHeroOnItsTarget) {
  LoadRing(8, 1);
  token->Move(4);
  // Four steps make the first one last 0.27 s, so after 0.2 s the hero is still on its way to tile
  // 2. The stored tile is already 2, as it is saved when a step begins.
  harness.RunFrames(20);
  ASSERT_EQ(token->state, EHeroState::Moving);
  EXPECT_EQ(StoredHeroTile(), 2);
  // The app closes mid-move: the token goes, and the next start loads the board with a new one.
  engine::Object::Destroy(token->gameObject());
  harness.RunFrames(1);
  token = &engine::GameObject::Create("Hero2").AddComponent<HeroBehaviour>();
  board->hero = token;
  // Loading the board finds the unfinished target, 1 + 4 = 5, puts the new token there and clears
  // the target.
  board->LoadMapTiles(0);
  EXPECT_EQ(token->CurrentTile(), &Tile(5));
  std::int32_t target = -1;
  EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target));
  EXPECT_EQ(StoredHeroTile(), 5);
}

using board_testing::HeroSkins;

// Adds a hero storage and a source of skins to the walking tests, so that the token can load a
// model.
class HeroModelTest : public HeroBehaviourTest {
 protected:
  HeroModelTest() {
    container.BindInstance(std::static_pointer_cast<IHeroStorage>(heroStorage));
    container.BindInstance(std::static_pointer_cast<IDromakBundleAggregator>(skins));
  }

  // Reads the animator of the current model, so a model must be loaded. The tests expect 0 at rest
  // and 1 while walking.
  int State() const { return token->Model()->animator->GetInteger("state"); }
  float Speed() const { return token->Model()->animator->GetFloat("movespeed"); }
  bool MarkerShown() { return token->transform().Find("Token")->gameObject().activeSelf(); }
  float HeadingError() {
    // Directions count quarter turns, so direction 2 is a heading of 180 degrees.
    const engine::Quaternion heading =
        engine::Quaternion::Euler(0, static_cast<float>(token->lastDirection) * 90.0f, 0);
    return engine::Quaternion::Angle(token->Model()->transform().localRotation(), heading);
  }
  // Inactive models are counted too, so one that was merely hidden and not removed would still
  // show up.
  int Models() { return static_cast<int>(token->GetComponentsInChildren<DromakBehaviour>(true).size()); }

  std::shared_ptr<testing_support::HeroStorageStub> heroStorage = std::make_shared<testing_support::HeroStorageStub>(1);
  std::shared_ptr<HeroSkins> skins = std::make_shared<HeroSkins>();
};

TEST_F(HeroModelTest, TheTokenWearsTheHeroSkinsModelThatWalksDuringAMoveAndRestsAfterIt) {
  heroStorage->character = 2;
  LoadRing(8, 1);
  engine::Task<> init = token->Init();
  harness.RunFrames(1);
  ASSERT_TRUE(init.IsSucceeded());
  EXPECT_EQ(skins->asked, std::vector<std::int32_t>{2}) << "the skin number is the saved hero character";
  ASSERT_TRUE(token->Model());
  EXPECT_EQ(token->Model()->dromakSO->VisualId, "hero_2");
  EXPECT_EQ(&token->Model()->transform().parent()->gameObject(), &token->gameObject());
  EXPECT_FALSE(MarkerShown()) << "the model stands in for the marker";
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(token->Model()->animator->GetInteger("idle_index"), 1);
  token->SetTile(&Tile(1));
  EXPECT_LT(HeadingError(), 0.01f) << "a placed token faces the ring's way at once";

  token->Move(3);
  harness.RunFrames(5);
  EXPECT_EQ(State(), 1);
  EXPECT_GT(Speed(), 0.0f) << "the walk speed follows the token";
  token->PushState(EHeroState::ViewingCard);
  // No frame has run since the push, so the walk animation stops and starts with the state change
  // itself.
  EXPECT_EQ(State(), 0) << "a window over the board stops the walk";
  EXPECT_EQ(Speed(), 0.0f);
  token->RollBackState();
  EXPECT_EQ(State(), 1);
  RunMove();
  EXPECT_EQ(token->CurrentTile(), &Tile(4));
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(Speed(), 0.0f);

  // Hides the model without unloading it, so the next call can show the same one again.
  token->DrawDromak(false);
  EXPECT_FALSE(token->Model()->gameObject().activeSelf());
  token->DrawDromak(true);
  EXPECT_TRUE(token->Model()->gameObject().activeSelf());
}

TEST_F(HeroModelTest, TheNewestModelLoadWinsAndAMissingSkinLeavesTheMarker) {
  LoadRing(8, 0);
  // Skin requests now wait until the test answers them by index, which lets it choose the order in
  // which they finish.
  skins->deferred = true;
  engine::Task<std::int32_t> older = token->SetHeroModel();
  engine::Task<std::int32_t> newer = token->SetHeroModel();
  // The newer request is answered first. The older one then finds that a later load has taken
  // over, so it finishes without making a model.
  skins->Answer(1);
  skins->Answer(0);
  harness.RunFrames(1);
  ASSERT_TRUE(older.IsSucceeded() && newer.IsSucceeded());
  EXPECT_EQ(Models(), 1) << "the overtaken load makes no model";
  ASSERT_TRUE(token->Model());

  skins->deferred = false;
  // A load without a skin still succeeds: it removes the old model and brings the marker back.
  skins->missing = true;
  engine::Task<std::int32_t> bare = token->SetHeroModel();
  harness.RunFrames(1);
  ASSERT_TRUE(bare.IsSucceeded());
  EXPECT_FALSE(token->Model());
  EXPECT_EQ(Models(), 0) << "the old model goes";
  EXPECT_TRUE(MarkerShown());
  token->Move(2);
  RunMove();
  EXPECT_EQ(token->CurrentTile(), &Tile(2)) << "without a model every model step is skipped";
}

}  // namespace hero_behaviour_tests
