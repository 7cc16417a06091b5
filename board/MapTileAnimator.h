#pragma once

#include <functional>

#include "engine/Enum.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class GameObject;
class WorldText;
}  // namespace engine

class MapTile;

// The moments of a tile animation that its clips report.
DROMAK_ENUM(MapTileAnimationEvent, int, None = 0, Middle = 1, End = 2)

// Plays a tile's state-change and level-up animations. The clips "Change_State" and "Level_Up" call
// `AnimationEvent` at their middle and end; each animation replaces the handler of the one before.
class MapTileAnimator : public engine::Component, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::Animator> animator;
  // Shows the tile's level during the level-up animation; may be absent.
  engine::Ref<engine::WorldText> levelText;
  // The copy of the old look, kept while a state change plays.
  engine::Ref<engine::GameObject> oldModel;
  std::function<void(MapTileAnimationEvent)> OnAnimationEvent;

  void AnimateStateChange(MapTile* tile, bool openWindow);
  void AnimateLevelUp(MapTile* tile, bool openWindow);
  // Called by the clips.
  void AnimationEvent(MapTileAnimationEvent e);

 protected:
  void Awake() override;

 private:
  void Play(const char* clip);
};
