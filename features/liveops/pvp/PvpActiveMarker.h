#pragma once

#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"

// Bound by the PvP installer while PvP is switched on.
class PvpActiveMarker final : public IPvpActiveMarker {
 public:
  using Interfaces = engine::di::Implements<IPvpActiveMarker>;
};
