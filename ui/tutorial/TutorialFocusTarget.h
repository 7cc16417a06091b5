#pragma once

#include "engine/scene/Object.h"
#include "ui/tutorial/PlaceHolder.h"

namespace engine {
namespace ui {
class Image;
}
}  // namespace engine
class ObservedButton;

// A place the tutorial highlights (its image) and waits on (its button). It is a place holder too, so a
// focus target serves wherever a spot's rectangle is asked for.
struct TutorialFocusTarget : PlaceHolder {
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<::ObservedButton> ObservedButton;

  // The awaited button; none, with an error logged, when the target has no button.
  ::ObservedButton* GetObservedButton() const;
};
