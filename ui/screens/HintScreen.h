#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine::ui {
class Text;
}
class UINonRaycastListener;

struct HintArgs {
  bool enableBackground = true;
  // Added to the screen's own margin.
  float margin = 0;
};

// A tooltip bubble beside a target, on the side facing the middle of the screen, with a tip pointing at
// the target; any tap closes it.
class HintScreen : public UIScreen {
 public:
  // The gap between hint and target.
  float margin = 20;
  engine::Ref<UINonRaycastListener> eventListener;
  engine::Ref<engine::RectTransform> hintRectT;
  engine::Ref<engine::RectTransform> hintTipT;
  engine::Ref<engine::ui::Text> hintText;

  // The text of "Main/" + hintID.
  void Draw(engine::RectTransform& target, const std::string& hintID, const HintArgs* args = nullptr);
  // Opens and places the hint; null args count as the defaults.
  void DrawText(engine::RectTransform& target, const std::string& text, const HintArgs* args = nullptr);

 protected:
  void Init() override;
};
