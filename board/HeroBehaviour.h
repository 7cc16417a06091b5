#pragma once

#include <cstdint>
#include <string>

#include "board/EHeroState.h"
#include "board/IHeroToken.h"
#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "worldmap/camera/IBoardCameraHero.h"

class DromakBehaviour;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The hero token on the district board: walks the ring step by step on a move, running each tile's leave,
// pass-through and stop operations, places or teleports the token onto a tile, and keeps the hero's state
// that the dice and the windows read to know whether the hero is busy. The hero tile and the target tile of
// a move are stored in the district save, so a move cut short by closing the app ends on its target. The
// token wears the hero character's model; while it has none (no hero chosen, or a missing skin) it is drawn as
// a flat marker and every model step is skipped.
class HeroBehaviour : public engine::Component, public IHeroToken, public IBoardCameraHero {
 public:
  // Raised when a move begins, with its step count.
  static inline engine::Event<std::int32_t> OnHeroStartedMoving;
  // Raised whenever the token is stopped or placed, with the tile it is on (null before any).
  static inline engine::Event<MapTile*> OnHeroStopped;

  // Settings of the token.
  engine::AnimationCurve moveOneCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // p cubed and its mirror: the first step ends, and the last begins, at the pace of the middle steps
  // (three times as long each, so three times the slope).
  engine::AnimationCurve speedUpCurve{{{0, 0, 0, 0}, {1, 1, 3, 0}}};
  engine::AnimationCurve slowDownCurve{{{0, 0, 3, 3}, {1, 1, 0, 0}}};
  // The base step duration of a move of 2 steps (x) and of 12 steps (y).
  engine::Vector2 moveDurationRange{0.12f, 0.07f};
  float moveSpeedSmoothing = 0.5f;
  // The shadow under the token, faded in on the first step of a move and out on the last.
  engine::Ref<engine::SpriteRenderer> fakeShadow;
  // The point the board camera aims at; the token itself when unset.
  engine::Ref<engine::Transform> cameraTarget;
  // Lets CheckState clear a ViewingCard left over once the HUD is back on the board.
  bool enableStateMonitor = true;
  std::string rightFootStepRef = "footstep_right";
  std::string leftFootStepRef = "footstep_left";

  // Run-time state. The move roll sets `state` directly to ThrowingDice; the rest goes through the
  // state operations.
  EHeroState state = EHeroState::None;
  EHeroState oldState = EHeroState::None;
  // The move in progress comes from a double roll; cleared when a move ends.
  bool hasRolledDouble = false;
  // The end and the start point of the step in progress; equal at rest.
  engine::Vector2 position;
  engine::Vector2 oldPosition;
  // The heading: 0 towards +y, 1 towards +x, 2 towards -y, 3 towards -x of the board.
  std::int32_t lastDirection = 0;
  float moveDuration = 0;

  // Prepares the token and loads its model; nothing while no hero character is chosen. Runs once the board
  // scene is set up, again after a cloud save replaced the local one and after the hero was changed.
  engine::Task<> Init();
  // (Re)creates the model of the chosen hero character; answers the epoch of this load, which a newer load
  // overtakes (the older one then gives up).
  engine::Task<std::int32_t> SetHeroModel();
  std::int32_t ModelEpoch() const { return modelEpoch_; }

  // Starts a move of `amount` steps forward along the ring; ignored while the hero is Moving. The first
  // frame of the movement runs at once.
  void Move(std::int32_t amount);
  // Places the token on the tile at once and runs its stop operation; a null tile does nothing. Leaves
  // the state, the target tile and hasRolledDouble as they are.
  void SetTile(MapTile* tile);
  void SetTile(MapTile& tile) override { SetTile(&tile); }
  // Teleports the token to the tile: leave (also of the same tile), place, clear the target tile, state
  // None, stop operation.
  void MoveTo(MapTile* tile);
  // Stops the running movement, puts the model at rest and raises OnHeroStopped with the current tile.
  void StopDromak();
  // Shows or hides the model; showing puts it at rest with idle_index 1.
  void DrawDromak(bool show);
  // The hero character's model, or null while the token has none.
  DromakBehaviour* Model() const;

  // Remembers the state (one level only) and enters `s`; nothing when already in it.
  void PushState(EHeroState s);
  // Returns to the remembered state; nothing when the state already equals it.
  void RollBackState();
  // Ends a jail or granny throw pushed by PushState(ThrowingDice). A screen opened and closed while the dice
  // were in flight leaves ThrowingDice remembered, where a plain roll back would keep the hero throwing for
  // good (no roll accepted again): the throw's mark is cleared from the state and from the remembered one,
  // so a screen still open rolls back to the idle hero, and a stale ViewingCard is cleared as CheckState does.
  void EndThrow();
  void ResetState();
  // Ends a move on the tile it reaches: the step in progress is cut there.
  void Stop();
  // Clears a stale ViewingCard once the HUD is on the board with no window open.
  void CheckState();

  bool IsMoving() const { return movement_.IsRunning(); }
  MapTile* CurrentTile() const override { return currentTile_.get(); }
  // The token's board point, x and z of its world position; the y is 0.
  engine::Vector3 WorldPosition() const override;
  engine::Vector3 CameraTargetPosition() const override;
  bool IsWalking() const override { return state == EHeroState::Moving; }

 protected:
  void Awake() override;

 private:
  engine::Routine Movement(std::int32_t amount);
  // The first part of a step: the next tile becomes current and is stored; false without a next tile.
  bool MoveByOne();
  // A window or a throw holds the walking token until the hero is Moving again (or reset).
  bool Held() const { return state != EHeroState::Moving && state != EHeroState::None; }
  // Puts the token at the board point (x, 0, y).
  void Place(engine::Vector2 boardPoint);
  void SetShadow(float alpha);
  // Places the token at the board point and hands the model the smoothed walk speed; with `reset` the
  // speed is measured from the new point.
  void PlaceWalking(engine::Vector2 boardPoint, bool reset);
  // The model's heading for lastDirection: 0 looks along board +y, 90 degrees along board +x.
  void FaceDirection();
  void RotateDromak();
  void RaiseModelTo(float height);
  void ShowMarker(bool show);
  void StoreHeroTile(const MapTile& tile) const;
  void StoreTargetTile(std::int32_t tileNumber) const;
  void ClearTargetTile() const;

  engine::Ref<MapTile> currentTile_;
  engine::RoutineHandle movement_;
  engine::Color startShadowColor_ = engine::Color::white();
  engine::Vector3 oldWorldPosition_;
  float worldSpeed_ = 0;
  engine::Ref<DromakBehaviour> model_;
  std::int32_t modelEpoch_ = 0;
};
