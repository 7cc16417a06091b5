#pragma once

#include <memory>

#include "platform/notifications/INotifications.h"

namespace sdk::notifications {
class ILocalNotifications;
}

// The game's notifications over the device's local notification service: one channel "default", the
// post-notifications permission asked for once the app has focus.
class Notifications_Android final : public INotifications {
 public:
  static constexpr const char* ChannelId = "default";
  static constexpr const char* ChannelName = "Notifications";
  static constexpr const char* ChannelDescription = "Common notifications";

  explicit Notifications_Android(std::shared_ptr<sdk::notifications::ILocalNotifications> local);

  engine::Task<> Init(std::function<void(ENotificationPermissionState)> onAnswer) override;
  std::int32_t SendNotification(const std::string& title, const std::string& text, engine::DateTime time,
                                std::int32_t id) override;
  NotificationStatus GetNotificationStatus(std::int32_t id) override;
  void ClearNotification(std::int32_t id) override;
  void ClearAllNotifications() override;

 private:
  std::shared_ptr<sdk::notifications::ILocalNotifications> _local;
};
