/*
 * Checks how the board's world is chosen, loaded, swapped and placed, and how its ground and the
 * list of worlds are read. A scripted asset manager holds back each load until the test answers
 * it, so a test can look at the manager between request and result and can let loads overlap. The
 * fixture puts that asset manager and the districts storage into a container, then adds the
 * WorldManager to the scene. Readiness, the spawned signal and the released assets are the
 * outcomes that matter. The last tests use World and BoardWorlds directly, without the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "worldmap/BoardWorlds.h"
#include "worldmap/World.h"
#include "worldmap/WorldManager.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace board_world_tests {

using ::testing::ElementsAre;

// Board world templates by key, each load held until the test answers it: a world, none, a failure, or a
// template without a World.
class ScriptedWorlds final : public IRemoteAssetsManager {
 public:
  // None is an empty template, as when nothing could be loaded. NoWorld is a valid template whose
  // instance lacks the World component.
  enum class Outcome { World, None, Throw, NoWorld };
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  // Labels and groups are answered at once, so that LoadAssetAsync is the one place where a load
  // can wait.
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    // Noted before the wait, so a test sees the request while its answer is still open.
    loads.push_back(reference.RuntimeKey);
    // Shared between the queue and this waiting coroutine, so it lives on after Answer has taken
    // it off the queue.
    auto held = std::make_shared<engine::TaskCompletionSource<Outcome>>();
    pending.push_back(held);
    engine::Task<Outcome> answer = held->Task();
    const Outcome given = co_await answer;
    if (given == Outcome::Throw) throw std::runtime_error("bundle is corrupt");
    if (given == Outcome::None) co_return engine::Template();
    const std::string key = reference.RuntimeKey;
    if (given == Outcome::NoWorld) co_return engine::Template(key, [](engine::GameObject&) {});
    co_return engine::Template(key, [](engine::GameObject& root) { root.AddComponent<World>(); });
  }
  void ReleaseAsset(const AssetReference& reference) override { releases.push_back(reference.RuntimeKey); }

  // Answers the oldest load still held.
  void Answer(Outcome answer) {
    // A load must be held when this is called, as the queue is not checked for being empty.
    auto held = pending.front();
    pending.pop_front();
    held->TrySetResult(answer);
  }

  std::vector<std::string> loads;
  std::vector<std::string> releases;
  std::deque<std::shared_ptr<engine::TaskCompletionSource<Outcome>>> pending;
};

class BoardWorldTest : public ::testing::Test {
 protected:
  // The manager is created by AddComponent and is handed no services here, so the container with
  // its ServiceLocatorInstaller is set up before it. Setting mapRefs afterwards is early enough,
  // because loading starts with Init or SetWorldMap.
  BoardWorldTest() {
    container.BindInstance(std::static_pointer_cast<IRemoteAssetsManager>(assets));
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    districts = container.Resolve<IDistrictsStorage>();
    auto& object = engine::GameObject::Create("WorldManager");
    manager = &object.AddComponent<WorldManager>();
    manager->mapRefs = {AssetReference("world_0"), AssetReference("world_1"), AssetReference("world_2")};
  }
  ~BoardWorldTest() override { container.Dispose(); }

  // Starts a load with a signal and counts its values.
  void Load(std::int32_t indexOverride = -1) {
    // A new signal for every load, so that the count shows whether each caller was answered, also
    // when loads overlap.
    auto signal = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    signal->Subscribe([this] { ++spawnedSignals; });
    signals.push_back(signal);
    manager->SetWorldMap(false, indexOverride, signal);
  }
  void Answer(ScriptedWorlds::Outcome answer) {
    assets->Answer(answer);
    // The frame lets the waiting load carry on with the answer and spawn or clean up.
    h.RunFrames(1);
  }
  // References to destroyed objects test as false and are skipped, so what is left is the worlds
  // that still exist.
  std::vector<engine::GameObject*> Spawned() const {
    std::vector<engine::GameObject*> worlds;
    for (const auto& world : manager->spawnedWorlds)
      if (world) worlds.push_back(world.get());
    return worlds;
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<ScriptedWorlds> assets = std::make_shared<ScriptedWorlds>();
  std::shared_ptr<IDistrictsStorage> districts;
  WorldManager* manager = nullptr;
  std::vector<std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>> signals;
  int spawnedSignals = 0;
};

TEST_F(BoardWorldTest, TheCurrentDistrictsWorldIsLoadedAndAnIndexPastTheListOrAnOverrideIsHandled) {
  // With three worlds in the list, district 5 falls back to world_0; wrapping round would have
  // given 5 - 3 = 2. An override of -1 means none. Others outside 0 to 2, such as 7 or -3, are
  // logged and the district's own world is loaded.
  const struct {
    std::int32_t district;
    std::int32_t indexOverride;
    const char* loaded;
    bool logged;
  } cases[] = {{1, -1, "world_1", false},
               {5, -1, "world_0", false},
               {0, 2, "world_2", false},
               {1, 7, "world_1", true},
               {1, -3, "world_1", true}};
  for (const auto& c : cases) {
    districts->SetDistrictIndex(c.district);
    // Loads pile up in the asset manager, so they are cleared to leave just this case's request.
    assets->loads.clear();
    engine::LogCapture log;
    Load(c.indexOverride);
    Answer(ScriptedWorlds::Outcome::World);
    EXPECT_THAT(assets->loads, ElementsAre(c.loaded)) << c.district << " " << c.indexOverride;
    EXPECT_EQ(log.ContainsPart("[WorldManager] No board world"), c.logged) << c.indexOverride;
  }
}

TEST_F(BoardWorldTest, AReloadSpawnsANewWorldAndReleasesTheOldAssetOnlyOnceTheNewOneIsIn) {
  manager->Init();
  EXPECT_EQ(WorldManager::inst.get(), manager);
  EXPECT_FALSE(manager->IsReady());
  Answer(ScriptedWorlds::Outcome::World);
  EXPECT_TRUE(manager->IsReady());
  ASSERT_EQ(Spawned().size(), 1u);
  // This reference does not keep the object alive and turns false once it is destroyed, which is
  // how the end of the first world is seen below.
  const engine::Ref<engine::GameObject> first(Spawned()[0]);
  EXPECT_EQ(first->transform().parent(), &manager->transform());
  EXPECT_TRUE(assets->releases.empty());

  Load();
  // Runs a frame while the second load is still unanswered, to look at the state in between.
  h.RunFrames(1);
  EXPECT_TRUE(Spawned().empty()) << "the old world goes before the new one loads";
  EXPECT_TRUE(assets->releases.empty()) << "its asset is held until the new world is in";
  EXPECT_TRUE(manager->IsReady()) << "ready for good after the first load";
  Answer(ScriptedWorlds::Outcome::World);
  ASSERT_EQ(Spawned().size(), 1u);
  EXPECT_FALSE(first) << "a new instance, the old one destroyed";
  EXPECT_THAT(assets->releases, ElementsAre("world_0"));
  // Two loads but one signal: the first load came from Init, not from the fixture's Load, and is
  // not counted.
  EXPECT_EQ(spawnedSignals, 1);
  EXPECT_EQ(assets->loads.size(), 2u);

  // Hiding switches the instance off and keeps it spawned, so showing it again needs no load.
  manager->ShowWorld(false);
  EXPECT_FALSE(Spawned()[0]->activeSelf());
  manager->ShowWorld(true);
  EXPECT_TRUE(Spawned()[0]->activeSelf());
}

// A world that does not come, whether missing, failing or without its World, leaves the board without
// scenery but never the start waiting: the manager is ready and the signal fires.
TEST_F(BoardWorldTest, AMissingFailingOrWorldlessTemplateEntersWithoutWorldBoard) {
  // The last column tells whether an asset has to be given back. A template without a World was
  // loaded and is released; an empty or failed load leaves nothing to release.
  const struct {
    ScriptedWorlds::Outcome answer;
    engine::LogType type;
    const char* line;
    bool released;
  } cases[] = {
      {ScriptedWorlds::Outcome::None, engine::LogType::Warning,
       "[WorldManager] Map asset null for index 0 (offline?) — entering without world board.", false},
      {ScriptedWorlds::Outcome::Throw, engine::LogType::Error,
       "[WorldManager] Loading the board world of index 0 failed: ", false},
      {ScriptedWorlds::Outcome::NoWorld, engine::LogType::Error,
       "[WorldManager] The board world 'world_0' of index 0 has no World: entering without world board.", true},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    spawnedSignals = 0;
    assets->releases.clear();
    Load();
    Answer(c.answer);
    // The line for the failed load is just the beginning, as the exception's text follows it.
    EXPECT_TRUE(log.ContainsPart(c.line)) << c.line;
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(spawnedSignals, 1);
    EXPECT_TRUE(Spawned().empty());
    // Inactive objects are searched too, so a hidden World left behind would be found.
    EXPECT_EQ(engine::Object::FindObjectOfType<World>(true), nullptr);
    EXPECT_EQ(assets->releases.size(), c.released ? 1u : 0u);
  }
}

TEST_F(BoardWorldTest, OfTwoOverlappingLoadsTheNewerWinsAndTheOlderReleasesItsAssetAndSpawnsNothing) {
  // The first load asks for world_1 by district, the second for world_2 by override. Both are
  // held, and Answer serves the older one first.
  districts->SetDistrictIndex(1);
  Load();
  Load(2);
  Answer(ScriptedWorlds::Outcome::World);  // the older, world_1
  EXPECT_TRUE(Spawned().empty());
  EXPECT_THAT(assets->releases, ElementsAre("world_1"));
  EXPECT_EQ(spawnedSignals, 1) << "its caller is not left waiting";
  // The outdated load answers its own caller but does not make the manager ready; that waits for
  // the newer one.
  EXPECT_FALSE(manager->IsReady());
  Answer(ScriptedWorlds::Outcome::World);
  ASSERT_EQ(Spawned().size(), 1u);
  // The name is the template's key with the suffix of an instance, which shows which of the two
  // was spawned.
  EXPECT_EQ(Spawned()[0]->name(), "world_2(Clone)");
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(spawnedSignals, 2);
}

TEST_F(BoardWorldTest, NoneLoadsNothingAndTheOffsetsPlaceTheManager) {
  // The first argument asks for no world at all. The signal may be null.
  manager->SetWorldMap(true, -1, nullptr);
  EXPECT_TRUE(assets->loads.empty());
  EXPECT_FALSE(manager->IsReady());

  auto& object = engine::GameObject::Create("Placed");
  // Switched off while the component is added, so its start-up waits until the offsets are set and
  // SetActive(true) runs. That start-up also brings the scale of 2 back to 1.
  object.SetActive(false);
  auto& placed = object.AddComponent<WorldManager>();
  placed.positionOffset = {1, 2, 3};
  placed.rotationOffset = {0, 90, 0};
  object.transform().SetLocalScale({2, 2, 2});
  object.SetActive(true);
  EXPECT_EQ(object.transform().position(), (engine::Vector3{1, 2, 3}));
  EXPECT_NEAR(object.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(object.transform().localScale(), engine::Vector3::one());
}

// The ground's rectangle: its local box scaled, moved by its world position taken back through its rotation.
TEST(BoardWorldBoundsTest, TheGroundOfAScaledTurnedPictureGivesItsRectangleOnTheBoardPlane) {
  testing_support::Harness h;
  auto& root = engine::GameObject::Create("World");
  root.SetActive(false);
  auto& world = root.AddComponent<World>();
  // Without a ground picture there is no rectangle, rather than an empty one.
  EXPECT_EQ(world.GroundBounds(), std::nullopt);
  auto& ground = engine::GameObject::Create("Ground", &root.transform());
  auto& picture = ground.AddComponent<engine::SpriteRenderer>();
  // 300 by 500 pixels at 100 a unit: 3 by 5 units, drawn 4 times as large.
  picture.SetSprite(engine::Sprite::Create(engine::Texture2D::Create(300, 500), {0, 0, 300, 500}));
  ground.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  ground.transform().SetLocalScale({4, 4, 1});
  ground.transform().SetLocalPosition({2, -0.05f, 3});
  world.map = &picture;
  // Half of 3 by 5 units, drawn 4 times as large, is 6 by 10. The centre is (2, 3) on the board,
  // so x runs from 2 - 6 = -4 to 8 and z from 3 - 10 = -7 to 13. The small offset in height plays
  // no part.
  const auto bounds = world.GroundBounds();
  ASSERT_TRUE(bounds);
  EXPECT_NEAR(bounds->Min.x, -4, 1e-4);
  EXPECT_NEAR(bounds->Min.y, -7, 1e-4);
  EXPECT_NEAR(bounds->Max.x, 8, 1e-4);
  EXPECT_NEAR(bounds->Max.y, 13, 1e-4);
}

TEST(BoardWorldsTest, TheListNamesEachDistrictsWorldAndItsTemplateStandsOverItsGround) {
  testing_support::Harness h;
  engine::LogCapture log;
  const auto entries = BoardWorlds::Parse(engine::json::Parse(R"({"worlds": [
      {"key": "w0", "template": "W_0", "ground": "g0", "groundScale": 4},
      {"key": "", "template": "W_1"},
      {"key": "w2", "template": "W_2"}]})"));
  // The second entry has an empty key and is dropped, so the third moves up to index 1. It names
  // no scale and gets 1.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "w0");
  EXPECT_EQ(entries[0].groundScale, 4);
  EXPECT_EQ(entries[1].templateName, "W_2");
  EXPECT_EQ(entries[1].groundScale, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BoardWorlds] Board world 1 has no key or template and is left out."));
  EXPECT_TRUE(BoardWorlds::Parse(engine::json::Parse("[]")).empty());

  // A template is just a recipe; the World and its ground exist once it is instantiated.
  engine::GameObject& spawned = engine::Instantiate(BoardWorlds::MakeTemplate(entries[0]));
  World* world = spawned.GetComponent<World>();
  ASSERT_NE(world, nullptr);
  ASSERT_TRUE(world->map);
  EXPECT_EQ(world->map->sprite(), engine::Sprites::Get("g0"));
  EXPECT_EQ(world->map->sortingOrder, BoardWorlds::GroundSortingOrder);
  // The scale applies to the picture's width and height, while its depth stays 1.
  EXPECT_EQ(world->map->transform().localScale(), (engine::Vector3{4, 4, 1}));
}

// The shipped list gives every district of the maps table a world whose ground has art.
TEST(BoardWorldsTest, EveryShippedWorldHasAGroundPicture) {
  testing_support::Harness h;
  testing_support::ShippedData shipped;
  const auto entries = BoardWorlds::LoadShipped();
  ASSERT_EQ(entries.size(), 3u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The number in the key is the entry's place in the list, so the order of the shipped entries
    // matters.
    EXPECT_EQ(entries[i].key, "board_world_" + std::to_string(i));
    EXPECT_TRUE(engine::Sprites::HasArt(entries[i].ground)) << entries[i].ground;
  }
}

}  // namespace board_world_tests
