#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// The pieces the code-built views are made of: laid-out UI objects, the texts and the plain images on them.
// Call them qualified (ui_nodes::Node): files of one folder compile together, and many keep helpers of
// their own under these names.
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui_nodes {

// A new UI object under `parent`, its anchors at `anchorMin` and `anchorMax`, its pivot at `position` from
// them and `size` beyond their span.
inline engine::RectTransform& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// Both anchors at one point of the parent, so `size` is the object's size.
inline engine::RectTransform& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size) {
  return Node(name, parent, anchor, anchor, position, size);
}

// A new UI object filling its parent.
inline engine::RectTransform& Stretch(const std::string& name, engine::Transform& parent) {
  return Node(name, parent, {0, 0}, {1, 1}, {}, {});
}

// A text on `rt` that takes no taps.
inline engine::ui::Text& AddText(engine::RectTransform& rt, float fontSize, engine::Color color,
                                 engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.alignment = alignment;
  text.SetColor(color);
  text.raycastTarget = false;
  return text;
}

// A text that takes no taps, on a new UI object laid out as Node lays it.
inline engine::ui::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size,
                               float fontSize, engine::Color color,
                               engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  return AddText(Node(name, parent, anchorMin, anchorMax, position, size), fontSize, color, alignment);
}

// The screen canvas a full-screen view is laid out on: a portrait area of 1080 by 1920 units that stays
// whole on any screen shape; a narrower or wider screen gives the canvas more room along its longer side, so
// views anchored to the edges stay on screen and clear of each other.
inline engine::ui::Canvas& ScreenCanvas(engine::GameObject& object, int sortingOrder) {
  auto& canvas = object.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  scaler.screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

// An image of one colour on `rt`, taking taps only when `raycast` says so.
inline engine::ui::Image& Plate(engine::RectTransform& rt, engine::Color color, bool raycast = false) {
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = raycast;
  return image;
}

// A plain button on `rt` whose face is an image of `color` that takes taps.
engine::ui::Button& PlainButton(engine::RectTransform& rt, engine::Color color);

// The text on `rt` shows `term` in the player's language, following language switches.
void Term(engine::RectTransform& rt, const char* term);

// Scales `panel` down (never up) until `measured`, the panel or a part of it, fits `target`, a screen
// rectangle (pixels, y up), and moves the panel so that `measured` stands in the middle of it.
void FitIntoScreenRect(engine::RectTransform& panel, const engine::RectTransform& measured, const engine::Rect& target);

}  // namespace ui_nodes
