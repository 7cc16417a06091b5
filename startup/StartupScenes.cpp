#include "startup/StartupScenes.h"

#include <vector>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerMask.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Template.h"
#include "fight/BossfightScreenViews.h"
#include "fight/FightManager.h"
#include "features/minigames/MiniGamesViews.h"
#include "features/raids/RaidLocationManager.h"
#include "features/raids/ui/RaidScreenViews.h"
#include "features/raids/RaidTileTemplates.h"
#include "features/minigames/fortunewheel/FortuneWheelViews.h"
#include "features/minigames/lottery/LotteryViews.h"
#include "fight/FighterTemplates.h"
#include "fight/presentation/FightSkipAdvertisementView.h"
#include "fight/presentation/FightUIViews.h"
#include "fight/presentation/intro/FightIntroViews.h"
#include "startup/App.h"
#include "startup/SceneDependenciesInstaller.h"
#include "startup/SceneManagementInstaller.h"
#include "startup/StartupDiPhaseProbe.h"
#include "worldmap/BoardWorlds.h"
#include "worldmap/camera/BoardCameraRig.h"
#include "worldmap/globalmap/GlobalMapScene.h"
#include "worldmap/globalmap/GlobalMapViews.h"

namespace {

// The fight camera's pose and look: it looks down on the fight plane at this pitch, from this far along its
// view, facing +z, so the squad stands on the left and the enemies on the right.
constexpr float kFightCameraPitch = 50;
constexpr float kFightCameraDistance = 30;
// Above the board camera's depth: the fight is drawn over whatever the board's camera left.
constexpr float kFightCameraDepth = 1;
constexpr engine::Color kFightBackground{0.2f, 0.21f, 0.24f, 1};
// The dimming: a sprite of one unit square, scaled past any view the framing allows, drawn after the fighters.
constexpr const char* kDimmingSprite = "fight_screen_dimming";
constexpr float kDimmingScale = 80;
constexpr engine::Color kDimmingColor{0, 0, 0, 0.6f};
constexpr int kDimmingSortingOrder = 1000;

}  // namespace

void StartupScenes::AddFightCameraRig(engine::GameObject& root, FightManager& manager) {
  auto& parent = engine::GameObject::Create("FightCameraParent", &root.transform());
  // Midway between the squad's line and the enemies' line.
  parent.transform().SetLocalPosition({(manager._allyXPosition + manager._enemyXPosition) * 0.5f, 0, 0});

  const engine::Quaternion look = engine::Quaternion::Euler(kFightCameraPitch, 0, 0);
  auto& lens = engine::GameObject::Create("FightCamera", &parent.transform());
  lens.transform().SetLocalRotation(look);
  lens.transform().SetLocalPosition(look * engine::Vector3::back() * kFightCameraDistance);
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = manager.maxCameraSize;
  camera.depth = kFightCameraDepth;
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = kFightBackground;
  const int topLayer = engine::LayerMask::NameToLayer("TopCharacter");
  if (topLayer < 0)
    engine::Log::Error("[StartupScenes] No \"TopCharacter\" layer is named: a dragged ally is not lifted over the dimming.");
  const int topMask = topLayer < 0 ? 0 : 1 << topLayer;
  camera.cullingMask = ~topMask;

  // Drawn by the fight camera after the fighters, just past its near plane.
  auto& dimming = engine::GameObject::Create("ScreenDimming", &lens.transform());
  dimming.transform().SetLocalPosition({0, 0, camera.nearClipPlane + 1});
  dimming.transform().SetLocalScale({kDimmingScale, kDimmingScale, 1});
  auto& shade = dimming.AddComponent<engine::SpriteRenderer>();
  shade.SetSprite(engine::Sprites::Get(kDimmingSprite));
  shade.color = kDimmingColor;
  shade.sortingOrder = kDimmingSortingOrder;
  dimming.SetActive(false);

  // Same pose as the fight camera; keeps the colours drawn so far and adds the lifted character.
  auto& overlay = engine::GameObject::Create("FightCameraTop", &lens.transform());
  auto& top = overlay.AddComponent<engine::Camera>();
  top.orthographic = true;
  top.orthographicSize = camera.orthographicSize;
  top.depth = kFightCameraDepth + 1;
  top.clearFlags = engine::CameraClearFlags::Depth;
  top.cullingMask = topMask;
  overlay.SetActive(false);

  manager.fightCameraParent = &parent.transform();
  manager.fightCamera = &camera;
  manager.fightCameraTop = &top;
  manager.screenDimming = &dimming;
}

