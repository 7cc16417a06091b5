#pragma once

#include "features/homeinterior/IOfflineBonusController.h"

// Least form until OfflineBonusAutoShowController exists. No local notification of the offline bonus is ever
// scheduled, so there is none to clear.
class OfflineBonusController final : public IOfflineBonusController {
 public:
  void ClearNotifications() override {}
};
