/*
 * Fades a canvas group to a target value and finishes once the tween is killed; a null group
 * returns immediately.
 */
#include "features/raids/ui/CanvasGroupFade.h"

#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

engine::Task<> FadeGroup(engine::Ref<engine::ui::CanvasGroup> group, float to, float seconds) {
  if (!group) co_return;
  auto tween = engine::tween::DOFade(*group, to, seconds);
  engine::Task<> done = tween->AwaitForKill();
  co_await done;
}
