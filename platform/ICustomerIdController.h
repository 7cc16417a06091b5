#pragma once

#include <string>

// Gives one SDK the player's user id.
class ICustomerIdController {
 public:
  virtual ~ICustomerIdController() = default;
  virtual void SetupCustomerId(const std::string& id) = 0;
};