void StartupScenes::Register(std::function<void(engine::Scene)> gameContent,
                             std::shared_ptr<SceneContentReferences> references) {
  engine::SceneManager::RegisterScene(BootstrapScene, [references](engine::Scene) {
    // The probe wakes first and watches the app-wide container and then this scene's bindings being built.
    auto& context = engine::GameObject::Create("SceneContext");
    context.AddComponent<StartupDiPhaseProbe>();
    auto& holder = context.AddComponent<engine::SceneContainerHolder>();
    holder.ownContainer = false;
    holder.installers.push_back(std::make_shared<SceneManagementInstaller>(references, App::MakeTemplate()));
  });
  // The shipped board worlds are read once: their templates are registered and the game root lists them.
  const std::vector<BoardWorldEntry> worlds = BoardWorlds::LoadShipped();
  // The game scene: its container holder, through whose container the game root is created later, the
  // board camera, which the holder's scene installer binds into that container, and the world map.
  engine::SceneManager::RegisterScene(GameScene, [gameContent = std::move(gameContent),
                                                  boards = worlds.size()](engine::Scene scene) {
    auto& context = engine::GameObject::Create("SceneContext");
    auto& holder = context.AddComponent<engine::SceneContainerHolder>();
    auto& dependencies = context.AddComponent<SceneDependenciesInstaller>();
    // The board camera rig over the board plane, with the shipped values.
    dependencies.gameCamera = &BoardCameraRig::Build(BoardCameraSettings::LoadShipped());
    // The scene owns the component; the holder only runs it.
    holder.installers.push_back(
        std::shared_ptr<engine::di::Installer>(std::shared_ptr<void>(), &dependencies));
    GlobalMapScene::Build(GlobalMapLayout::LoadShipped(), boards);
    if (gameContent) gameContent(scene);
  });
  BoardWorlds::Register(worlds);
  // The world map's screen, which its controller loads from the content once the game is up.
  GlobalMapViews::Register();
  // The mini-games menu, which the hub loads from the content once the game is up.
  MiniGamesViews::Register();
  // The fortune wheel's view and canvas, loaded with the mini-games' content.
  FortuneWheelViews::Register();
  // The lottery's overlay, location, wheel and scratch ticket, loaded with the mini-games' content.
  LotteryViews::Register();
  std::vector<AssetReference> worldRefs;
  for (const BoardWorldEntry& world : worlds) worldRefs.emplace_back(world.key);
  engine::Templates::Register(Game::TemplateName, Game::MakeTemplate(std::move(worldRefs)));
  // Filled by the fight and raid subsystems; the root is what showing and hiding switches.
  // The fight scene's root carries its container, through which its fight manager is injected, and the manager.
  FighterTemplates::Register();
  // The fight HUD, which its controller loads from the content with the fight.
  FightUIViews::Register();
  // The ad-skip prompt the content carries; no flow opens it yet.
  engine::Templates::Register(FightSkipAdvertisementView::TemplateName, FightSkipAdvertisementView::MakeTemplate());
  // The boss presentation, which the fight intro loads from the content with the fight.
  FightIntroViews::Register();
  // The district boss's offer screen, which its controller loads once the boss content is there.
  BossfightScreenViews::RegisterTemplate();
  engine::SceneManager::RegisterScene(FightScene, [](engine::Scene) {
    auto& root = engine::GameObject::Create(FightSceneRoot);
    root.AddComponent<engine::SceneContainerHolder>();
    auto& manager = FighterTemplates::AddManager(root);
    AddFightCameraRig(root, manager);
    manager.currentTileId = []() -> std::optional<std::string> {
      const Game* game = Game::inst.get();
      const MapTile* tile = game && game->hero ? game->hero->CurrentTile() : nullptr;
      if (!tile) return std::nullopt;
      return tile->tileID;
    };
  });
  // The raid scene: its own fight manager over the raid's fight area and camera, and the street the raid's
  // location lays its tiles in.
  RaidTileTemplates::Register();
  // The raid screens, which the raid's screen controller loads from the content with the raid.
  RaidScreenViews::Register();
  engine::SceneManager::RegisterScene(RaidScene, [](engine::Scene) {
    auto& root = engine::GameObject::Create(RaidSceneRoot);
    root.AddComponent<engine::SceneContainerHolder>();
    auto& manager = FighterTemplates::AddManager(root);
    AddFightCameraRig(root, manager);
    auto& street = engine::GameObject::Create("RaidLocation", &root.transform());
    auto& location = street.AddComponent<RaidLocationManager>();
    // Dimmed while the squad is prepared, as a board fight's backdrop is, so the street still shows.
    location.fadeColor = {0.5f, 0.5f, 0.5f, 1};
    // The tiles' parent shares the street's space: unmoved, unrotated and unscaled under it.
    location.tileParent = &engine::GameObject::Create("Tiles", &street.transform()).transform();
  });
}

std::shared_ptr<SceneContentReferences> StartupScenes::LoadReferences(const std::string& path) {
  if (!engine::fs::FileExists(path)) {
    engine::Log::Error(fmt::format("[StartupScenes] No scene references at '{}'.", path));
    return nullptr;
  }
  try {
    const auto root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    auto references = std::make_shared<SceneContentReferences>();
    auto read = [&root](const char* name) {
      const auto* value = engine::json::Find(root, name);
      return AssetReference(value && value->is_string() ? value->get<std::string>() : std::string());
    };
    references->AppTemplate = read("AppTemplate");
    references->GameScene = read("GameScene");
    references->GameRootTemplate = read("GameRootTemplate");
    references->FightScene = read("FightScene");
    references->RaidScene = read("RaidScene");
    return references;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[StartupScenes] Scene references '{}' are unreadable: {}", path,
                                   engine::ExceptionFullText(e)));
    return nullptr;
  }
}
