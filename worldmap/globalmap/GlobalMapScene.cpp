/*
 * Reads the world map's layout from JSON and turns it into scene objects. Parse fills a
 * GlobalMapLayout over its defaults, LoadShipped wraps it so that a bad file yields an empty map,
 * and Build creates the objects and hands them to the manager. Names tie the data together: roads
 * and areas refer to vertices by name, so Build creates the vertices first. Bad entries are logged
 * and skipped, except that a bad area keeps its place, because areas are addressed by index.
 */
#include "worldmap/globalmap/GlobalMapScene.h"

#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/UINodes.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/globalmap/GlobalMapCloudsAnimation.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapPlayerRouteAnimation.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

namespace {

using engine::json::Json;

// Over every game screen, so that the clouds hide the hand-over completely.
constexpr int kCloudsSortingOrder = 30;
// The map draws over the board's ground and under the token.
constexpr int kMapSortingOrder = -50;
constexpr int kTokenSortingOrder = 10;

// Gives a named section of the layout, or a shared empty object when it is missing or no object,
// so that the readers find no fields there and the defaults stand. The fallback is static because
// a reference to it is returned.
const Json& Section(const Json& root, const char* name) {
  static const Json empty = Json::object();
  const Json* section = engine::json::Find(root, name);
  return section && section->is_object() ? *section : empty;
}

// The clouds roll in from both sides to cover the screen ("Show") and out again ("Hide").
struct CloudPlace {
  // Where the cloud's centre stands, measured from the middle of the screen, when the clouds cover
  // it.
  engine::Vector2 cover;
  // Multiplies the base size of 512 by 320: 2.0 gives a cloud of 1024 by 640.
  float size;
};
// The index of an entry makes the name of its object and of its animation curve, Cloud0 for the
// first, so both have to be built from this same table.
const CloudPlace kClouds[] = {
    {{-260, 620}, 1.9f}, {{280, 380}, 2.1f}, {{-300, 80}, 2.2f}, {{300, -220}, 2.0f},
    {{-240, -520}, 2.1f}, {{260, -780}, 1.9f}, {{0, 900}, 1.8f}, {{20, -950}, 1.8f},
};

// Builds the clip for one direction; only the x position is animated, so a cloud keeps its height.
// With a cover x of -260 the first cloud goes from -1500 to -260 when rolling in and from -260 to
// -1500 when rolling out. A cloud covering exactly at x 0 takes its side from its index, even ones
// to the left.
std::shared_ptr<engine::AnimationClip> CloudClip(const char* name, float length, bool rollIn) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  for (std::size_t i = 0; i < std::size(kClouds); ++i) {
    const float cover = kClouds[i].cover.x;
    // Clouds on the left come from and leave to the left, the others to the right.
    const float away = cover < 0 || (cover == 0 && i % 2 == 0) ? -1500.0f : 1500.0f;
    const float from = rollIn ? away : cover;
    const float to = rollIn ? cover : away;
    // The curve finds its cloud by the child's name under the animator's object; a name that
    // differs from the one in BuildClouds would leave that cloud still.
    clip->curves.push_back({fmt::format("Cloud{0}", i), engine::ClipProperty::LocalPositionX,
                            engine::AnimationCurve::EaseInOut(0, from, length, to), {}, {}});
  }
  return clip;
}

