#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/DateTime.h"
#include "engine/task/TaskFwd.h"
#include "platform/notifications/ENotificationPermissionState.h"
#include "platform/notifications/NotificationsTypes.h"

// The platform's local notification service as the notifications manager uses it. Times are device local
// time. Main thread only.
class INotifications {
 public:
  virtual ~INotifications() = default;
  // Set-up and permission request, stepped by the main loop; `onAnswer` is called once with the player's
  // answer when one had to be asked for.
  virtual engine::Task<> Init(std::function<void(ENotificationPermissionState)> onAnswer) = 0;
  // The id it was scheduled under (the platform's pick for -1).
  virtual std::int32_t SendNotification(const std::string& title, const std::string& text, engine::DateTime time,
                                        std::int32_t id) = 0;
  virtual NotificationStatus GetNotificationStatus(std::int32_t id) = 0;
  // Cancels it, scheduled or shown.
  virtual void ClearNotification(std::int32_t id) = 0;
  virtual void ClearAllNotifications() = 0;
};
