/*
 * Turns reminder requests into platform notifications at permitted times and keeps the saved
 * records in step with what was delivered. A request passes the cap of its kind, is pushed later
 * by the lead time, the gaps and the day's hours, goes to `Current`, and is then recorded in the
 * storage. UpdateNotificationsData prunes that list and marks deliveries, and SyncDeliveredToday
 * rebuilds the counters from it. This refresh does nothing until the permission answer has set
 * `_hasInit`.
 */
#include "platform/notifications/NotificationsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "core/ILocalization.h"
#include "platform/notifications/INotificationsStorage.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/IUserSettingsStorage.h"

namespace {

// Whole minutes from `from` to `to`, truncated toward zero.
std::int64_t WholeMinutes(engine::DateTime from, engine::DateTime to) {
  return static_cast<std::int64_t>((to - from).TotalMinutes());
}

// Parsing comes before the first assignment, so a file that does not parse changes nothing. A key
// that is missing or no integer keeps the value the manager already has.
void ApplySettings(NotificationsManager& manager) {
  const std::string path = engine::Application::AppDataPath() + NotificationsManager::SettingsPath;
  if (!engine::fs::FileExists(path)) {
    engine::Log::Warning(fmt::format("[NotificationsManager] No settings at '{0}': the defaults stand.", path));
    return;
  }
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    auto read = [&root](const char* key, std::int32_t fallback) {
      const engine::Json* value = engine::json::Find(root, key);
      return value && value->is_number_integer() ? value->get<std::int32_t>() : fallback;
    };
    const std::int32_t minHour = read("_minHour", manager._minHour);
    const std::int32_t maxHour = read("_maxHour", manager._maxHour);
    // The hours are taken or refused as a pair, after the fallbacks are filled in: a file with
    // only a `_minHour` of 22 is checked as 22 to 21 and refused. The limits below are read either
    // way.
    if (minHour < 0 || maxHour > 23 || minHour > maxHour) {
      engine::Log::Error(fmt::format(
          "[NotificationsManager] The hours {0} to {1} are no day's span: the defaults {2} to {3} stand.", minHour,
          maxHour, manager._minHour, manager._maxHour));
    } else {
      manager._minHour = minHour;
      manager._maxHour = maxHour;
    }
    manager._minMinutesBeforeSend = std::max(0, read("_minMinutesBeforeSend", manager._minMinutesBeforeSend));
    manager._minMinutesAfterLast = std::max(0, read("_minMinutesAfterLast", manager._minMinutesAfterLast));
    manager._maxNotificationsPerDay = std::max(0, read("_maxNotificationsPerDay", manager._maxNotificationsPerDay));
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[NotificationsManager] The settings '{0}' are unreadable: {1}", path, e.what()));
  }
}

}  // namespace

engine::Template NotificationsManager::MakeTemplate() {
  return engine::Template(TemplateName, [](engine::GameObject& root) {
    ApplySettings(root.AddComponent<NotificationsManager>());
  });
}

// Services assigned beforehand are kept; the locator fills only the empty ones. Without an
// authentication controller `Current` is handed back to Setup, so a service set earlier survives.
void NotificationsManager::Awake() {
  Inst = engine::Ref<NotificationsManager>(this);
  ServiceLocator* locator = ServiceLocator::Instance();
  if (locator) {
    if (!storage) storage = locator->Get<INotificationsStorage>();
    if (!localization) localization = locator->Get<ILocalization>();
    if (!userSettings) userSettings = locator->Get<IUserSettingsStorage>();
  }
  const auto authentication = locator ? locator->Get<IUserAuthenticationController>() : nullptr;
  Setup(authentication ? authentication->Notifications() : Current);
}

void NotificationsManager::OnDestroy() {
  // If another manager has since taken over `Inst`, destroying this one must not unregister it.
  if (Inst.get() == this) Inst = {};
}

void NotificationsManager::Setup(std::shared_ptr<INotifications> notifications) {
  Inst = engine::Ref<NotificationsManager>(this);
  Current = std::move(notifications);
}