// Creates the overlay with its clouds, its two-state animator and the component that plays them.
// It starts fully transparent and lets clicks through, so adding it to the scene does not disturb
// the game below.
GlobalMapCloudsAnimation& BuildClouds(const GlobalMapLayout& layout, engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create(GlobalMapScene::CloudsName, parent);
  ui_nodes::ScreenCanvas(root, kCloudsSortingOrder);
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;
  const std::shared_ptr<engine::Sprite> sprite = engine::Sprites::Get(layout.cloudSprite);
  for (std::size_t i = 0; i < std::size(kClouds); ++i) {
    const CloudPlace& place = kClouds[i];
    auto& rt = ui_nodes::Node(fmt::format("Cloud{0}", i), root.transform(), {0.5f, 0.5f},
                              {place.cover.x < 0 ? -1500.0f : 1500.0f, place.cover.y},
                              {512 * place.size, 320 * place.size});
    auto& image = ui_nodes::Plate(rt, engine::Color::white(), false);
    image.SetSprite(sprite);
  }
  auto show = CloudClip(GlobalMapCloudsAnimation::ShowCloudsAnimationName, layout.cloudsShowTime, true);
  auto hide = CloudClip(GlobalMapCloudsAnimation::HideCloudsAnimationName, layout.cloudsHideTime, false);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "GlobalMapClouds";
  engine::AnimatorControllerLayer states;
  // The state names are the clip names. Starting in the hide state means the animator's first
  // motion takes the clouds away from the screen instead of over it.
  states.defaultState = hide->name;
  states.states = {{show->name, show, 1.0f, {}}, {hide->name, hide, 1.0f, {}}};
  controller->layers.push_back(std::move(states));
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(controller);

  auto& clouds = root.AddComponent<GlobalMapCloudsAnimation>();
  clouds._animator = &animator;
  clouds._canvasGroup = &group;
  clouds._fadeOutDuration = layout.cloudsFadeOut;
  clouds._showCloudsAnimationClip = show;
  clouds._hideCloudsAnimationClip = hide;
  return clouds;
}

}  // namespace

// Starts from a default layout and overwrites only what the text provides, so a partial file is
// valid. A section of the wrong type counts as missing; only a root that is no object, or text
// that does not parse, ends in an exception.
GlobalMapLayout GlobalMapLayout::Parse(std::string_view text) {
  const Json root = engine::json::Parse(text, {.allowComments = true});
  if (!root.is_object()) throw engine::Exception("not an object");
  GlobalMapLayout layout;
  float origin[3];
  // The three numbers are used only when the read succeeds; otherwise the array is not looked at
  // and the default origin remains.
  if (engine::json::ReadNumbers(root, "origin", origin, 3)) layout.origin = {origin[0], origin[1], origin[2]};
  engine::json::ReadText(Section(root, "map"), "sprite", layout.mapSprite);
  const Json& camera = Section(root, "camera");
  engine::json::ReadNumber(camera, "height", layout.cameraHeight);
  engine::json::ReadNumber(camera, "size", layout.cameraSize);
  engine::json::ReadVector2(camera, "sizeRange", layout.cameraSizeRange);
  engine::json::ReadNumber(camera, "depth", layout.cameraDepth);
  const Json& manager = Section(root, "manager");
  engine::json::ReadNumber(manager, "gameCameraMinZoom", layout.gameCameraMinZoom);
  engine::json::ReadNumber(manager, "mapCameraMinZoom", layout.mapCameraMinZoom);
  engine::json::ReadNumber(manager, "mapCameraMaxZoom", layout.mapCameraMaxZoom);
  engine::json::ReadNumber(manager, "gameCameraZoomOutTime", layout.gameCameraZoomOutTime);
  engine::json::ReadNumber(manager, "gameCameraZoomInTime", layout.gameCameraZoomInTime);
  engine::json::ReadNumber(manager, "mapCameraZoomTime", layout.mapCameraZoomTime);
  engine::json::ReadNumber(manager, "cloudsAppearOffset", layout.cloudsAppearOffset);
  const Json& route = Section(root, "route");
  engine::json::ReadNumber(route, "duration", layout.routeDuration);
  engine::json::ReadNumber(route, "minCameraZoom", layout.routeMinCameraZoom);
  engine::json::ReadNumber(route, "cameraZoomTime", layout.routeCameraZoomTime);
  engine::json::ReadNumber(route, "cameraFollowSpeed", layout.routeCameraFollowSpeed);
  const Json& clouds = Section(root, "clouds");
  engine::json::ReadText(clouds, "sprite", layout.cloudSprite);
  engine::json::ReadNumber(clouds, "show", layout.cloudsShowTime);
  engine::json::ReadNumber(clouds, "hide", layout.cloudsHideTime);
  engine::json::ReadNumber(clouds, "fadeOut", layout.cloudsFadeOut);
  engine::json::ReadText(Section(root, "token"), "sprite", layout.tokenSprite);

  // An entry that is no text becomes an empty name instead of being dropped, since the position in
  // the list is the district's index: from "A", 5, "B" the third entry still belongs to district
  // 2. Build then reports the empty name as an unknown vertex.
  if (const Json* areas = engine::json::Find(root, "areas"); areas && areas->is_array())
    for (const Json& area : *areas) layout.areas.push_back(area.is_string() ? area.get<std::string>() : std::string());
  if (const Json* vertices = engine::json::Find(root, "vertices"); vertices && vertices->is_array()) {
    for (const Json& entry : *vertices) {
      if (!entry.is_object()) continue;
      Vertex vertex;
      engine::json::ReadText(entry, "name", vertex.name);
      engine::json::ReadVector2(entry, "position", vertex.position);
      // The name is the only key by which roads and areas can reach a vertex, so one without a
      // name would be of no use to them.
      if (vertex.name.empty()) {
        engine::Log::Error(fmt::format("[GlobalMapLayout] Vertex {0} has no name and is left out.", layout.vertices.size()));
        continue;
      }
      layout.vertices.push_back(std::move(vertex));
    }
  }
  // Only the shape of a road is checked here, two texts; whether both vertices exist is decided in
  // Build, once the names are known.
  if (const Json* roads = engine::json::Find(root, "roads"); roads && roads->is_array()) {
    for (const Json& road : *roads) {
      if (road.is_array() && road.size() == 2 && road[0].is_string() && road[1].is_string())
        layout.roads.emplace_back(road[0].get<std::string>(), road[1].get<std::string>());
      else
        engine::Log::Error(fmt::format("[GlobalMapLayout] Road {0} is not a pair of vertex names and is left out.",
                                       engine::json::Write(road)));
    }
  }
  return layout;
}

