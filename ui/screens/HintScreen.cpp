/*
 * Fills a tooltip, sizes it to its text and places it diagonally off the target, towards the
 * middle of the screen. Draw only resolves the text and passes it to DrawText, which opens the
 * screen before measuring and placing the bubble.
 */
#include "ui/screens/HintScreen.h"

#include <cmath>

#include "core/ServiceLocator.h"
#include "core/UIExt.h"
#include "engine/camera/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/UINonRaycastListener.h"

void HintScreen::Init() {
  if (eventListener) {
    const engine::Ref<HintScreen> self(this);
    // The captured Ref is tested at the tap, so a listener that outlives the screen does nothing.
    eventListener->OnClickEvent.Subscribe([self] {
      if (self) self->Show(false);
    });
  }
  UIScreen::Init();
}

void HintScreen::Draw(engine::RectTransform& target, const std::string& hintID, const HintArgs* args) {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
  const std::string key = "Main/" + hintID;
  // Without localization the hint "x" reads "#Main/x#".
  DrawText(target, localization ? localization->Get(key) : "#" + key + "#", args);
}

void HintScreen::DrawText(engine::RectTransform& target, const std::string& text, const HintArgs* args) {
  Show(true);
  const HintArgs defaults;
  const HintArgs& used = args ? *args : defaults;
  if (backgroundImage) backgroundImage->SetEnabled(used.enableBackground);
  if (!hintRectT || !hintText) return;

  hintText->SetText(text);
  engine::RectTransform& textRect = hintText->rectTransform();
  // The text rectangle's vertical insets are added, so the bubble encloses text and padding; its
  // width stays fixed.
  const float height =
      hintText->preferredHeight() + std::abs(textRect.offsetMin().y) + std::abs(textRect.offsetMax().y);
  hintRectT->SetSizeDelta({hintRectT->sizeDelta().x, height});
  // The layout must be current before the corners are read, or the placement would use the old
  // size.
  engine::ui::LayoutRebuilder::Rebuild(*hintRectT);

  const engine::Rect bubble = UIExt::GetWorldCornersAsRect(*hintRectT);
  const engine::Rect aim = UIExt::GetWorldCornersAsRect(target);
  const float cx = aim.x + aim.width * 0.5f;
  const float cy = aim.y + aim.height * 0.5f;
  // A target exactly at the middle counts as the right or upper half.
  const float sx = cx < static_cast<float>(engine::Screen::width()) / 2 ? -1.0f : 1.0f;
  const float sy = cy < static_cast<float>(engine::Screen::height()) / 2 ? -1.0f : 1.0f;
  const float f = margin + used.margin;
  // A 100x100 target centred at (900, 400) on a 1080x1920 screen gives sx 1 and sy -1. With a
  // 600x200 bubble and f 20, the centre lands at (580, 570), up and left of the target.
  hintRectT->SetPosition({cx - sx * (bubble.width * 0.5f + f),
                          cy - aim.height * sy * 0.5f - sy * (bubble.height * 0.5f + f), 0});

  if (!hintTipT) return;
  // Maps the signs to the bubble corner nearest the target: (1, -1) becomes (1, 0), the lower
  // right.
  const engine::Vector2 corner{sx * 0.5f + 0.5f, sy * 0.5f + 0.5f};
  hintTipT->SetAnchorMin(corner);
  hintTipT->SetAnchorMax(corner);
  hintTipT->SetAnchoredPosition({sx * -10, sy * -10});
  hintTipT->SetRotation(engine::Quaternion::FromToRotation({0, -1, 0}, {sx, sy, 0}));
}
