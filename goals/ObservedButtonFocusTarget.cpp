// The tutorial's view of the UI kit's button, declared by ui/ObservedButton.h: it makes the goals' focus
// record, so it is defined beside it and ui/ includes nothing of goals/.
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "goals/TutorialFocusTarget.h"
#include "ui/ObservedButton.h"

TutorialFocusTarget ObservedButton::AsTutorialFocusTarget() {
  TutorialFocusTarget target;
  engine::ui::Image* image = nullptr;
  if (Button) image = dynamic_cast<engine::ui::Image*>(Button->targetGraphic.get());
  if (!image) image = gameObject().GetComponentInChildren<engine::ui::Image>();
  target.Image = image;
  target.ObservedButton = this;
  target.PlaceRect = dynamic_cast<engine::RectTransform*>(&transform());
  return target;
}
