#pragma once

#include <string>

namespace engine {
class Transform;
}

// Features put their widgets into the HUD's named slots; the WidgetSlots table decides which slots exist,
// their side and their order. The feature that places a widget keeps owning it.
class IWidgetSlotsController {
 public:
  virtual ~IWidgetSlotsController() = default;
  // False, with an error logged, for an empty id, no view, an undeclared slot or an occupied one.
  virtual bool TryPlace(const std::string& slotId, engine::Transform* view) = 0;
  // Shows or hides the slot's widget now, or when it is placed.
  virtual void SetActive(const std::string& slotId, bool active) = 0;
  // Takes the widget out of its slot and forgets the slot's visibility; never destroys the widget.
  virtual void Remove(const std::string& slotId) = 0;
};
