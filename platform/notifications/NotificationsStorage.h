/*
 * Joins the player-data base, which holds the model, to the interface the notifications manager
 * works with. Getters answer from Read, changes go through Edit, and each of the three values has
 * its own event. The list is handed out by reference, so a loop that removes records must copy it
 * or re-read its size at each step.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "platform/notifications/INotificationsStorage.h"
#include "platform/notifications/NotificationsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists what the notifications manager scheduled. Before the first load the getters answer
// a new model's values.
class NotificationsStorage final : public AbstractPlayerDataStorage<NotificationsModel>, public INotificationsStorage {
 public:
  using Interfaces = engine::di::Implements<INotificationsStorage, IPlayerDataStorage, engine::IDisposable>;

  // Both bases offer this name; the qualified call reaches the player-data one, while an
  // unqualified call would recurse.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<engine::DateTime>& OnLastNotificationTimeChanged() override { return _onLastNotificationTimeChanged; }
  engine::Event<std::int32_t>& OnNotificationsThisDayChanged() override { return _onNotificationsThisDayChanged; }
  engine::Event<const SentList&>& OnNotificationsSentChanged() override { return _onNotificationsSentChanged; }
  engine::DateTime LastNotificationTime() const override { return Read().LastNotificationTime; }
  std::int32_t NotificationsThisDay() const override { return Read().NotificationsThisDay; }
  const SentList& NotificationsSent() const override { return Read().NotificationsSent; }
  void SetLastNotificationTime(engine::DateTime value) override;
  void SetNotificationsThisDay(std::int32_t value) override;
  void SetNotificationsSent(SentList value) override;
  void AddSentNotification(std::shared_ptr<NotificationData> data) override;
  void RemoveSentNotification(const std::shared_ptr<NotificationData>& data) override;

  void Dispose() override;

 protected:
  // A saved list may hold nulls; they stand for nothing and are dropped.
  void OnValidateData() override;
  void OnModelChanged() override;

 private:
  // Gives a shared default model while there is none, so callers need no null check.
  const NotificationsModel& Read() const;
  // Creates the model if there is none, so a setter can be called before the first load.
  NotificationsModel& Edit();

  engine::Event<engine::DateTime> _onLastNotificationTimeChanged;
  engine::Event<std::int32_t> _onNotificationsThisDayChanged;
  engine::Event<const SentList&> _onNotificationsSentChanged;
};
