#pragma once

// Bound only while character shards are in use (shards mode); services that take it as an optional
// dependency run the count mode without it.
class IDromakShardsActiveMarker {
 public:
  virtual ~IDromakShardsActiveMarker() = default;
};
