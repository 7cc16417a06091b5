/*
 * This fixture starts a headless player with a portrait screen, a canvas and an event system, and
 * gives tests short calls to build rects and send pointer input. The pointer helpers queue an
 * event and then run a frame, so its effects can be checked as soon as the call returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"

// A booted headless player with a 1080×1920 screen, an overlay canvas at scale 1 (canvas units are pixels,
// centre at (540, 960)) and an event system.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // Input and screen size are static state that outlives a fixture, so they are set up before
    // booting and reset again in the destructor.
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& go = engine::GameObject::CreateUI("Canvas");
    canvas = &go.AddComponent<engine::ui::Canvas>();
  }
  ~UiFixture() override {
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  engine::RectTransform& Root() { return *canvas->gameObject().rectTransform(); }

  // A centred rect of `size` at `pos` (pivot 0.5) under `parent` (the canvas when null).
  engine::RectTransform& Node(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                              engine::Transform* parent = nullptr) {
    // A null parent means the canvas itself, so top-level rects are placed relative to the screen
    // centre.
    auto& go = engine::GameObject::CreateUI(name, parent ? parent : &Root());
    auto& rt = *go.rectTransform();
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return rt;
  }
  engine::ui::Image& Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                         engine::Transform* parent = nullptr) {
    // Returns the Image and not the rect; callers reach the rect through its game object.
    return Node(name, pos, size, parent).gameObject().AddComponent<engine::ui::Image>();
  }

  void Press(engine::Vector2 p) {
    engine::Input::QueueMouseButton(0, true, p);
    h.RunFrames(1);
  }
  void MoveTo(engine::Vector2 p) {
    engine::Input::QueueMouseMove(p);
    h.RunFrames(1);
  }
  void Release(engine::Vector2 p) {
    engine::Input::QueueMouseButton(0, false, p);
    h.RunFrames(1);
  }
  // Takes two frames, one for the press and one for the release, so the two are seen as separate
  // events.
  void Tap(engine::Vector2 p) {
    Press(p);
    Release(p);
  }

  testing_support::Harness h;
  // Not owned: it points to the component on the Canvas object made in the constructor.
  engine::ui::Canvas* canvas = nullptr;
};
