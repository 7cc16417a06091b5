#pragma once

#include "features/homeinterior/IOfflineBonusController.h"

// Least form until the offline bonus lands: no local notification of it is ever scheduled, so there is
// none to clear.
class OfflineBonusController final : public IOfflineBonusController {
 public:
  void ClearNotifications() override {}
};
