#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "platform/notifications/NotificationsTypes.h"

// What the notifications manager scheduled. The day's time and count come over from the legacy save and
// are kept as they are; nothing reads them.
struct NotificationsModel {
  std::string Version = "1.36.0";
  engine::DateTime LastNotificationTime = engine::DateTime::MinValue();
  std::int32_t NotificationsThisDay = 0;
  // Held by pointer, so a record is removed by identity and a status change reaches the saved one.
  std::vector<std::shared_ptr<NotificationData>> NotificationsSent;

  DROMAK_RECORD(NotificationsModel, Version, LastNotificationTime, NotificationsThisDay, NotificationsSent)
};

DROMAK_TYPE(NotificationsModel, "Platform.Notifications.NotificationsModel")
