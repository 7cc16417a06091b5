#pragma once

#include "economy/presentation/RewardBasePopup.h"
#include "engine/scene/Object.h"

class BoxWithTextButton;
struct ElementUIStylePreset;

// A reward popup with a next button, which takes the style preset the popup is given, after the base
// popup's own styling.
class DromakRewardPopup : public RewardBasePopup {
 public:
  engine::Ref<BoxWithTextButton> _nextButton;

  void ChangeStyle(const ElementUIStylePreset& style) override;
};
