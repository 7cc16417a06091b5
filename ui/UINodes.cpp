#include "ui/UINodes.h"

#include "core/ServiceLocator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"

namespace ui_nodes {

engine::ui::Button& PlainButton(engine::RectTransform& rt, engine::Color color) {
  auto& face = Plate(rt, color, true);
  auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &face;
  return button;
}

void Term(engine::RectTransform& rt, const char* term) {
  auto& localized = rt.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
}

}  // namespace ui_nodes
