#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "features/raids/RaidDeveloperTools.h"
#include "features/raids/RaidLocationConfigProvider.h"
#include "features/raids/RaidLocationController.h"
#include "features/raids/RaidLocationManager.h"
#include "features/raids/RaidTile.h"
#include "tests/support/Harness.h"

namespace raid_location_tests {

constexpr float kTile = 169.70563f;  // 120 × √2, the default tile's length

// Tile templates by key; a key it lacks loads as nothing.
struct TileAssets final : IRemoteAssetsManager {
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    const auto it = templates.find(reference.RuntimeKey);
    co_return it == templates.end() ? engine::Template() : it->second;
  }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader) override {
    co_return nullptr;
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }
  std::map<std::string, engine::Template> templates;
  std::vector<std::string> released;
};

// A street on the virtual clock: the manager at the origin with its tile parent, and a controller over one
// location "loc" whose tiles are "tile" (defaults, spawn points 0.3 and 0.75) and "missing" (never loads).
class RaidLocationTest : public ::testing::Test {
 protected:
  RaidLocationTest() {
    manager = &root.AddComponent<RaidLocationManager>();
    manager->tileParent = &engine::GameObject::Create("Tiles", &root.transform()).transform();
    assets->templates["tile"] = engine::Template("Tile", [this](engine::GameObject& tile) {
      auto& component = tile.AddComponent<RaidTile>();
      component.spawnPoints = {0.75f, 0.3f};
      component.backgroundMaterials = {material};
    });
    controller->SetRaidLocationManager(manager);
  }
  ~RaidLocationTest() override { engine::Object::DestroyImmediate(&root); }

  void Load(const std::string& location = "loc") {
    controller->InitializeAsync(location).Forget();
    harness.RunFrames(1);
  }
  // The strip's tiles as [begin, end] points.
  std::vector<std::pair<float, float>> Strip() const {
    std::vector<std::pair<float, float>> spans;
    for (const RaidTile* tile : manager->activeTiles)
      spans.emplace_back(manager->WorldPointOf(tile->WorldBegin()), manager->WorldPointOf(tile->WorldEnd()));
    return spans;
  }
  void ExpectStrip(const std::vector<std::pair<float, float>>& expected) const {
    const auto strip = Strip();
    ASSERT_EQ(strip.size(), expected.size());
    for (std::size_t i = 0; i < strip.size(); ++i) {
      EXPECT_NEAR(strip[i].first, expected[i].first, 0.01f) << i;
      EXPECT_NEAR(strip[i].second, expected[i].second, 0.01f) << i;
    }
  }
  engine::Vector3 AtPoint(float point) const { return manager->LocalOf(point); }

  testing_support::Harness harness;
  engine::GameObject& root = engine::GameObject::Create("RaidLocation");
  RaidLocationManager* manager = nullptr;
  std::shared_ptr<engine::Material> material = engine::Material::Create("Standard", "Street");
  std::shared_ptr<TileAssets> assets = std::make_shared<TileAssets>();
  std::shared_ptr<RaidLocationConfigProvider> configs = std::make_shared<RaidLocationConfigProvider>(
      std::vector<std::optional<RaidLocationConfig>>{RaidLocationConfig("Loc", "loc", {"missing", "tile"}),
                                                     RaidLocationConfig("Bare", "bare", {"missing"})});
  std::shared_ptr<RaidLocationController> controller = std::make_shared<RaidLocationController>(configs, assets);
};

// Loading skips the tile that does not load and builds the strip around 0; moving the focus appends at the
// front and returns tiles left behind; a far jump restarts the strip at the new focus.
TEST_F(RaidLocationTest, TheStripFollowsTheFocus) {
  Load();
  ExpectStrip({{-kTile, 0}, {0, kTile}});
  controller->UpdateFocusPoint(AtPoint(100));
  ExpectStrip({{-kTile, 0}, {0, kTile}, {kTile, 2 * kTile}});
  controller->UpdateFocusPoint(AtPoint(250));
  ExpectStrip({{0, kTile}, {kTile, 2 * kTile}, {2 * kTile, 3 * kTile}});
  controller->UpdateFocusPoint(AtPoint(5000));
  ExpectStrip({{5000 - kTile, 5000}, {5000, 5000 + kTile}});

  controller->ReleaseLoadedTiles();
  EXPECT_EQ(assets->released, (std::vector<std::string>{"tile"}));
  controller->Dispose();
  EXPECT_TRUE(manager->activeTiles.empty());
}

// Spawn points: the first one more than 0.1 ahead of the start; the offset lies on the line 10 further on.
TEST_F(RaidLocationTest, SpawnQueriesLookAheadAlongTheLine) {
  Load();
  RaidTile& tile = *manager->activeTiles.back();  // spans 0 to 169.7
  engine::Vector3 spawn;
  ASSERT_TRUE(controller->TryGetNextSpawnPosition(tile.transform().TransformPoint(tile.LocalSpawnPoint(0.3f)), spawn));
  EXPECT_NEAR(manager->WorldPointOf(spawn), 0.75f * kTile, 0.01f) << "the 0.3 point itself is not ahead";
  ASSERT_TRUE(controller->TryGetNextSpawnPosition(AtPoint(-1), spawn));
  EXPECT_NEAR(manager->WorldPointOf(spawn), 0.3f * kTile, 0.01f);
  EXPECT_FALSE(controller->TryGetNextSpawnPosition(AtPoint(2 * kTile), spawn));
  EXPECT_EQ(spawn, (engine::Vector3{0, 0, 0}));

  const engine::Vector3 offLine = AtPoint(20) + engine::Vector3{0, 3, 0};
  const engine::Vector3 next = controller->GetNextSpawnPositionOffset(offLine);
  EXPECT_NEAR(next.y, 0, 0.001f);
  EXPECT_NEAR(manager->WorldPointOf(next), 30, 0.001f);
}

