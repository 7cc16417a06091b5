#pragma once

#include "board/events/GameEventWindowData.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A simpler window over the same event data: the impact's heading over a line of its colour, the event's
// name, description and values. While it is open the hero token views the card.
class GameEventWindowViews : public UIWindow<GameEventWindowData> {
 public:
  // Set by the view's template.
  engine::Ref<engine::ui::Text> statusText;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Text> valuesText;
  engine::Ref<engine::ui::Image> lineImage;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void Draw();
};
