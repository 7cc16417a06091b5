/*
 * Changes the notifications model and announces each change. A setter writes through Edit, calls
 * InvokeOnChange and then raises its own event, so handlers already read the new value. Getters go
 * through Read and create no model.
 */
#include "platform/notifications/NotificationsStorage.h"

#include <algorithm>
#include <utility>

const NotificationsModel& NotificationsStorage::Read() const {
  // Static because getters return references into it, which must outlive the call.
  static const NotificationsModel kNew;
  return Model ? *Model : kNew;
}

NotificationsModel& NotificationsStorage::Edit() {
  if (!Model) Model = std::make_shared<NotificationsModel>();
  return *Model;
}

void NotificationsStorage::SetLastNotificationTime(engine::DateTime value) {
  Edit().LastNotificationTime = value;
  InvokeOnChange(*this);
  _onLastNotificationTimeChanged.Raise(value);
}

void NotificationsStorage::SetNotificationsThisDay(std::int32_t value) {
  Edit().NotificationsThisDay = value;
  InvokeOnChange(*this);
  _onNotificationsThisDayChanged.Raise(value);
}

void NotificationsStorage::SetNotificationsSent(SentList value) {
  Edit().NotificationsSent = std::move(value);
  InvokeOnChange(*this);
  // `value` has been moved from, so the event carries the stored list.
  _onNotificationsSentChanged.Raise(Read().NotificationsSent);
}

void NotificationsStorage::AddSentNotification(std::shared_ptr<NotificationData> data) {
  if (!data) return;
  Edit().NotificationsSent.push_back(std::move(data));
  InvokeOnChange(*this);
  _onNotificationsSentChanged.Raise(Read().NotificationsSent);
}

void NotificationsStorage::RemoveSentNotification(const std::shared_ptr<NotificationData>& data) {
  SentList& list = Edit().NotificationsSent;
  // Compares pointers, not contents. `data` may refer to an element of this very list, so it is
  // not used after the erase. The event is raised even when nothing matched.
  const auto it = std::find(list.begin(), list.end(), data);
  if (it != list.end()) list.erase(it);
  InvokeOnChange(*this);
  _onNotificationsSentChanged.Raise(list);
}

void NotificationsStorage::OnValidateData() {
  if (!Model) return;
  // The manager follows the list's pointers without checking them for null.
  std::erase(Model->NotificationsSent, nullptr);
}

void NotificationsStorage::OnModelChanged() {
  const NotificationsModel& model = Read();
  _onLastNotificationTimeChanged.Raise(model.LastNotificationTime);
  _onNotificationsThisDayChanged.Raise(model.NotificationsThisDay);
  _onNotificationsSentChanged.Raise(model.NotificationsSent);
}

void NotificationsStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onLastNotificationTimeChanged.Clear();
  _onNotificationsThisDayChanged.Clear();
  _onNotificationsSentChanged.Clear();
}
