/*
 * Positions, sizes and measures UI rectangles through their anchors, offsets and world corners.
 * The corner helper writes to the buffer shared in UIUtils, whereas MatchRectTransform keeps its
 * corners in a local and leaves that buffer alone.
 */
#include "core/UIExt.h"

#include "core/UIUtils.h"
#include "core/VezaUtils.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"

engine::Rect UIExt::GetWorldCornersAsRect(const engine::RectTransform& rectT) {
  UIUtils::worldCorners = rectT.GetWorldCorners();
  return VezaUtils::CornersToRect(UIUtils::worldCorners);
}

void UIExt::Anchor(engine::RectTransform& rectT, float minX, float minY, float maxX, float maxY) {
  rectT.SetAnchorMin({minX, minY});
  rectT.SetAnchorMax({maxX, maxY});
}

void UIExt::Offset(engine::RectTransform& rectT, float minX, float minY, float maxX, float maxY) {
  rectT.SetOffsetMin({minX, minY});
  rectT.SetOffsetMax({maxX, maxY});
}

float UIExt::GetWidth(const engine::RectTransform& rt) {
  // Takes the parent to span the screen: anchors 0 to 0.5 on a 1000-pixel width with a size delta
  // of -40 give 460.
  return (rt.anchorMax().x - rt.anchorMin().x) * static_cast<float>(engine::Screen::width()) +
         rt.sizeDelta().x;
}

float UIExt::GetHeight(const engine::RectTransform& rt) {
  return (rt.anchorMax().y - rt.anchorMin().y) * static_cast<float>(engine::Screen::height()) +
         rt.sizeDelta().y;
}

void UIExt::MatchRectTransform(engine::RectTransform& rectT, const engine::RectTransform& other) {
  const auto corners = other.GetWorldCorners();
  engine::Vector2 size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  if (const auto* canvas = engine::ui::Canvas::FindCanvas(rectT)) {
    const auto scale = canvas->transform().localScale();
    // A zero scale leaves that axis in world units instead of dividing by zero. A world width of
    // 200 under scale 2 becomes 100.
    if (scale.x != 0) size.x /= scale.x;
    if (scale.y != 0) size.y /= scale.y;
  }
  // Saved before the anchors and size change, since those can move the rectangle, and written back
  // last.
  const auto position = rectT.position();
  rectT.SetAnchorMin({0.5f, 0.5f});
  rectT.SetAnchorMax({0.5f, 0.5f});
  rectT.SetSizeDelta(size);
  rectT.SetPosition(position);
}
