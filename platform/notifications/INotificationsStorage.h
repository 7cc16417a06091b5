#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "platform/notifications/NotificationsTypes.h"

// The saved notifications: every change queues the model for saving and then raises its own event with
// the new value; a loaded model raises all three.
class INotificationsStorage {
 public:
  using SentList = std::vector<std::shared_ptr<NotificationData>>;

  virtual ~INotificationsStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual engine::Event<engine::DateTime>& OnLastNotificationTimeChanged() = 0;
  virtual engine::Event<std::int32_t>& OnNotificationsThisDayChanged() = 0;
  virtual engine::Event<const SentList&>& OnNotificationsSentChanged() = 0;
  virtual engine::DateTime LastNotificationTime() const = 0;
  virtual std::int32_t NotificationsThisDay() const = 0;
  virtual const SentList& NotificationsSent() const = 0;
  virtual void SetLastNotificationTime(engine::DateTime value) = 0;
  virtual void SetNotificationsThisDay(std::int32_t value) = 0;
  virtual void SetNotificationsSent(SentList value) = 0;
  virtual void AddSentNotification(std::shared_ptr<NotificationData> data) = 0;
  // Removes that very record.
  virtual void RemoveSentNotification(const std::shared_ptr<NotificationData>& data) = 0;
};
