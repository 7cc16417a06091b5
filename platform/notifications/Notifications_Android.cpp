/*
 * Passes the game's notification calls to the device service and translates its answers into the
 * game's own types. Init registers the channel first and then asks for the permission if it is not
 * held. With no service given, Init ends at once, a send returns the id it was given and the
 * clears do nothing.
 */
#include "platform/notifications/Notifications_Android.h"

#include "engine/Application.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "sdk/notifications/LocalNotifications.h"

namespace notes = sdk::notifications;

Notifications_Android::Notifications_Android(std::shared_ptr<notes::ILocalNotifications> local)
    : _local(std::move(local)) {}

engine::Task<> Notifications_Android::Init(std::function<void(ENotificationPermissionState)> onAnswer) {
  // The coroutine may still be waiting when this object is gone, so it keeps its own hold on the
  // service and touches no member after the first wait.
  std::shared_ptr<notes::ILocalNotifications> local = _local;
  if (!local) co_return;
  local->RegisterChannel(ChannelId, ChannelName, ChannelDescription, notes::Importance::Default);
  if (local->HasPermission(notes::kPostNotificationsPermission)) co_return;
  engine::Wait focus = engine::WaitUntil([] { return engine::Application::IsFocused(); });
  co_await focus;
  engine::Task<notes::PermissionStatus> request = local->RequestPermissionAsync(notes::kPostNotificationsPermission);
  const notes::PermissionStatus answer = co_await request;
  // Anything but an explicit grant is reported as denied.
  if (onAnswer)
    onAnswer(answer == notes::PermissionStatus::Granted ? ENotificationPermissionState::Authorized
                                                         : ENotificationPermissionState::Denied);
}

std::int32_t Notifications_Android::SendNotification(const std::string& title, const std::string& text,
                                                     engine::DateTime time, std::int32_t id) {
  return _local ? _local->Send(title, text, time, id) : id;
}

NotificationStatus Notifications_Android::GetNotificationStatus(std::int32_t id) {
  if (!_local) return NotificationStatus::None;
  switch (_local->GetStatus(id)) {
    case notes::NotificationStatus::Scheduled:
      return NotificationStatus::Scheduled;
    case notes::NotificationStatus::Delivered:
      return NotificationStatus::Delivered;
    // A status other than scheduled or delivered reads as None.
    default:
      return NotificationStatus::None;
  }
}

void Notifications_Android::ClearNotification(std::int32_t id) {
  if (_local) _local->Cancel(id);
}

void Notifications_Android::ClearAllNotifications() {
  if (_local) _local->CancelAll();
}
