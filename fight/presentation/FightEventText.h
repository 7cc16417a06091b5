#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

// One live floating fight text: the pooled animated text, the scene anchor it follows and the seconds of game
// time it has left.
struct FightEventText {
  engine::Ref<engine::Animator> Text;
  engine::Ref<engine::Transform> WorldTarget;
  float TimeLeft = 0;
};