// Two fades in quick succession end on the second colour; an instant fade applies at once.
TEST_F(RaidLocationTest, TheLastFadeWins) {
  Load();
  controller->SetBackgroundFade(true, true);
  EXPECT_EQ(material->color(), (engine::Color{0, 0, 0, 1}));
  controller->SetBackgroundFade(false, false);
  harness.RunFrames(2);
  controller->SetBackgroundFade(true, false);
  harness.RunFor(0.5);
  EXPECT_EQ(material->color(), (engine::Color{0, 0, 0, 1}));
  controller->SetBackgroundFade(false, false);
  controller->SetBackgroundFade(true, false);
  controller->SetBackgroundFade(false, false);
  harness.RunFor(0.5);
  EXPECT_EQ(material->color(), (engine::Color{1, 1, 1, 1}));
}

// Without a manager, a configuration or any loadable tile the street stays empty, logged, and spawn
// queries answer false.
TEST_F(RaidLocationTest, AMissingManagerConfigurationOrTileLeavesTheStreetEmpty) {
  engine::LogCapture log;
  Load("nowhere");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidLocationController] Failed to load config for location nowhere"));
  Load("bare");
  Load("bare");
  EXPECT_EQ(log.Count("[RaidLocationManager] No tile templates: the street stays empty"), 1u);
  controller->UpdateFocusPoint(AtPoint(10));
  EXPECT_TRUE(manager->activeTiles.empty());
  engine::Vector3 spawn{1, 1, 1};
  EXPECT_FALSE(controller->TryGetNextSpawnPosition(AtPoint(0), spawn));
  EXPECT_EQ(spawn, (engine::Vector3{0, 0, 0}));

  RaidLocationController alone(configs, assets);
  alone.InitializeAsync("loc").Forget();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidLocationController] RaidLocationController is not set!"));
  EXPECT_FALSE(alone.TryGetNextSpawnPosition(AtPoint(0), spawn));
}

// The developer follower moves the focus to its tracked object every 0.1 s while tracking, and the marker goes
// to the next spawn point after its target, or stays with a log line when there is none.
TEST_F(RaidLocationTest, TheDeveloperFollowerTracksAndMarksSpawnPoints) {
  Load();
  auto& tools = engine::GameObject::Create("Debug", &root.transform()).AddComponent<DebugRaidLocationTest>();
  auto& tracked = engine::GameObject::Create("Squad").transform();
  auto& marker = engine::GameObject::Create("Marker").transform();
  tools.manager = manager;
  tools.trackedObject = &tracked;
  tools.spawnTarget = &tracked;
  tools.marker = &marker;
  tracked.SetPosition(AtPoint(400));
  harness.RunFor(0.5);
  EXPECT_NEAR(manager->PointOf(manager->focusPoint), 0, 0.01f) << "not tracking";
  tools.tracking = true;
  harness.RunFor(0.5);
  EXPECT_NEAR(manager->PointOf(manager->focusPoint), 400, 0.01f);

  const float begin = 400 - kTile;  // the strip restarted at the focus, with one tile in front
  ExpectStrip({{begin, 400}, {400, 400 + kTile}});
  tracked.SetPosition(AtPoint(begin + 1));
  tools.PlaceMarker();
  EXPECT_NEAR(manager->WorldPointOf(marker.position()), begin + 0.3f * kTile, 0.01f);
  tools.useOffset = true;
  tracked.SetPosition(AtPoint(begin + 0.3f * kTile - 5));
  tools.PlaceMarker();
  EXPECT_NEAR(manager->WorldPointOf(marker.position()), begin + 0.75f * kTile, 0.01f) << "10 past the target";

  engine::LogCapture log;
  tools.tracking = false;
  tracked.SetPosition(AtPoint(9000));
  tools.PlaceMarker();
  EXPECT_TRUE(log.ContainsPart("The spawn position could not be found: ")) << log.Dump();
  engine::Object::DestroyImmediate(&tracked.gameObject());
  engine::Object::DestroyImmediate(&marker.gameObject());
}

// The developer tools go on the raid scene once, beside the street: the restart button and the street test
// following the scene's camera parent, whose buttons switch the following and mark the next spawn point.
TEST_F(RaidLocationTest, TheDeveloperToolsGoOnTheRaidSceneOnce) {
  Load();
  auto& scene = engine::GameObject::Create("RaidRoot");
  auto& camera = engine::GameObject::Create("FightCameraParent", &scene.transform());
  root.transform().SetParent(&scene.transform());
  ASSERT_TRUE(RaidDeveloperTools::AddTo(*manager));
  EXPECT_FALSE(RaidDeveloperTools::AddTo(*manager));
  engine::Transform* tools = scene.transform().Find(RaidDeveloperTools::kObjectName);
  ASSERT_NE(tools, nullptr);
  auto* test = tools->gameObject().GetComponent<DebugRaidLocationTest>();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->trackedObject.get(), &camera.transform());
  EXPECT_NE(tools->Find("Overlay/RestartRaid")->gameObject().GetComponent<RestartRaidButton>(), nullptr);
  auto* follow = tools->Find("Overlay/FollowCamera")->gameObject().GetComponent<engine::ui::Button>();
  follow->onClick.Invoke();
  EXPECT_TRUE(test->tracking);
  camera.transform().SetPosition(AtPoint(400));
  harness.RunFor(0.5);
  EXPECT_NEAR(manager->PointOf(manager->focusPoint), 400, 0.01f);
  root.transform().SetParent(nullptr);
  engine::Object::DestroyImmediate(&scene);
}

}  // namespace raid_location_tests
