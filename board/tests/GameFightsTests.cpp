/*
 * Takes the board's game root into fights and out again, with fakes for the scenes, content,
 * intro, HUD and fight itself, and checks what each step leaves behind. The fixture binds the
 * fakes, injects the game and links the fake scenes' activation event to the game's entry into the
 * fight scene. An entry asks the recording loader for its labels, then the intro calls back to
 * open the scene, and the fake fight manager notes the fight that reached it. The transition is
 * spread over game time, so tests run the harness between entering and checking. The fakes stay
 * reachable as fixture members, so a test can change their answers midway and read their records
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/EHeroState.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/tests/GameFixture.h"
#include "board/tests/TileWorld.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightSquad.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IFightUIController.h"
#include "goals/IEventTriggersController.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/DromaksStorageStub.h"
#include "worldmap/IWorldManager.h"

namespace game_fights_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stored squads by type, None serving every other type; each keeps what it was last given.
class SquadsByType final : public IFightSquadRouter {
 public:
  // An in-memory list of ids. Save replaces the whole list instead of merging, so a test reads
  // exactly what was stored last.
  class Squad final : public IFightSquad {
   public:
    explicit Squad(EFightType type) : type(type) {}
    EFightType Type() const override { return type; }
    std::vector<std::int32_t> Load() const override { return ids; }
    void Save(const std::vector<std::int32_t>& saved) override { ids = saved; }
    EFightType type;
    std::vector<std::int32_t> ids;
  };
  // Attack, Raid, Claim and the other types without a squad of their own share the preset one, so
  // closing a claim fight changes what the next attack loads. The reference points at a member, so
  // a Save through it shows up in the tests' direct reads.
  IFightSquad& Get(EFightType type) override {
    if (type == EFightType::PvpDefence) return defence;
    return type == EFightType::Pvp ? pvp : preset;
  }
  Squad preset{EFightType::None};
  Squad pvp{EFightType::Pvp};
  Squad defence{EFightType::PvpDefence};
};

// Shows the fight scene at once; hiding it is only recorded, so the board stays as the test left it.
class FakeScenes final : public IScenesController {
 public:
  bool IsFightSceneActive() const override { return active; }
  bool IsRaidSceneActive() const override { return false; }
  // Ignores the name: one preload makes every scene count as loaded.
  bool IsSceneLoaded(const std::string&) const override { return preloads > 0; }
  // The flag is set before the event is raised, so a handler that asks whether the fight scene is
  // active already gets true.
  void SetFightSceneActive() override {
    active = true;
    OnFightSceneActivated.Raise();
  }
  // Counts each call, even one made while the scene is inactive, so hides tells how often the game
  // asked and not how often something changed.
  void SetFightSceneInactive() override {
    active = false;
    ++hides;
  }
  // There is no wait in the body, so preloading adds no game time to the transition that the tests
  // measure.
  engine::Task<> PreloadFightSceneAsync() override {
    ++preloads;
    co_return;
  }
  engine::Task<> SetRaidSceneActive() override { co_return; }
  void SetRaidSceneInactive() override {}
  engine::Task<> LoadGameScene() override { co_return; }
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override { co_return; }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override { co_return; }
  bool active = false;
  int preloads = 0, hides = 0;
};

// A catalogue that knows every label but the ones listed as missing.
class LabelAssets final : public IRemoteAssetsManager {
 public:
  // Returns those of the asked labels that stand in missing, in the order asked. An empty result
  // means that the catalogue knows them all, which is the default here.
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> labels) override {
    std::vector<std::string> unresolved;
    for (const auto& label : labels)
      if (std::find(missing.begin(), missing.end(), label) != missing.end()) unresolved.push_back(label);
    co_return unresolved;
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  void ReleaseAsset(const AssetReference&) override {}
  std::vector<std::string> missing;
};

// Loads nothing: records the labels and runs the preparation as the loader does, swallowing its failure.
class RecordingLoader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  // A caller sees normal completion in all three cases: preparation done, preparation thrown, or
  // content failed and preparation not run. It therefore has to find out by itself whether its
  // preparation went through, which is what the failed transition test relies on.
  engine::Task<> LoadGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> loadAsync) override {
    // Recorded before the failure check, so a refused load still counts as a request.
    asked.push_back(labels);
    if (contentFails) co_return;
    try {
      // Creating the task stands inside the try as well, so a function that throws before it
      // returns a task is swallowed just like one that fails while awaited.
      engine::Task<> load = loadAsync();
      co_await load;
    } catch (const std::exception&) {
    }
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()>) override {
    co_return;
  }
  std::vector<std::vector<std::string>> asked;
  bool contentFails = false;
};

// Ready from the start, so nothing has to wait for the interface. Changing ready raises nothing; a
// test that wants a wait has to clear it and raise readyChanged itself.
class FakeFightUI final : public IFightUIController {
 public:
  void Show() override {}
  void Hide() override {}
  bool IsReady() const override { return ready; }
  engine::Event<>& OnReadyChanged() override { return readyChanged; }
  void Teardown() override {}
  bool ready = true;
  engine::Event<> readyChanged;
};

// Plays no intro: records the fight and opens the fight scene.
class PassingIntro final : public IFightBeginController {
 public:
  engine::Task<> PrewarmIntroAsync() override {
    ++prewarms;
    co_return;
  }
  engine::Event<>& OnTransitionEnded() override { return transitionEnded; }
  // Runs the callback before returning, so the scene opens inside this call and no intro time
  // passes. transitionEnded is not raised here.
  void InFightTransition(const FightData& fight, std::function<void()> loadFightScene) override {
    played.push_back(fight.mobData.type);
    // The HUD has to be read before the callback, because opening the scene moves it on: the entry
    // test finds Paused here and Fight at the end. The value stays empty when no HUD is registered
    // or when the HUD gives no state.
    const auto hud = LocatedService<IBoardHud>();
    hudAtIntro = hud ? hud->State() : std::nullopt;
    loadFightScene();
  }
  void HidePopup() override {}
  void ReleaseIntroViews() override {}
  engine::Event<> transitionEnded;
  int prewarms = 0;
  std::vector<EFightType> played;
  std::optional<EGameUIState> hudAtIntro;
};

// Always ready, with a single world. Setting the game's pointer to null in place of this object is
// how a test makes the entry fail although the content arrived.
class FakeWorld final : public engine::Component, public IWorldManager {
 public:
  void Init() override {}
  void SetWorldMap(bool, std::int32_t, std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>) override {}
  bool IsReady() const override { return true; }
  void ShowWorld(bool) override {}
  std::int32_t WorldCount() const override { return 1; }
};

// Init notes the type of each fight that got this far, so an empty list proves that the entry
// stopped earlier. Tick and Clear do nothing, so a started fight stays open until the test closes
// it.
class FakeFightManager final : public engine::Component, public IFightTicker {
 public:
  void Init(const FightData& data) override { started.push_back(data.mobData.type); }
  void Tick() override {}
  void Clear() override {}
  std::vector<EFightType> started;
};

// Has a row for Attack only, whatever the district, and gives null for other types. The trophy
// test holds a Claim fight and still gets goods from here, so the trophy is looked up under
// Attack.
class BattleRows final : public IFightDataProvider {
 public:
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t, EFightType type) const override {
    if (type != EFightType::Attack || !present) return nullptr;
    // Built anew on each call from the current loot and reward, so changing loot between two calls
    // changes the next trophy.
    return std::make_shared<BattleInfoData>(EFightType::Attack, 0, 0.0f, engine::Vector2{1, 1}, engine::Vector2{1, 1},
                                            engine::Vector2Int{1, 1}, 1, 1, loot, reward, engine::Vector2{1, 1},
                                            engine::Vector2{1, 1});
  }
  bool present = true;
  engine::Vector2 loot{2, 2};
  engine::Vector2 reward{1, 1};
};

// Adds up experience without raising either event. A test sets total to 0 before a case to read
// the gain of that case alone.
class Experiences final : public IPlayerExperienceController {
 public:
  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override { return changed; }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return level; }
  std::int32_t Experience() const override { return total; }
  void AddExperience(std::int32_t value) override { total += value; }
  void SetExperience(std::int32_t value) override { total = value; }
  engine::Event<std::int32_t, std::int32_t> changed;
  engine::Event<std::int32_t> level;
  std::int32_t total = 0;
};

// Keeps repeats, so a match against a single element also proves that the trigger was published
// just once.
class Triggers final : public IEventTriggersController {
 public:
  void PublishTrigger(ETriggerType type) override { published.push_back(type); }
  std::vector<ETriggerType> published;
};

// The board of the tile world with a HUD, the board camera and the world, and fakes for everything the way
// into a fight and out of it reaches.
class GameFightsTest : public TileWorldTest {
 protected:
  GameFightsTest() {
    hud = &engine::GameObject::Create("hud").AddComponent<board_testing::WatchedGameUI>();
    // The state that the HUD must come back to when an entry fails or a squad set-up is left.
    hud->state = EGameUIState::Vovurido;
    camera = &engine::GameObject::Create("camera").AddComponent<game_test::FakeBoardCamera>();
    // The fake camera starts with input off, so it is switched on here; otherwise a check that
    // entering disables it would pass without anything having happened.
    camera->input = true;
    // The owned ids are chosen against the squads below: the preset {1, 2, 3} keeps {1, 3} and the
    // PvP squad {4, 9} keeps {4}. Ids 2 and 9 are there to be dropped.
    for (const std::int32_t id : {1, 3, 4}) roster->cards.emplace_back().ID = id;
    squads->preset.ids = {1, 2, 3};
    squads->pvp.ids = {4, 9};
    container.BindInstance(std::static_pointer_cast<IDromaksStorage>(roster));
    container.BindInstance(std::static_pointer_cast<IFightSquadRouter>(squads));
    container.BindInstance(std::static_pointer_cast<IScenesController>(scenes));
    container.BindInstance(std::static_pointer_cast<IRemoteAssetsManager>(assets));
    container.BindInstance(std::static_pointer_cast<IDemandLoader>(loader));
    container.BindInstance(std::static_pointer_cast<IFightUIController>(fightUI));
    container.BindInstance(std::static_pointer_cast<IFightBeginController>(intro));
    container.BindInstance(std::static_pointer_cast<IFightDataProvider>(rows));
    container.BindInstance(std::static_pointer_cast<IPlayerExperienceController>(experience));
    container.BindInstance(std::static_pointer_cast<IEventTriggersController>(triggers));
    // Has to follow the bindings above, so that the game receives these fakes. They are shared
    // with the fixture's members, which is why later changes to a member reach the game.
    container.Inject(*game);
    // The start-up attaches the root to the fight scene's showing.
    scenes->OnFightSceneActivated.Subscribe([this] { game->OnEnterFightScene(); });
    game->worldManager = &engine::GameObject::Create("world").AddComponent<FakeWorld>();
    // Only created, not handed to the game. Destroying this object is enough for the game to
    // report that it can't find a fight manager.
    manager = &engine::GameObject::Create("fight").AddComponent<FakeFightManager>();
  }

  // The position tells the game which tile a finished fight belongs to, so tests of results pass
  // Tile(n).position. MechanicName is Attack whatever the type, so a test of the payment detail
  // has to set it itself.
  static FightData Fight(EFightType type, engine::Vector2 position = {}) {
    FightData fight;
    fight.mobData = board_testing::CountingMobs::Gang(type, 7);
    fight.MechanicName = EMechanicName::Attack;
    fight.tilePosition = position;
    return fight;
  }
  // Enters the fight and plays the frames of its transition.
  void EnterAndPlay(FightData fight) {
    game->EnterFight(true, std::move(fight));
    // One second outlasts the half second that the entry waits first, so on return a fight has
    // either reached the manager or been turned away.
    harness.RunFor(1);
  }

  // These three point at components that belong to their game objects. A test that destroys the
  // manager's object has to assign a new manager before reading from it again.
  board_testing::WatchedGameUI* hud = nullptr;
  game_test::FakeBoardCamera* camera = nullptr;
  FakeFightManager* manager = nullptr;
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<SquadsByType> squads = std::make_shared<SquadsByType>();
  std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
  std::shared_ptr<LabelAssets> assets = std::make_shared<LabelAssets>();
  std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
  std::shared_ptr<FakeFightUI> fightUI = std::make_shared<FakeFightUI>();
  std::shared_ptr<PassingIntro> intro = std::make_shared<PassingIntro>();
  std::shared_ptr<BattleRows> rows = std::make_shared<BattleRows>();
  std::shared_ptr<Experiences> experience = std::make_shared<Experiences>();
  std::shared_ptr<Triggers> triggers = std::make_shared<Triggers>();
};

TEST_F(GameFightsTest, AFightOpensWithTheOwnedCardsOfItsTypesSquadAndClosingStoresItsAllies) {
  struct Case {
    EFightType type;
    std::vector<std::int32_t> allies;
  } const cases[] = {{EFightType::Attack, {1, 3}}, {EFightType::Raid, {1, 3}}, {EFightType::Pvp, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    game->EnterFight(true, Fight(c.type));
    // No time has run since the entry, so the allies must be chosen inside EnterFight itself and
    // not later in the transition.
    EXPECT_EQ(game->currentFightData.SelectedAllies, c.allies) << "owned cards only, in stored order";
    // Closing the Attack fight stores {1, 3} as the preset, and the Raid case starts from that. In
    // the PvP case {4, 9} is filtered to {4}, and storing it drops 9 from the squad for good.
    game->EnterFight(false, game->currentFightData);
  }
  EXPECT_THAT(squads->pvp.ids, ElementsAre(4)) << "closing stores the allies the fight held";

  // This fight is closed without having been entered: the type and allies of the passed data are
  // enough to store a squad. The order {3, 1} differs from the roster's, which shows that the list
  // is stored as given.
  FightData closed = Fight(EFightType::Claim);
  closed.SelectedAllies = {3, 1};
  game->EnterFight(false, closed);
  EXPECT_THAT(squads->preset.ids, ElementsAre(3, 1));
  EXPECT_THAT(squads->pvp.ids, ElementsAre(4)) << "a claim fight leaves the PvP squad alone";
}

TEST_F(GameFightsTest, EnteringTakesTheBoardThroughTheTransitionIntoTheFightScene) {
  auto& hero = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  game->hero = &hero;
  engine::LogCapture log;
  std::vector<std::string> steps;
  game->FightIntroStarted.Subscribe([&](const FightData& fight) {
    steps.push_back("intro " + engine::Enum::ToString(fight.mobData.type));
  });
  // The position is that of fight tile 5, but the hero isn't standing there, so entering must
  // leave the tile unfought.
  game->EnterFight(true, Fight(EFightType::Attack, Tile(5).position));
  // Hero and camera are locked by the time EnterFight returns, before the first wait, so the
  // player can't act on the board during the delay.
  EXPECT_EQ(hero.state, EHeroState::ViewingCard);
  EXPECT_FALSE(camera->input);
  EXPECT_TRUE(TileAs<MapTile_Fight>(5).HasFought() == false) << "the hero stands on no fight tile";
  // Stops at 0.3 seconds, inside the half-second delay. The next run goes to 1.3 seconds and so
  // past the whole transition.
  harness.RunFor(0.3);
  EXPECT_THAT(steps, IsEmpty()) << "half a second of real time first";
  harness.RunFor(1);

  // All labels go out in a single request, with the district's backdrop last.
  ASSERT_THAT(loader->asked,
              ElementsAre(ElementsAre("feature_fight", "fighters_common", "feature_result", "L0_back_fight")));
  EXPECT_EQ(intro->prewarms, 1);
  EXPECT_EQ(scenes->preloads, 1);
  EXPECT_THAT(steps, ElementsAre("intro Attack"));
  EXPECT_THAT(intro->played, ElementsAre(EFightType::Attack));
  EXPECT_EQ(intro->hudAtIntro, EGameUIState::Paused);
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack));
  EXPECT_EQ(Game::gameMode, GameMode::Fight);
  EXPECT_EQ(hud->state, EGameUIState::Fight);
  EXPECT_FALSE(board->gameObject().activeSelf()) << "the board is hidden under the fight";
  EXPECT_TRUE(game->IsFightRunning());
  EXPECT_FALSE(log.ContainsPart("The way into the fight failed")) << log.Dump();
}

TEST_F(GameFightsTest, ADistrictWithoutItsBackdropInTheCatalogueEntersWithoutIt) {
  // Only the label that the catalogue doesn't know is left out. The other three are still
  // requested and the fight starts, so a district without its own backdrop stays playable.
  assets->missing = {"L0_back_fight"};
  EnterAndPlay(Fight(EFightType::Attack));
  ASSERT_THAT(loader->asked, ElementsAre(ElementsAre("feature_fight", "fighters_common", "feature_result")));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack));
}

TEST_F(GameFightsTest, ASecondEntryWhileAFightRunsAndAGangWithoutCardsAreRefused) {
  engine::LogCapture log;
  EnterAndPlay(Fight(EFightType::Attack));
  // The second entry must neither start a fight nor overwrite currentFightData, which the running
  // fight still needs when it closes.
  EnterAndPlay(Fight(EFightType::Claim));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack));
  EXPECT_EQ(game->currentFightData.mobData.type, EFightType::Attack);
  EXPECT_TRUE(log.ContainsPart("already being entered or played")) << log.Dump();

  // Closing frees the way for another entry. Without it the empty gang would be turned away as a
  // second entry, and its own refusal would not be tested.
  game->EnterFight(false, game->currentFightData);
  FightData empty = Fight(EFightType::Claim);
  empty.mobData.mobsters.clear();
  EnterAndPlay(empty);
  EXPECT_FALSE(game->IsFightRunning());
  // The one request comes from the Attack fight, so both refusals happen before any content is
  // asked for.
  EXPECT_EQ(loader->asked.size(), 1u);
  EXPECT_TRUE(log.ContainsPart("gang without cards is refused")) << log.Dump();

  EnterAndPlay(Fight(EFightType::Claim));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack, EFightType::Claim)) << "the guard was released";
}

// The defence set-up takes the way into a fight with its stored squad over no enemy; no fight enters meanwhile,
// and leaving it stores the arranged squad and gives the board back without a fight's result.
TEST_F(GameFightsTest, ASquadSetUpOpensOverNoEnemyAndLeavingStoresItsSquadWithoutAResult) {
  engine::LogCapture log;
  // Id 3 is owned and 9 is not, so the set-up opens with {3}.
  squads->defence.ids = {3, 9};
  // Passed in with a gang, which the set-up has to clear. An ordinary entry refuses a gang without
  // cards, so the two ways in treat an empty gang differently.
  FightData setUp = Fight(EFightType::PvpDefence);
  game->EnterSquadSetUp(setUp);
  harness.RunFor(1);
  EXPECT_THAT(manager->started, ElementsAre(EFightType::PvpDefence));
  EXPECT_TRUE(game->currentFightData.mobData.mobsters.empty()) << "the set-up has no enemy";
  EXPECT_THAT(game->currentFightData.SelectedAllies, ElementsAre(3)) << "owned cards of the stored squad";
  EXPECT_TRUE(game->IsSquadSetUpOpen());
  EXPECT_EQ(Game::gameMode, GameMode::Fight);
  EnterAndPlay(Fight(EFightType::Attack));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::PvpDefence));
  EXPECT_TRUE(log.ContainsPart("already being entered or played")) << log.Dump();

  game->LeaveSquadSetUp({1, 4});
  EXPECT_THAT(squads->defence.ids, ElementsAre(1, 4));
  EXPECT_THAT(squads->preset.ids, ElementsAre(1, 2, 3)) << "no other squad changes";
  EXPECT_FALSE(game->IsFightRunning());
  EXPECT_FALSE(game->IsSquadSetUpOpen());
  EXPECT_EQ(scenes->hides, 1);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  EXPECT_THAT(triggers->published, IsEmpty()) << "a set-up is neither won nor lost";
  // With no set-up open the call only logs, and {2} must not replace the stored {1, 4}.
  game->LeaveSquadSetUp({2});
  EXPECT_THAT(squads->defence.ids, ElementsAre(1, 4));
  EXPECT_TRUE(log.ContainsPart("No squad set-up is open to leave.")) << log.Dump();

  // Only the PvP defence has a set-up; a fight's type is refused, and the way stays free for fights.
  game->EnterSquadSetUp(Fight(EFightType::Attack));
  EXPECT_FALSE(game->IsFightRunning());
  EXPECT_TRUE(log.ContainsPart("The Attack squad has no set-up of its own")) << log.Dump();
  EnterAndPlay(Fight(EFightType::Attack));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::PvpDefence, EFightType::Attack));
}

TEST_F(GameFightsTest, AFailedTransitionGivesBackTheHeroTheHudAndTheCameraAndTheNextFightEnters) {
  auto& hero = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  game->hero = &hero;
  // The two passes fail at different points: first the loader doesn't run the preparation, then
  // the content arrives but there is no world manager. Both must end with hero, HUD and camera as
  // they were before the entry.
  for (const bool contentFails : {true, false}) {
    SCOPED_TRACE(contentFails ? "content" : "world manager");
    // A new capture for each pass, so the message of the first failure can't satisfy the check of
    // the second.
    engine::LogCapture log;
    if (contentFails)
      loader->contentFails = true;
    else
      game->worldManager = nullptr;
    EnterAndPlay(Fight(EFightType::Attack));
    EXPECT_EQ(hero.state, EHeroState::None);
    EXPECT_EQ(hud->state, EGameUIState::Vovurido);
    EXPECT_TRUE(camera->input);
    EXPECT_FALSE(game->IsFightRunning());
    EXPECT_THAT(manager->started, IsEmpty());
    EXPECT_TRUE(log.ContainsPart("The way into the fight failed")) << log.Dump();
    // Both causes are removed after each pass, so the second pass fails through the world manager
    // alone and the entry after the loop meets neither.
    loader->contentFails = false;
    game->worldManager = &engine::GameObject::Create("world").AddComponent<FakeWorld>();
  }
  EnterAndPlay(Fight(EFightType::Attack));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack));
}

TEST_F(GameFightsTest, AFightSceneWithoutAFightManagerStopsThatFightOnly) {
  engine::Object::DestroyImmediate(&manager->gameObject());
  engine::LogCapture log;
  EnterAndPlay(Fight(EFightType::Attack));
  EXPECT_TRUE(log.ContainsPart("Game: can't find FightManager!")) << log.Dump();
  EXPECT_FALSE(game->IsFightRunning());
  // The missing manager is noticed only after the scene has opened, so giving up includes hiding
  // the scene again.
  EXPECT_EQ(scenes->hides, 1) << "the fight scene is left again";
  // The old pointer led into the destroyed object. It is replaced before the entry, so the game
  // has a manager to find and the last check reads a live one.
  manager = &engine::GameObject::Create("fight").AddComponent<FakeFightManager>();
  EnterAndPlay(Fight(EFightType::Attack));
  EXPECT_THAT(manager->started, ElementsAre(EFightType::Attack));
}

// What a finished fight leaves on the board, by the tile it was fought on, its type and its result.
TEST_F(GameFightsTest, AFinishedFightAppliesItsResultToItsTileOnceAndCompletesOnce) {
  KioskInfo& claimed = *buildings->kiosks["T1_01"];
  // The won claim expects 40, the first value; a result of 80 would show that the wrong entry was
  // read.
  claimed.stats[EStatType::Exp] = board_testing::Ints(EStatType::Exp, {40, 80});
  Kiosk(3).BuyTile(false, false);
  Kiosk(3).CaptureTile();
  struct Case {
    const char* name;
    int tile;
    EFightType type;
    EFightResult result;
    bool trophy;
    std::string after;
  } const cases[] = {
      {"won claim of a neutral kiosk", 1, EFightType::Claim, EFightResult::Victory, true, "Acquired exp 40"},
      {"won defence of a captured kiosk", 3, EFightType::Defence, EFightResult::Victory, false, "Acquired exp 0"},
      {"lost claim", 6, EFightType::Claim, EFightResult::Defeat, false, "Neutral locked exp 0"},
      {"won PvP on a kiosk's place", 8, EFightType::Pvp, EFightResult::Victory, false, "Neutral exp 0"},
      {"lost attack on a fight tile", 5, EFightType::Attack, EFightResult::Defeat, false, "fought exp 0"},
      {"won attack on a fight tile", 5, EFightType::Attack, EFightResult::Victory, true, "fought exp 0"},
  };
  std::vector<std::string> fights;
  // The handler refers to the local list, so it must be unsubscribed before the test ends. The
  // fixture pointer is the key by which it is removed.
  MEvent::Subscribe<PlayEvent_Fight>(this, [&fights](const PlayEvent_Fight& e) {
    fights.push_back(engine::Enum::ToString(e.battleType) + " " + engine::Enum::ToString(e.result));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Experience, the fought mark and both records are cleared for each case. Tile 5 serves two
    // cases, and its mark from the first would otherwise hide a missing one in the second.
    experience->total = 0;
    TileAs<MapTile_Fight>(5).SetHasFought(false);
    fights.clear();
    triggers->published.clear();
    FightData fight = Fight(c.type, Tile(c.tile).position);
    fight.result = c.result;
    // No time is run before the count is checked, so the completion has to be called within
    // OnAfterFight, with or without a trophy.
    int completions = 0;
    std::optional<TrophyData> trophy;
    game->OnAfterFight(fight, [&](std::optional<TrophyData> t) {
      ++completions;
      trophy = t;
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(trophy.has_value(), c.trophy);
    std::string after;
    // A kiosk reports its state plus its lock, any other tile its fought mark. The lost claim on
    // tile 6 gives "Neutral" and " locked", and with no experience gained the comparison reads
    // "Neutral locked exp 0".
    if (auto* kiosk = dynamic_cast<MapTile_Kiosk*>(&Tile(c.tile)))
      after = engine::Enum::ToString(kiosk->GetTileState()) + (kiosk->LockedForThisVisit() ? " locked" : "");
    else
      after = TileAs<MapTile_Fight>(c.tile).HasFought() ? "fought" : "not fought";
    EXPECT_EQ(after + " exp " + std::to_string(experience->total), c.after);
    EXPECT_THAT(fights, ElementsAre(engine::Enum::ToString(c.type) + " " + engine::Enum::ToString(c.result)));
    EXPECT_THAT(triggers->published, ElementsAre(c.result == EFightResult::Victory ? ETriggerType::FightWin
                                                                                    : ETriggerType::FightLose));
  }
  MEvent::Unsubscribe<PlayEvent_Fight>(this);
}

TEST_F(GameFightsTest, AWonBossFightClearsTheBossAndCompletesOnce) {
  // Set first, so that finding it false afterwards proves that the victory cleared it.
  districts->SetReadyToStartBossFight(true);
  FightData fight = Fight(EFightType::Bossfight);
  fight.result = EFightResult::Victory;
  int completions = 0;
  game->OnAfterFight(fight, [&](std::optional<TrophyData> t) {
    ++completions;
    EXPECT_FALSE(t.has_value());
  });
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(districts->ReadyToStartBossFight());
  EXPECT_THAT(hud->calls, ::testing::Contains("draw area"));
  EXPECT_EQ(scenes->hides, 1);
}

TEST_F(GameFightsTest, TheTrophyCutsItsGoodsToTheFreeSpaceAndGivesMoneyFromTheIncome) {
  game->currentFightData = Fight(EFightType::Claim);
  // No acquired kiosk: money only, from the lap income of the acquired business.
  Business(2).BuyTile(false, false);
  TrophyData trophy = game->GenerateTrophyData();
  EXPECT_EQ(trophy.goodsID, "");
  EXPECT_EQ(trophy.goodsCount, 0);
  // Compared with the game's own income figure, so the check holds whatever the business earns.
  EXPECT_EQ(trophy.money.Get(EItemType::RUB), game->GetRoundIncomeMax(true).Get(EItemType::RUB));
  EXPECT_TRUE(trophy.hasTrophies());

  Kiosk(1).BuyTile(false, false);
  Kiosk(1).SetGoodsCount(3);  // capacity 5, 2 free
  struct Case {
    float loot;
    std::int32_t goods;
  } const cases[] = {{2.0f, 2}, {0.2f, 1}, {-1.0f, 0}};
  // Two places are free. Loot 2.0 fills both, 0.2 still gives one piece, and -1.0 gives none
  // instead of a negative count. The goods keep their id even when the count is 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loot);
    rows->loot = {c.loot, c.loot};
    trophy = game->GenerateTrophyData();
    EXPECT_EQ(trophy.goodsID, "fish");
    EXPECT_EQ(trophy.goodsCount, c.goods);
  }

  // Without a row there is no trophy at all, not even money, although a business and a kiosk are
  // acquired.
  rows->present = false;
  engine::LogCapture log;
  EXPECT_FALSE(game->GenerateTrophyData().hasTrophies());
  EXPECT_TRUE(log.ContainsPart("No battle info of type Attack for district 0")) << log.Dump();
}

TEST_F(GameFightsTest, TheTrophyIsPaidTwoSecondsLaterWithTheFightsDetailOrError) {
  Kiosk(1).BuyTile(false, false);
  Kiosk(1).SetGoodsCount(0);
  std::vector<std::string> paid;
  // The event is reached without an instance and so isn't tied to this test. The handler refers to
  // the local list, hence the token and the removal at the end.
  const auto token = Economy::OnCurrencyAdded.Subscribe([&](EItemType type, std::int32_t amount, const CurrencyOpArgs& args) {
    paid.push_back(engine::Enum::ToString(type) + " " + std::to_string(amount) + " " +
                   engine::Enum::ToString(args.MechanicName) + "/" + engine::Enum::ToString(args.MechanicDetail));
  });
  struct Case {
    EMechanicName mechanic;
    const char* detail;
    bool logged;
  } const cases[] = {{EMechanicName::Attack, "Fight/Attack", false}, {EMechanicName::Cheat, "Fight/Error", true}};
  // The mechanic's name is looked up among the details. Attack has a detail of the same name,
  // while Cheat has none and is paid under Error with a log line; the sum and the goods are the
  // same in both cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    paid.clear();
    engine::LogCapture log;
    game->currentFightData.MechanicName = c.mechanic;
    TrophyData trophy;
    trophy.goodsID = "fish";
    trophy.goodsCount = 2;
    trophy.money = CurrencyContainer::RUB(50);
    engine::Task<> payment = game->AddTrophyResources(trophy);
    // Nothing may arrive by 1.9 seconds; at 2.1 both money and goods are there and the task is
    // complete.
    harness.RunFor(1.9);
    EXPECT_THAT(paid, IsEmpty());
    EXPECT_EQ(Kiosk(1).GoodsCount(), 0);
    harness.RunFor(0.2);
    EXPECT_TRUE(payment.IsCompleted());
    EXPECT_THAT(paid, ElementsAre(std::string("RUB 50 ") + c.detail));
    EXPECT_EQ(Kiosk(1).GoodsCount(), 2);
    EXPECT_EQ(log.ContainsPart("[Economy] Failed to parse MechanicDetail from 'Cheat'"), c.logged) << log.Dump();
    // Empties the shelf, so the next case again counts from 0 to 2.
    Kiosk(1).SetGoodsCount(0);
  }
  // Nothing to pay: no trophy, or one without goods or money.
  paid.clear();
  engine::Task<> none = game->AddTrophyResources(std::nullopt);
  engine::Task<> empty = game->AddTrophyResources(TrophyData{});
  // Runs well past the two-second delay, so a late payment would still be caught.
  harness.RunFor(3);
  EXPECT_THAT(paid, IsEmpty());
  Economy::OnCurrencyAdded.Unsubscribe(token);
}

}  // namespace game_fights_tests
