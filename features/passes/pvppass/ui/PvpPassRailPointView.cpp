/*
 * Paints one rail point by whether its level is reached, skipping the number or the circle if that
 * reference is not set.
 */
#include "features/passes/pvppass/ui/PvpPassRailPointView.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void PvpPassRailPointView::Draw(std::int32_t level, bool reached) {
  _reached = reached;
  if (_number) {
    _number->SetText(std::to_string(level));
    _number->SetColor(reached ? _reachedTextColor : _notReachedTextColor);
  }
  if (_circle) _circle->SetColor(reached ? _reachedColor : _notReachedColor);
}
