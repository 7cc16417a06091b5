#include "ui/overlay/CurrencyBarClearance.h"

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIScreenStack.h"

bool CurrencyBarClearance::BarShown() const { return bar && bar->gameObject().activeInHierarchy(); }

void CurrencyBarClearance::LateUpdate() {
  if (!bar) return;
  UIScreenStack* stack = UIScreenStack::Find();
  bool covered = false;
  if (stack) {
    // Measured at the bar's place whether it shows or not: its rectangle keeps its layout while inactive.
    const engine::Rect area = engine::ui::RectTransformUtility::ScreenRectOf(*bar);
    // Lowest first: a view that keeps the bar shows it over whatever lies beneath.
    stack->ForEachOpenView([&](engine::GameObject& view) {
      if (view.GetComponentInParent<KeepsCurrencyBar>(true)) {
        covered = false;
        return;
      }
      const engine::RectTransform* rect = view.rectTransform();
      if (covered || !rect) return;
      covered = engine::ui::RectTransformUtility::ScreenRectOf(*rect).Overlaps(area);
    });
  }
  if (covered == standingAside_) return;
  standingAside_ = covered;
  bar->gameObject().SetActive(!covered);
}
