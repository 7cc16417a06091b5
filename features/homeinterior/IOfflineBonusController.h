#pragma once

// The offline bonus as the board's start and focus changes reach it.
class IOfflineBonusController {
 public:
  virtual ~IOfflineBonusController() = default;
  // Removes the offline-bonus local notifications.
  virtual void ClearNotifications() = 0;
};
