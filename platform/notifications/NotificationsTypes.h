#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// The kinds of local notification the game schedules; the manager caps each kind per day.
DROMAK_ENUM(NotificationType, std::int32_t, None = 0, Energy = 1, Dailies = 2, FortuneWheel = 3, OfflineBonus = 4,
            PvpAttack = 5)
DROMAK_ENUM(NotificationStatus, std::int32_t, None = 0, Scheduled = 1, Delivered = 2)

// A request to schedule one notification, built by the feature that reminds.
struct NotificationArgs {
  NotificationType Type = NotificationType::None;
  // Empty: the game's default title.
  std::string Title;
  std::string Text;
  // Device local time.
  engine::DateTime DateTime;
  // -1: the platform picks the id.
  std::int32_t Id = -1;
};

// One notification the manager scheduled, remembered in the save.
struct NotificationData {
  NotificationType Type = NotificationType::None;
  // The final device local time it was scheduled for.
  engine::DateTime DateTime;
  std::int32_t Id = -1;
  NotificationStatus Status = NotificationStatus::None;

  DROMAK_RECORD(NotificationData, Type, DateTime, Id, Status)
};

DROMAK_TYPE(NotificationType, "Platform.Notifications.NotificationType")
DROMAK_TYPE(NotificationStatus, "Platform.Notifications.NotificationStatus")
DROMAK_TYPE(NotificationData, "Platform.Notifications.NotificationData")