void NotificationsManager::RequestPermissionAndInit() {
  if (!Current) return;
  // The answer may come after the manager is destroyed, so the callback tests a reference instead
  // of holding a bare `this`.
  engine::Ref<NotificationsManager> self(this);
  _init = Current->Init([self](ENotificationPermissionState state) {
    if (self) self->OnInitDone(state);
  });
  engine::Task<> detached = _init;
  detached.Forget();
}

void NotificationsManager::OnInitDone(ENotificationPermissionState state) {
  // Set first, as UpdateNotificationsData returns at once without it. Statuses are then read
  // before the service is cleared, so the marks do not depend on what it reports afterwards.
  _hasInit = true;
  UpdateNotificationsData();
  if (Current) Current->ClearAllNotifications();
  if (userSettings) userSettings->SetNotificationPermissionState(state);
  OnNotificationPermissionChanged.Raise(state);
}

void NotificationsManager::OnApplicationFocus(bool focused) {
  if (!focused || !_hasInit) return;
  UpdateNotificationsData();
  if (Current) Current->ClearAllNotifications();
  // From here the next request without an id is spaced from the last delivered notification, no
  // longer from those scheduled before this focus.
  _lastSentToday = engine::DateTime::MinValue();
}

bool NotificationsManager::CanScheduleNotification(NotificationType type) const {
  // Counts come from the last SyncDeliveredToday and cover delivered notifications only: with a
  // cap of 3, the third delivery blocks the kind, while scheduled ones still waiting do not count.
  const auto it = _deliveredPerType.find(type);
  return it == _deliveredPerType.end() || it->second < _maxNotificationsPerDay;
}

// Shifts by whole hours and only forward, so the minutes stay and gaps already applied are not
// shortened. With hours 9 to 21, 23:40 gains 9 - 23 + 24 = 10 hours and becomes 9:40 the next day;
// 21:59 stays, as only the hour is compared.
engine::DateTime NotificationsManager::AdjustNotificationTime(engine::DateTime time) const {
  const int hour = time.Hour();
  if (hour > _maxHour) return time.AddHours(_minHour - hour + 24);
  if (hour < _minHour) return time.AddHours(_minHour - hour);
  return time;
}

// The result refers to the request's own title or to the shared buffer, which the next untitled
// request overwrites. Without a localization service the key itself is the title.
const std::string& NotificationsManager::TitleOf(const NotificationArgs& args) {
  if (!args.Title.empty()) return args.Title;
  if (localization)
    localization->GetInto(TitleKey, _defaultTitle);
  else
    _defaultTitle.assign(TitleKey);
  return _defaultTitle;
}

