#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/Harness.h"

// A booted run's taps, made as a player's: a mouse press and release at a screen point, which reach what the
// event system finds there.
namespace screen_taps {

// Where `part` stands on the screen.
inline engine::Vector2 ScreenPointOf(const engine::Component& part) {
  return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, part.transform().position());
}

// A mouse press and release at a screen point.
inline void Tap(testing_support::Harness& h, engine::Vector2 at) {
  engine::Input::QueueMouseButton(0, true, at);
  h.RunFrames(1);
  engine::Input::QueueMouseButton(0, false, at);
  h.RunFrames(2);
}

// The object's name after those of up to three of its ancestors ("Popup/Window/Background"), for messages.
inline std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  const engine::Transform* t = object.transform().parent();
  for (int up = 0; t && up < 3; ++up, t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// What a tap at `part`'s screen point lands on: empty when the topmost thing there is `part` or inside it,
// else why the tap would miss it (it does not show, nothing takes taps there, or what stands over it).
inline std::string WhatCovers(const engine::Component& part) {
  if (!part.gameObject().activeInHierarchy()) return part.gameObject().name() + " does not show";
  std::vector<engine::ui::RaycastResult> hits;
  engine::ui::EventSystem::RaycastAll(ScreenPointOf(part), hits);
  if (hits.empty() || !hits.front().gameObject) return "nothing takes a tap at " + part.gameObject().name();
  for (const engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
    if (&t->gameObject() == &part.gameObject()) return {};
  return PathOf(*hits.front().gameObject) + " stands over " + PathOf(part.gameObject());
}

// A tap at `part`'s screen point, which must reach it: a control that does not show or stands covered fails
// the test, and the tap is not made. True when it was made.
inline bool TapControl(testing_support::Harness& h, const engine::Component& part) {
  if (const std::string covered = WhatCovers(part); !covered.empty()) {
    ADD_FAILURE() << "the tap misses: " << covered;
    return false;
  }
  Tap(h, ScreenPointOf(part));
  return true;
}

// Runs until `part` takes a tap at its screen point (it shows and nothing stands over it), for at most
// `maxFrames`, then taps it there; fails the test when it never does.
inline bool TapControlOnceUncovered(testing_support::Harness& h, const engine::Component& part,
                                    int maxFrames = 60 * 10) {
  for (int frame = 0; frame < maxFrames && !WhatCovers(part).empty(); ++frame) h.RunFrames(1);
  return TapControl(h, part);
}

}  // namespace screen_taps
