#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}

// The dice readout: the two die values, shown or hidden.
class DiceUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> dieAText;
  engine::Ref<engine::ui::Text> dieBText;

  // Activates or deactivates the readout and writes both values.
  void Show(std::int32_t dieA, std::int32_t dieB, bool show);
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};
