/*
 * Turns JSON text into camera settings, and settings into scene objects. Parse or LoadShipped
 * fills a BoardCameraSettings; Build copies its values into a rig with a lens, a spotlight and a
 * GameCamera, then turns each overview step into two waypoints and a transition. Build only wires
 * these objects together: it neither calls the board camera's Init nor starts the flight itself.
 */
#include "worldmap/camera/BoardCameraRig.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/camera/CameraAnimator.h"
#include "worldmap/camera/CameraWaypoint.h"
#include "worldmap/camera/GameCamera.h"

namespace {

using engine::json::Json;

}  // namespace

BoardCameraSettings BoardCameraSettings::Parse(std::string_view text) {
  const Json root = engine::json::Parse(text, {.allowComments = true});
  // Text such as [1, 2] is valid JSON but has no named fields, so it is refused here instead of
  // passing as a full set of defaults.
  if (!root.is_object()) throw engine::Exception("not an object");
  BoardCameraSettings settings;
  engine::json::ReadNumber(root, "Size", settings.Size);
  engine::json::ReadVector2(root, "SizeRange", settings.SizeRange);
  engine::json::ReadNumber(root, "FollowHeroSpeed", settings.FollowHeroSpeed);
  engine::json::ReadNumber(root, "ReturnToHeroSpeed", settings.ReturnToHeroSpeed);
  engine::json::ReadNumber(root, "MoveToTargetSpeed", settings.MoveToTargetSpeed);
  engine::json::ReadNumber(root, "PanSpeed", settings.PanSpeed);
  engine::json::ReadNumber(root, "TouchZoomSpeed", settings.TouchZoomSpeed);
  engine::json::ReadNumber(root, "MouseZoomSpeed", settings.MouseZoomSpeed);
  engine::json::ReadNumber(root, "Height", settings.Height);
  // Each corner is read on its own: with only Min given, Max stays at (12, 16).
  if (const Json* bounds = engine::json::Find(root, "Bounds"); bounds && bounds->is_object()) {
    engine::json::ReadVector2(*bounds, "Min", settings.Bounds.Min);
    engine::json::ReadVector2(*bounds, "Max", settings.Bounds.Max);
  }
  if (const Json* steps = engine::json::Find(root, "Overview"); steps && steps->is_array()) {
    for (const Json& entry : *steps) {
      // A skipped entry leaves no gap: the steps after it move up by one, and Build numbers its
      // waypoints by the steps kept.
      if (!entry.is_object()) continue;
      FlightStep step;
      engine::json::ReadVector2(entry, "From", step.From);
      engine::json::ReadVector2(entry, "To", step.To);
      engine::json::ReadNumber(entry, "Time", step.Time);
      engine::json::ReadNumber(entry, "Delay", step.Delay);
      engine::json::ReadVector2(entry, "Zoom", step.Zoom);
      settings.Overview.push_back(step);
    }
  }
  return settings;
}

BoardCameraSettings BoardCameraSettings::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[BoardCameraSettings] Can't read {0}: {1}", path, engine::ExceptionFullText(e)));
    // Fresh defaults, so nothing read before the failure is mixed in.
    return {};
  }
}

GameCamera& BoardCameraRig::Build(const BoardCameraSettings& settings, engine::Transform* parent) {
  engine::GameObject& rig = engine::GameObject::Create(RigName, parent);
  // The rig lies on the board plane: its x is the world's x, its y the world's z, its third axis points down.
  rig.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  engine::GameObject& lens = engine::GameObject::Create(CameraName, &rig.transform());
  lens.tag = engine::Camera::kMainCameraTag;
  // The rig's turn makes its local -z the world's up, so a Height of 20 puts the lens 20 units
  // above the board. GameCamera::Init takes this z as the depth that PlaceCamera later keeps.
  lens.transform().SetLocalPosition({0, 0, -settings.Height});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // Half the height of the view: a Size of 9 shows 18 world units from top to bottom.
  camera.orthographicSize = settings.Size;
  camera.backgroundColor = {0.16f, 0.22f, 0.18f, 1};
  engine::GameObject& spot = engine::GameObject::Create("VovuridoLight", &rig.transform());
  auto& light = spot.AddComponent<engine::Light>();
  light.type = engine::LightType::Spot;

  auto& board = rig.AddComponent<GameCamera>();
  // Has to be set before GameCamera::Init runs, which reads the lens's depth through it and takes
  // 0 without it.
  board.CameraObject = &camera;
  board._vovuridoLight = &light;
  board.DefaultOrthoSize = settings.Size;
  board.MinMaxOrthoSize = settings.SizeRange;
  board.DefaultBounds = settings.Bounds;
  board.FollowHeroSpeed = settings.FollowHeroSpeed;
  board.ReturnToHeroSpeed = settings.ReturnToHeroSpeed;
  board.MoveToTargetSpeed = settings.MoveToTargetSpeed;
  board.PanSpeed = settings.PanSpeed;
  board.TouchZoomSpeed = settings.TouchZoomSpeed;
  board.MouseZoomSpeed = settings.MouseZoomSpeed;

  // Stands beside the rig, not under it: the waypoints are its children and would otherwise travel
  // with the camera they are meant to guide.
  engine::GameObject& flight = engine::GameObject::Create(AnimatorName, parent);
  auto& animator = flight.AddComponent<CameraAnimator>();
  animator._mCamera = &board;
  auto waypoint = [&flight](std::string name, engine::Vector2 at, float zoom) -> engine::Transform& {
    engine::GameObject& point = engine::GameObject::Create(std::move(name), &flight.transform());
    // The step's second coordinate is the world's z: a From of (3, 5) becomes the world point (3,
    // 0, 5).
    point.transform().SetPosition({at.x, 0, at.y});
    point.AddComponent<CameraWaypoint>()._zoom = zoom;
    return point.transform();
  };
  for (std::size_t i = 0; i < settings.Overview.size(); ++i) {
    const BoardCameraSettings::FlightStep& step = settings.Overview[i];
    CameraTransition transition;
    transition.Start = &waypoint(fmt::format("Waypoint{0}a", i), step.From, step.Zoom.x);
    transition.End = &waypoint(fmt::format("Waypoint{0}b", i), step.To, step.Zoom.y);
    transition.Time = step.Time;
    transition.Delay = step.Delay;
    transition.PositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // This curve yields the zoom itself, unlike the position curve, which yields a share of the
    // way: a Zoom of (1, 0.5) starts at 1 and ends at 0.5.
    transition.ZoomCurve = engine::AnimationCurve::EaseInOut(0, step.Zoom.x, 1, step.Zoom.y);
    animator._transitionSequence.push_back(transition);
  }
  return board;
}
