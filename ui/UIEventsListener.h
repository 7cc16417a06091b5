#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

// Relays pointer clicks on its own UI object (a background that closes its screen, a tap to go on).
class UIEventsListener : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Event<engine::ui::PointerEventData&> OnClickEvent;
  // Passes taps even when the input allow-list would refuse this object.
  bool ignoreUIInputReceivers = false;

  bool CanInteract() const;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};
