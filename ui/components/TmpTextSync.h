#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}

// Mirrors the label on its object onto a second label drawn as its outline, whenever the text system
// reports the main label changed (while enabled), or on Sync.
class TmpTextSync : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> outlineText;
  bool syncContent = true;
  bool syncStyle = true;

  // Nothing when either label is missing; copies the text and/or the style, then rebuilds the outline.
  void Sync();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTextChanged(engine::ui::Text& changed);

  engine::Ref<engine::ui::Text> _mainText;
  engine::SubscriptionToken subscription_ = 0;
};