GlobalMapLayout GlobalMapLayout::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[GlobalMapLayout] Can't read {0}: {1}", path, engine::ExceptionFullText(e)));
    // The fallback still carries the default sizes, times and sprites, so Build can work with it;
    // it just has no vertices, roads or areas.
    GlobalMapLayout empty;
    return empty;
  }
}

// Builds from the holder downwards, and the order matters: the roads and areas need the vertices,
// the token's route needs the map camera, and the manager's references are set once their objects
// exist. The holder stays active while the root below it is switched off at the end.
GlobalMapManager& GlobalMapScene::Build(const GlobalMapLayout& layout, std::size_t boardCount,
                                        engine::Transform* parent) {
  engine::GameObject& holder = engine::GameObject::Create(RootName, parent);
  auto& manager = holder.AddComponent<GlobalMapManager>();
  engine::GameObject& root = engine::GameObject::Create("Root", &holder.transform());
  root.transform().SetPosition(layout.origin);

  // The map lies on the ground plane like the board: its picture's x is the world's x, its y the world's z.
  engine::GameObject& map = engine::GameObject::Create("Map", &root.transform());
  map.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto& picture = map.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Sprites::Get(layout.mapSprite));
  picture.sortingOrder = kMapSortingOrder;

  // Lives only during the build, to resolve the names in roads and areas. The first vertex of a
  // name wins.
  std::map<std::string, GlobalMapVertex*> byName;
  for (const GlobalMapLayout::Vertex& entry : layout.vertices) {
    if (byName.count(entry.name)) {
      engine::Log::Error(fmt::format("[GlobalMapLayout] Vertex \"{0}\" is listed twice; the second is left out.", entry.name));
      continue;
    }
    engine::GameObject& object = engine::GameObject::Create(entry.name, &map.transform());
    // The position is local to the turned map, so its y becomes depth on the ground: (2, 3) with
    // the default origin (0, 0, 1000) stands at (2, 0, 1003) in the world.
    object.transform().SetLocalPosition({entry.position.x, entry.position.y, 0});
    auto& vertex = object.AddComponent<GlobalMapVertex>();
    byName[entry.name] = &vertex;
    manager._allVertices.emplace_back(vertex);
  }
  for (const auto& [from, to] : layout.roads) {
    const auto a = byName.find(from);
    const auto b = byName.find(to);
    if (a == byName.end() || b == byName.end()) {
      engine::Log::Error(fmt::format("[GlobalMapLayout] Road \"{0}\" - \"{1}\" names a vertex the map has not; it is left out.",
                                     from, to));
      continue;
    }
    // Each end learns of the other, which makes the road passable both ways.
    a->second->AddNeighbor(*b->second);
    b->second->AddNeighbor(*a->second);
  }
  for (std::size_t i = 0; i < layout.areas.size(); ++i) {
    const auto found = byName.find(layout.areas[i]);
    if (found == byName.end()) {
      engine::Log::Error(fmt::format("[GlobalMapLayout] Area {0} names the unknown vertex \"{1}\"; its pin shows it as not "
                                     "playable.",
                                     i, layout.areas[i]));
      // The empty place keeps the later areas at their own index; skipping it would move every
      // following district's pin by one.
      manager._areas.emplace_back();
      continue;
    }
    manager._areas.emplace_back(*found->second);
  }
  // This only reports the gap: with 3 areas and 5 boards, districts 3 and 4 get no pin and the
  // build goes on.
  if (layout.areas.size() < boardCount)
    engine::Log::Error(fmt::format("[GlobalMapLayout] {0} areas for {1} districts with a board: districts from {0} on have "
                                   "no pin on the map.",
                                   layout.areas.size(), boardCount));

  // The rig lies on the ground plane and is what MCamera moves; the lens hangs below it in the
  // hierarchy. Turned by 90 degrees the rig's forward axis points down, so the lens's negative
  // local z lifts it above the ground, 30 units by default.
  engine::GameObject& rig = engine::GameObject::Create("MapCamera", &root.transform());
  rig.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  rig.transform().SetPosition(layout.origin);
  engine::GameObject& lens = engine::GameObject::Create("Lens", &rig.transform());
  lens.transform().SetLocalPosition({0, 0, -layout.cameraHeight});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = layout.cameraSize;
  camera.depth = layout.cameraDepth;
  camera.backgroundColor = {0.55f, 0.72f, 0.5f, 1};
  auto& mapCamera = rig.AddComponent<MCamera>();
  mapCamera.CameraObject = &camera;
  mapCamera.DefaultOrthoSize = layout.cameraSize;
  mapCamera.MinMaxOrthoSize = layout.cameraSizeRange;

  engine::GameObject& token = engine::GameObject::Create("HeroToken", &root.transform());
  token.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto& tokenPicture = token.AddComponent<engine::SpriteRenderer>();
  tokenPicture.SetSprite(engine::Sprites::Get(layout.tokenSprite));
  tokenPicture.sortingOrder = kTokenSortingOrder;
  // The component sits on the token itself because its tweens move its own transform. The zoom
  // curve is not part of the layout and keeps the component's default.
  auto& route = token.AddComponent<GlobalMapPlayerRouteAnimation>();
  route._mapCamera = &mapCamera;
  route._routeAnimationDuration = layout.routeDuration;
  route._minCameraZoom = layout.routeMinCameraZoom;
  route._cameraZoomTime = layout.routeCameraZoomTime;
  route._cameraFollowSpeed = layout.routeCameraFollowSpeed;

  manager._root = &root;
  manager._map = &picture;
  manager._mapCamera = &mapCamera;
  manager._gameCameraMinZoom = layout.gameCameraMinZoom;
  manager._mapCameraMinZoom = layout.mapCameraMinZoom;
  manager._mapCameraMaxZoom = layout.mapCameraMaxZoom;
  manager._gameCameraZoomOutTime = layout.gameCameraZoomOutTime;
  manager._gameCameraZoomInTime = layout.gameCameraZoomInTime;
  manager._mapCameraZoomTime = layout.mapCameraZoomTime;
  manager._cloudsAppearOffset = layout.cloudsAppearOffset;
  manager._globalMapPlayerRouteAnimation = &route;
  // The overlay hangs under the holder, beside the root, so that it stays active while the map's
  // root is switched off.
  manager._globalMapCloudsAnimation = &BuildClouds(layout, &holder.transform());
  // Switched off last: the build leaves the map closed, with all its references already in place.
  root.SetActive(false);
  return manager;
}
