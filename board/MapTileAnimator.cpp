/*
 * Plays a tile's state-change and level-up clips and ties the tile's redraw and window to moments
 * in them. Each start stores a callback and plays a clip; the clip's events come back through
 * AnimationEvent to that callback. Only one callback is held, so a new start replaces the previous
 * one.
 */
#include "board/MapTileAnimator.h"

#include <string>

#include "board/MapTile.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

void MapTileAnimator::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  engine::AnimationEventReceiver::OnAnimationEvent("AnimationEvent", [this](const engine::AnimationEvent& e) {
    AnimationEvent(static_cast<MapTileAnimationEvent>(e.intParameter));
  });
}

void MapTileAnimator::AnimateStateChange(MapTile* tile, bool openWindow) {
  if (!tile || !tile->IsAlive()) return;
  // Copied before Draw changes the material, so the old look stays visible until the Middle event
  // removes the copy.
  if (tile->model && tile->rootT) oldModel = &engine::Instantiate(*tile->model, tile->rootT.get(), false);
  tile->dontDraw = false;
  tile->Draw();
  // The references are tested again when an event arrives, since the tile may have been destroyed
  // while the clip ran.
  engine::Ref<MapTile> target(tile);
  engine::Ref<MapTileAnimator> self(this);
  OnAnimationEvent = [target, self, openWindow](MapTileAnimationEvent e) {
    if (e == MapTileAnimationEvent::Middle) {
      if (self && self->oldModel) engine::Object::Destroy(self->oldModel.get());
    } else if (e == MapTileAnimationEvent::End) {
      if (openWindow && target) target->OpenWindow();
    }
  };
  Play("Change_State");
}

// The number is read at once but the tile is redrawn only at Middle, so the level must already be
// raised when this is called.
void MapTileAnimator::AnimateLevelUp(MapTile* tile, bool openWindow) {
  if (!tile || !tile->IsAlive()) return;
  if (levelText) levelText->text = std::to_string(tile->Level());
  engine::Ref<MapTile> target(tile);
  OnAnimationEvent = [target, openWindow](MapTileAnimationEvent e) {
    if (!target) return;
    if (e == MapTileAnimationEvent::Middle) {
      target->dontDraw = false;
      target->Draw();
    } else if (e == MapTileAnimationEvent::End && openWindow) {
      target->OpenWindow();
    }
  };
  Play("Level_Up");
}

void MapTileAnimator::AnimationEvent(MapTileAnimationEvent e) {
  if (OnAnimationEvent) OnAnimationEvent(e);
}

void MapTileAnimator::Play(const char* clip) {
  if (animator) animator->Play(clip, engine::Animator::kAllLayers, 0);
}
