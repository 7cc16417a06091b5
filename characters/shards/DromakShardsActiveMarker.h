#pragma once

#include "characters/IDromakShardsActiveMarker.h"
#include "engine/di/Deps.h"

// Present in the container exactly while shards mode is on; it carries nothing.
class DromakShardsActiveMarker final : public IDromakShardsActiveMarker {
 public:
  using Interfaces = engine::di::Implements<IDromakShardsActiveMarker>;
};
