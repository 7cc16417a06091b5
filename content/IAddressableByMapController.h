#pragma once

// Follows the player's district and releases the content of the district left behind; it offers no
// operations of its own.
class IAddressableByMapController {
 public:
  virtual ~IAddressableByMapController() = default;
};
