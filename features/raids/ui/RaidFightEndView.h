#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/raids/ui/IRaidFightEndView.h"

class IFightEndWindow;
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

// A lost raid stage's end: the defeat title on its plate, in the colours of the result's style, over the fight's
// end window with the squad that fought, card by card, the fallen ones marked. The retry button of the
// fight-end screen over it leads on.
class RaidFightEndView final : public engine::Component, public IRaidFightEndView {
 public:
  static constexpr float FadeInSeconds = 0.3f;
  static constexpr float FadeOutSeconds = 0.2f;

  // The title keeps its template's text unless the result names one.
  engine::Ref<engine::ui::Text> titleText;
  // Painted with the style's second layer colour.
  engine::Ref<engine::ui::Image> plate;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  // The reward views' fight end window placed in the template; absent where that template is not registered.
  engine::Ref<IFightEndWindow> squadWindow;

  engine::Task<> ShowFightEnd(const ResultViewData& viewData, std::shared_ptr<const FightData> fight) override;
  engine::Task<> HideFightEnd() override;
};
