/*
 * Fits an orthographic camera to the loaded board after each frame's updates. LateUpdate gathers
 * what the framing depends on into a key and calls Frame only when the key differs from the last
 * one that succeeded. Frame measures the tiles along the camera's own axes, picks the zoom, then
 * slides the camera sideways.
 */
#include "startup/BoardCameraFraming.h"

#include <algorithm>

#include "board/IBoardHud.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Half the footprint of a tile, in board units.
constexpr float kHalfTile = 0.5f;

// The screen area the HUD leaves clear, the whole screen without a HUD.
engine::Rect ClearArea() {
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  const auto hud = LocatedService<IBoardHud>();
  const auto area = hud ? hud->BoardViewArea() : std::nullopt;
  return area.value_or(screen);
}

}  // namespace

void BoardCameraFraming::LateUpdate() {
  const MapBehaviour* board = MapBehaviour::inst();
  Key key{engine::Screen::width(), engine::Screen::height(), {}, board,
          board && board->IsLoaded() ? board->tiles.size() : 0};
  // No loaded board, or one without tiles: framed_ keeps its old value and the HUD is not asked.
  if (key.tiles == 0) return;
  key.area = ClearArea();
  if (key == framed_) return;
  // Stored only on success, so a failed framing is tried again next frame.
  if (Frame(key.area)) framed_ = key;
}

bool BoardCameraFraming::Frame(const engine::Rect& area) {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  const MapBehaviour* board = MapBehaviour::inst();
  if (!camera || !camera->orthographic || !board || !board->IsLoaded() || board->tiles.empty()) return false;
  const float screenHeight = static_cast<float>(engine::Screen::height());
  if (area.width <= 0 || area.height <= 0 || screenHeight <= 0) return false;

  // The ring's extent along the camera's screen axes, around its centre.
  engine::Transform& view = transform();
  const engine::Vector3 right = view.right();
  const engine::Vector3 up = view.up();
  float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
  for (const MapTile* tile : board->tiles) {
    const engine::Vector3 p = tile->transform().position();
    const float x = engine::Vector3::Dot(p, right), y = engine::Vector3::Dot(p, up);
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const float pad = kHalfTile + margin;
  const float ringWidth = x1 - x0 + 2 * pad, ringHeight = y1 - y0 + 2 * pad;
  // The tighter direction decides. A 1000 by 1000 pixel area and a 10 by 5 unit ring give min(100,
  // 200) = 100 pixels per unit; on a screen 2000 pixels high the half-height set below is 2000 /
  // 200 = 10 units.
  const float pixelsPerUnit = std::min(area.width / ringWidth, area.height / ringHeight);
  camera->orthographicSize = screenHeight / (2 * pixelsPerUnit);

  // Moves the camera across its view so the ring's centre lands on the area's centre.
  const float centreX = (x0 + x1) / 2, centreY = (y0 + y1) / 2;
  const engine::Vector3 position = view.position();
  const float cameraX = engine::Vector3::Dot(position, right), cameraY = engine::Vector3::Dot(position, up);
  const float screenWidth = static_cast<float>(engine::Screen::width());
  // The camera moves opposite to the area's offset: an area centred 100 pixels right of the
  // middle, at 100 pixels per unit, puts the camera 1 unit left of the ring's centre.
  const float shiftX = (area.center().x - screenWidth / 2) / pixelsPerUnit;
  const float shiftY = (area.center().y - screenHeight / 2) / pixelsPerUnit;
  const float wantX = centreX - shiftX, wantY = centreY - shiftY;
  // Adds only steps along right and up, so the camera's depth is unchanged.
  view.SetPosition(position + right * (wantX - cameraX) + up * (wantY - cameraY));
  return true;
}
