#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"

// Reports a tap anywhere on the screen, without a hit test, while its object is active: the primary
// mouse button going down, else the first touch beginning; once per frame at most.
class UINonRaycastListener : public engine::Component {
 public:
  engine::Event<> OnClickEvent;
  bool ignoreUIInputReceivers = false;

  bool CanInteract() const;
  void OnClick();

 protected:
  void LateUpdate() override;
};
