#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "platform/notifications/ENotificationPermissionState.h"
#include "platform/notifications/INotifications.h"
#include "platform/notifications/NotificationsTypes.h"

namespace engine {
class Template;
}

class INotificationsStorage;
class ILocalization;
class IUserSettingsStorage;

// The game scene's scheduler of local notifications: caps each kind per day, keeps them apart from the
// last delivered one and from each other, moves them out of the night hours, remembers what it scheduled
// and hands them to the platform service `Current`. Times are device local time. Main thread only.
class NotificationsManager : public engine::Component {
 public:
  static constexpr const char* TemplateName = "NotificationsManager";
  static constexpr const char* TitleKey = "Main/notifications.title";
  // Where the scene's settings of the manager are kept, under the app's data folder.
  static constexpr const char* SettingsPath = "/content/platform/NotificationsManager.json";

  static inline engine::Ref<NotificationsManager> Inst;

  // Scene settings (read from the settings file by the template).
  std::int32_t _minHour = 9;
  std::int32_t _maxHour = 21;
  std::int32_t _minMinutesBeforeSend = 30;
  std::int32_t _minMinutesAfterLast = 180;
  std::int32_t _maxNotificationsPerDay = 3;

  std::shared_ptr<INotifications> Current;
  engine::Event<ENotificationPermissionState> OnNotificationPermissionChanged;

  // An object carrying the manager with the shipped settings; a pair of hours in the wrong order is
  // logged and the defaults kept.
  static engine::Template MakeTemplate();

  void Setup(std::shared_ptr<INotifications> notifications);
  void RequestPermissionAndInit();
  void ScheduleNotification(const NotificationArgs& args);
  // Sent as asked: no cap, gap or quiet hours, and not remembered.
  void ForceNotification(const NotificationArgs& args);
  // -1 clears every notification.
  void ClearNotificationsById(std::int32_t id);
  // Delivered records stay and keep counting toward today's cap.
  void ClearNotificationsByType(NotificationType type);
  void UpdateNotificationsData();
  bool CanScheduleNotification(NotificationType type) const;
  engine::DateTime AdjustNotificationTime(engine::DateTime time) const;

  bool HasInit() const { return _hasInit; }
  engine::DateTime LastDeliveredToday() const { return _lastDeliveredToday; }
  engine::DateTime LastSentToday() const { return _lastSentToday; }

  // The services the manager reaches; by default looked up through the service locator when it wakes.
  std::shared_ptr<INotificationsStorage> storage;
  std::shared_ptr<ILocalization> localization;
  std::shared_ptr<IUserSettingsStorage> userSettings;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void OnInitDone(ENotificationPermissionState state);
  void SyncDeliveredToday();
  // The request's title, or the localized default title, kept in a buffer from request to request.
  const std::string& TitleOf(const NotificationArgs& args);

  engine::DateTime _lastDeliveredToday = engine::DateTime::MinValue();
  engine::DateTime _lastSentToday = engine::DateTime::MinValue();
  std::map<NotificationType, std::int32_t> _deliveredPerType;
  std::string _defaultTitle;
  bool _hasInit = false;
  engine::Task<> _init;
};
