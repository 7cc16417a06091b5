#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

// Flies the league points a fight earned to the league's HUD widget.
class IStreetKingPointsFlightPresenter {
 public:
  virtual ~IStreetKingPointsFlightPresenter() = default;
  // Fire and forget: below 1 point nothing; else one frame later, when the widget is shown and the flying
  // icons' layer exists, a "Tooth" icon per point (at most 20) flies from `source` (screen pixels) to it.
  virtual void PlayPointsFlightToWidget(engine::Vector2 source, std::int32_t points) = 0;
};
