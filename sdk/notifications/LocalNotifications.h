#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/task/TaskFwd.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
}

namespace sdk::notifications {

enum class Importance { None, Low, Default, High };
enum class PermissionStatus { Granted, Denied, DeniedDontAskAgain };
enum class NotificationStatus { Unknown, Scheduled, Delivered };

const char* PermissionStatusName(PermissionStatus status);
std::optional<PermissionStatus> ParsePermissionStatus(std::string_view name);

inline constexpr const char* kPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";
// Ids the service picks start here, clear of the game's own explicit ids.
inline constexpr int kFirstPickedId = 100000;

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct ScheduledNotification {
  int id = 0;
  std::string title;
  std::string text;
  // Device local time.
  engine::DateTime fireTimeLocal;
};

// Local notifications of the device. Fire times are device local time (not the game clock). Main
// thread only.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                               Importance importance) = 0;
  virtual bool HasPermission(const std::string& name) const = 0;
  virtual engine::Task<PermissionStatus> RequestPermissionAsync(const std::string& name) = 0;
  // With id -1 a fresh id is picked and returned; an explicit id already scheduled is replaced.
  virtual int Send(const std::string& title, const std::string& text, engine::DateTime fireTimeLocal,
                   int id = -1) = 0;
  virtual NotificationStatus GetStatus(int id) const = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

struct LocalNotificationSettings {
  // What the player answers to the first permission request.
  PermissionStatus permissionAnswer = PermissionStatus::Granted;
  double answerDelaySeconds = 0.5;

  // "notifications.permissionAnswer" over the default.
  static LocalNotificationSettings FromSettings(const SdkSettings& settings);
};

// Keeps channels, permission, the next picked id and the scheduled list in
// `<data>/sdk/notifications.json`, and logs every change. A notification counts as delivered once the
// device clock passed its fire time.
class LocalNotifications final : public ILocalNotifications {
 public:
  explicit LocalNotifications(LocalNotificationSettings settings = {});
  ~LocalNotifications() override { *alive_ = false; }

  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                       Importance importance) override;
  bool HasPermission(const std::string& name) const override;
  engine::Task<PermissionStatus> RequestPermissionAsync(const std::string& name) override;
  int Send(const std::string& title, const std::string& text, engine::DateTime fireTimeLocal,
           int id = -1) override;
  NotificationStatus GetStatus(int id) const override;
  void Cancel(int id) override;
  void CancelAll() override;

  std::vector<ScheduledNotification> Scheduled() const;
  std::vector<Channel> Channels() const { return channels_; }

 private:
  engine::Task<PermissionStatus> AnswerPermission(std::string name);
  void Load();
  void Save() const;
  // The state's text as the store writes it (two-space indents, keys in order) into stateText_, whose
  // capacity stays from save to save; false when a text is not valid UTF-8, which only the JSON library's
  // own writer reports.
  bool WriteStateText() const;

  LocalNotificationSettings settings_;
  SdkLog log_{"Notifications"};
  std::vector<Channel> channels_;
  std::map<int, ScheduledNotification> scheduled_;
  std::optional<PermissionStatus> permission_;
  int nextId_ = kFirstPickedId;
  mutable std::string stateText_;
  // The line of a send, kept from send to send.
  std::string logLine_;
  // Kept, so that the saves at every change build no paths.
  LocalStore store_{"notifications"};
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// Records calls in order ("Send 1001 title", "Cancel 5", ...); permission and answers are fields;
// statuses follow the device clock like the Local's.
class FakeLocalNotifications final : public ILocalNotifications {
 public:
  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                       Importance importance) override;
  bool HasPermission(const std::string&) const override { return hasPermission; }
  engine::Task<PermissionStatus> RequestPermissionAsync(const std::string& name) override;
  int Send(const std::string& title, const std::string& text, engine::DateTime fireTimeLocal,
           int id = -1) override;
  NotificationStatus GetStatus(int id) const override;
  void Cancel(int id) override;
  void CancelAll() override;

  bool hasPermission = false;
  PermissionStatus answer = PermissionStatus::Granted;
  std::vector<std::string> calls;
  std::map<int, ScheduledNotification> scheduled;
  int nextId = kFirstPickedId;
};

}  // namespace sdk::notifications
