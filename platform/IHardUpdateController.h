#pragma once

// The store's forced-update action: a message that stays, with a button to the store page.
class IHardUpdateController {
 public:
  virtual ~IHardUpdateController() = default;
  virtual void TryUpdate() = 0;
};
