/*
 * Builds buttons and localized texts on existing UI objects, and fits a panel into a screen
 * rectangle.
 */
#include "ui/UINodes.h"

#include <algorithm>

#include "core/ServiceLocator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui_nodes {

engine::ui::Button& PlainButton(engine::RectTransform& rt, engine::Color color) {
  auto& face = Plate(rt, color, true);
  auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &face;
  return button;
}

void Term(engine::RectTransform& rt, const char* term) {
  auto& localized = rt.gameObject().AddComponent<engine::ui::LocalizedText>();
  // Without a locator the text still gets its term, but no manager.
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
}

void FitIntoScreenRect(engine::RectTransform& panel, const engine::RectTransform& measured, const engine::Rect& target) {
  using engine::ui::RectTransformUtility;
  auto* parent = dynamic_cast<engine::RectTransform*>(panel.parent());
  if (!parent || target.width <= 0 || target.height <= 0) return;
  // Measured at full scale, so an earlier fit does not affect this one.
  panel.SetLocalScale({1, 1, 1});
  engine::Rect now = RectTransformUtility::ScreenRectOf(measured);
  if (now.width <= 0 || now.height <= 0) return;
  // A measured 800 by 400 in a target of 400 by 300 gives min(1, 0.5, 0.75) = 0.5.
  const float scale = std::min({1.0f, target.width / now.width, target.height / now.height});
  panel.SetLocalScale({scale, scale, 1});
  // Scaling works about the pivot and can shift the centre, so it is measured again.
  now = RectTransformUtility::ScreenRectOf(measured);
  engine::Vector2 from, to;
  // The anchored position is in the parent's units, not pixels, so both centres are converted
  // first. If that fails, the panel stays scaled but unmoved.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, now.center(), nullptr, from) ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, target.center(), nullptr, to))
    return;
  panel.SetAnchoredPosition(panel.anchoredPosition() + (to - from));
}

}  // namespace ui_nodes
