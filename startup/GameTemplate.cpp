#include "economy/presentation/FightEndWindowView.h"
#include "board/DefenceManager.h"
#include "board/DiceSimulator.h"
#include "board/DiceTemplate.h"
#include "board/Game.h"
#include "characters/DromakManager.h"
#include "fight/FighterAbilities.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileTemplates.h"
#include "board/events/GameEventTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorScene.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/dailies/DailyManager.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameHud.h"
#include "engine/audio/AudioSource.h"
#include "platform/MusicManager.h"
#include "platform/notifications/NotificationsManager.h"
#include "startup/foundation/GameConfigSO.h"
#include "core/MouseSwipeDetector.h"
#include "core/ResourceLogPanel.h"
#include "ui/components/WorldPopup.h"
#include "worldmap/WorldManager.h"
#include "worldmap/camera/MCamera.h"
#include "engine/camera/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace {

// The home's pan and zoom camera: a rig in front of the interior's plane, drawn over the board while the
// interior shows it. The interior switches it on and off and bounds it by the room.
void SetLayerOfAll(engine::Transform& root, int layer) {
  root.gameObject().SetLayer(layer);
  for (int i = 0; i < root.childCount(); ++i) SetLayerOfAll(root.GetChild(i), layer);
}

MCamera& BuildInteriorCamera(engine::Transform& interior) {
  engine::GameObject& rig = engine::GameObject::Create("InteriorCamera", &interior);
  rig.transform().SetLocalPosition({0, 0, -10});
  engine::GameObject& lens = engine::GameObject::Create("Camera", &rig.transform());
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.depth = 10;
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.93f, 0.87f, 0.76f, 1};
  camera.SetEnabled(false);
  // On its own layer the interior is all the camera draws and taps: the board's hero stands in its view too.
  if (const int layer = engine::LayerMask::NameToLayer("Interior"); layer >= 0) {
    SetLayerOfAll(interior, layer);
    camera.cullingMask = 1 << layer;
  }
  auto& pan = rig.AddComponent<MCamera>();
  pan.CameraObject = &camera;
  // From a close look at one item to the whole room.
  pan.MinMaxOrthoSize = {3, 100};
  pan.DefaultOrthoSize = 100;
  pan.MouseZoomSpeed = 1;
  pan.KeyboardZoom = true;
  return pan;
}

}  // namespace

engine::Template Game::MakeTemplate(std::vector<AssetReference> boardWorlds) {
  return engine::Template(TemplateName, [boardWorlds = std::move(boardWorlds)](engine::GameObject& root) {
    auto& game = root.AddComponent<Game>();
    game._config = GameConfigSO::Load();
    game.targetFPS = 60;
    game.furnitureImagesDB = FurnitureImagesDB::LoadShipped();
    if (InteriorManager* home = InteriorScene::BuildShipped(root.transform())) {
      home->furnitureImagesDB = game.furnitureImagesDB;
      home->_interiorCamera = &BuildInteriorCamera(home->transform());
      game.interiorManagers.push_back(home);
    }
    game.swipeDetector = &root.AddComponent<MouseSwipeDetector>();
    // One asset of each fight ability kind, which the fighters copy.
    root.AddComponent<QuestManager>();
    root.AddComponent<DailyManager>();
    root.AddComponent<AchievementManager>();
    root.AddComponent<DromakManager>().abilitiesSO = FighterAbilities::MakeAssets();
    // The scene objects the start-up stages look up by type.
    auto& map = engine::GameObject::Create("Map", &root.transform()).AddComponent<MapBehaviour>();
    MapTileTemplates::SetUp(map);
    engine::GameObject::Create("Hero", &root.transform()).AddComponent<HeroBehaviour>();
    DiceTemplate::Build(root.transform());
    engine::GameObject::Create("DefenceManager", &root.transform()).AddComponent<DefenceManager>();
    auto& events = engine::GameObject::Create("GameEventManager", &root.transform()).AddComponent<GameEventManager>();
    events.gameEventTemplates = GameEventTemplates::LoadShipped();
    engine::GameObject::Create("WorldManager", &root.transform()).AddComponent<WorldManager>().mapRefs = boardWorlds;
    engine::Instantiate(NotificationsManager::MakeTemplate(), &root.transform());
    // The background music: its own flat source, started by the pre-load stage.
    auto& music = engine::GameObject::Create("MusicManager", &root.transform());
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.playOnAwake = false;
    auto& musicManager = music.AddComponent<MusicManager>();
    musicManager.audioSource = &musicSource;
    musicManager.musicDBRef = AssetReference("music_db");
    // The board's parts for the app-wide pool: the passing fee over a tile, the fighters' popups and the
    // kiosks' goods bar segments.
    auto& poolTemplates = engine::GameObject::Create("PoolTemplates", &root.transform());
    poolTemplates.SetActive(false);
    game.poolTemplates.emplace_back(
        WorldPopup::MakeTemplate(poolTemplates.transform(), WorldPopup::FeeSubtype, 3));
    game.poolTemplates.emplace_back(
        WorldPopup::MakeTemplate(poolTemplates.transform(), WorldPopup::WorldSubtype, 0));
    for (const auto& tmpl : MapTileTemplates::PoolTemplates(map.tileTemplates)) game.poolTemplates.push_back(tmpl);
    // The floating experience and level popups of the fight end window.
    game.poolTemplates.emplace_back(&FightEndWindowView::MakePopupTemplate(poolTemplates.transform()));
    GameUI& hud = GameHud::Build(root.transform());
    MenuUI& menu = GameHud::BuildMenuLayer(root.transform());
    GameHud::BuildFacade(root.transform(), hud, menu);
    // Testers' builds show the newest resource lines on the board behind a toggle.
    if (game._config && game._config->IAmTester) ResourceLogPanel::Build(root.transform());
  });
}
