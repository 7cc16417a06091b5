#pragma once

#include "engine/task/Task.h"
#include "platform/notifications/INotifications.h"

// A notification service that schedules nothing: its set-up finishes at once without asking, a send
// answers the id it was given.
class Notifications_Dummy final : public INotifications {
 public:
  engine::Task<> Init(std::function<void(ENotificationPermissionState)>) override { co_return; }
  std::int32_t SendNotification(const std::string&, const std::string&, engine::DateTime, std::int32_t id) override {
    return id;
  }
  NotificationStatus GetNotificationStatus(std::int32_t) override { return NotificationStatus::None; }
  void ClearNotification(std::int32_t) override {}
  void ClearAllNotifications() override {}
};
