#pragma once

// Bound only while the PvP feature is in use; services that take it as an optional dependency read its
// absence as PvP being switched off.
class IPvpActiveMarker {
 public:
  virtual ~IPvpActiveMarker() = default;
};
