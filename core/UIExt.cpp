#include "core/UIExt.h"

#include "core/UIUtils.h"
#include "core/VezaUtils.h"
#include "engine/camera/Screen.h"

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
  return (rt.anchorMax().x - rt.anchorMin().x) * static_cast<float>(engine::Screen::width()) +
         rt.sizeDelta().x;
}

float UIExt::GetHeight(const engine::RectTransform& rt) {
  return (rt.anchorMax().y - rt.anchorMin().y) * static_cast<float>(engine::Screen::height()) +
         rt.sizeDelta().y;
}