void NotificationsManager::ScheduleNotification(const NotificationArgs& args) {
  if (!Current || !CanScheduleNotification(args.Type)) return;
  engine::DateTime time = args.DateTime;
  std::int64_t minutes = WholeMinutes(engine::DateTime::Now(), time);
  if (minutes < _minMinutesBeforeSend) time = time.AddMinutes(static_cast<double>(_minMinutesBeforeSend - minutes));
  // After a delivery at 12:00, a request for 13:00 is 60 minutes away and, with a gap of 180,
  // moves to 15:00. With nothing delivered the distance from the minimum date is huge and no delay
  // is added.
  minutes = WholeMinutes(_lastDeliveredToday, time);
  if (minutes < _minMinutesAfterLast) time = time.AddMinutes(static_cast<double>(_minMinutesAfterLast - minutes));
  // Only requests without an id of their own are spaced from each other. If the last one went to
  // 15:00, a request for 15:10 moves by 170 minutes to 18:00. The adjusted time is stored, so the
  // next gap starts from the time really scheduled.
  if (args.Id == -1) {
    minutes = WholeMinutes(_lastSentToday, time);
    if (minutes < _minMinutesAfterLast) time = time.AddMinutes(static_cast<double>(_minMinutesAfterLast - minutes));
    time = AdjustNotificationTime(time);
    _lastSentToday = time;
  } else {
    time = AdjustNotificationTime(time);
  }
  const std::int32_t id = Current->SendNotification(TitleOf(args), args.Text, time, args.Id);
  if (!storage) return;
  // A new schedule under the same id replaces the record of the old one. The list is walked as it stands
  // (each removal shortens it), and a replaced record that nobody else holds is filled again and added
  // as the new one, so that rescheduling a notification allocates nothing.
  std::shared_ptr<NotificationData> replaced;
  for (std::size_t i = 0; i < storage->NotificationsSent().size();) {
    const std::shared_ptr<NotificationData>& record = storage->NotificationsSent()[i];
    if (record->Status != NotificationStatus::Delivered && record->Id == id && record->Type == args.Type) {
      // Copied out before the removal, which leaves the `record` reference invalid.
      replaced = record;
      storage->RemoveSentNotification(replaced);
    } else {
      ++i;
    }
  }
  // A count of 1 means the list and all other holders have let go; otherwise a new record is made,
  // so that nobody sees theirs rewritten.
  auto record = replaced && replaced.use_count() == 1 ? std::move(replaced) : std::make_shared<NotificationData>();
  record->Type = args.Type;
  record->DateTime = time;
  record->Id = id;
  record->Status = NotificationStatus::None;
  storage->AddSentNotification(std::move(record));
}

void NotificationsManager::ForceNotification(const NotificationArgs& args) {
  if (Current) Current->SendNotification(TitleOf(args), args.Text, args.DateTime, args.Id);
}

void NotificationsManager::ClearNotificationsById(std::int32_t id) {
  if (!Current) return;
  if (id == -1)
    Current->ClearAllNotifications();
  else
    Current->ClearNotification(id);
  if (!storage) return;
  // Walked over a copy, since each removal shortens the stored list. Delivered records are left,
  // as the daily counts are rebuilt from them.
  const std::vector<std::shared_ptr<NotificationData>> records = storage->NotificationsSent();
  for (const auto& record : records)
    if (record->Status != NotificationStatus::Delivered && (id == -1 || record->Id == id))
      storage->RemoveSentNotification(record);
}

void NotificationsManager::ClearNotificationsByType(NotificationType type) {
  if (!Current || !storage) return;
  const std::vector<std::shared_ptr<NotificationData>> records = storage->NotificationsSent();
  for (const auto& record : records) {
    if (record->Type != type) continue;
    Current->ClearNotification(record->Id);
    if (record->Status != NotificationStatus::Delivered) storage->RemoveSentNotification(record);
  }
}

void NotificationsManager::UpdateNotificationsData() {
  if (!_hasInit || !storage) return;
  const engine::DateTime today = engine::DateTime::Today();
  const std::vector<std::shared_ptr<NotificationData>> records = storage->NotificationsSent();
  for (const auto& record : records) {
    // Records from before midnight go whatever their status, which is what starts the daily cap
    // afresh.
    if (record->DateTime < today) {
      storage->RemoveSentNotification(record);
      continue;
    }
    // Changed in place: written with the model's next save.
    if (Current && Current->GetNotificationStatus(record->Id) == NotificationStatus::Delivered)
      record->Status = NotificationStatus::Delivered;
  }
  SyncDeliveredToday();
}

// Counts every delivered record in the storage, so earlier days must be pruned first, as
// UpdateNotificationsData does. The latest time kept is the scheduled one, not the moment of
// delivery.
void NotificationsManager::SyncDeliveredToday() {
  _lastDeliveredToday = engine::DateTime::MinValue();
  _deliveredPerType.clear();
  if (!storage) return;
  for (const auto& record : storage->NotificationsSent()) {
    if (record->Status != NotificationStatus::Delivered) continue;
    ++_deliveredPerType[record->Type];
    if (record->DateTime > _lastDeliveredToday) _lastDeliveredToday = record->DateTime;
  }
}
