#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

class MapTile_Kiosk;
namespace engine::ui {
class Text;
}

// The kiosks an enemy attack captured, in the order to list them.
struct AttackWindowData : WindowData {
  std::vector<engine::Ref<MapTile_Kiosk>> capturedKiosks;
};

// Tells the player which kiosks an enemy attack captured; the hero token views a card while it is open. A
// record without kiosks has nothing to tell: the window does not open for it.
class AttackWindow : public UIWindow<AttackWindowData> {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> descriptionText;

  void Open(AttackWindowData value) override;

 protected:
  void OnShow() override;
  void OnHide() override;
};
