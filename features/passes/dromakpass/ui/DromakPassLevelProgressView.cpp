/*
 * Writes the number it is given as the marker's text, without further formatting.
 */
#include "features/passes/dromakpass/ui/DromakPassLevelProgressView.h"

#include <string>

#include "engine/ui/Text.h"

void DromakPassLevelProgressView::SetProgress(std::int32_t requiredProgress) {
  if (_progressText) _progressText->SetText(std::to_string(requiredProgress));
}
