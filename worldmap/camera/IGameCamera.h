#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "worldmap/camera/ECameraState.h"

class IBoardCameraHero;
namespace engine {
class Transform;
}  // namespace engine

// The board camera as the board, its tiles and its panels drive it.
class IGameCamera {
 public:
  // The board camera once it has been initialised; null before and after the game scene.
  static IGameCamera* Inst();

  virtual ~IGameCamera() = default;
  // The hero it aims at; set before `Init`.
  virtual void SetHero(IBoardCameraHero* hero) = 0;
  // Registers the camera and sets its default bounds and size; only the first call does anything.
  virtual void Init() = 0;
  // One frame: the player's gestures, then the camera's own moves.
  virtual void LateTick() = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual bool IsInputEnabled() const = 0;
  virtual ECameraState State() const = 0;
  // Glides back to the hero, then follows it while it walks.
  virtual void ShouldFollowHero() = 0;
  // Glides to `target` (a tile chosen for a ride, say), blending the size to `cameraSize` when it is above
  // 0 (0 leaves the size alone); `onMove` receives the share of the way done.
  virtual void MoveToTarget(engine::Transform& target, float cameraSize, std::function<void(float)> onMove) = 0;
  // Jumps to the hero at once.
  virtual void TeleportToHero() = 0;
  virtual void PushCameraState(ECameraState state) = 0;
  // Frames the district's ring, the box between the world corners `min` and `max`: at its widest the view
  // shows the whole ring inside the part of the screen `clearArea` names (pixels, y up; the whole screen
  // when it is empty), and stands still there; zoomed in, it pans and follows the hero over the same
  // stretch. It frames anew when the screen changes size.
  virtual void FrameBoard(engine::Vector3 min, engine::Vector3 max,
                          std::function<std::optional<engine::Rect>()> clearArea) = 0;
  // The board is shown: its spotlight on and the camera rig active; and the reverse.
  virtual void FocusVovurido() = 0;
  virtual void HideVovuridoFocus() = 0;
};
