/*
 * Passes a style preset to the base popup, then to the next button if set.
 */
#include "economy/presentation/DromakRewardPopup.h"

#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"

void DromakRewardPopup::ChangeStyle(const ElementUIStylePreset& style) {
  RewardBasePopup::ChangeStyle(style);
  if (_nextButton) _nextButton->Setup(style);
}
