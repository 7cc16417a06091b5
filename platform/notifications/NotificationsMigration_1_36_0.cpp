/*
 * Fills three entries of the notifications model from the legacy save and leaves the rest of the
 * current JSON as it was. Each entry has a reader that returns either a converted value or a
 * default. A legacy save that is no object therefore gives a missing-key warning and a default for
 * each of the three.
 */
#include "platform/notifications/NotificationsMigration_1_36_0.h"

#include <string>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/serialization/Node.h"
#include "engine/time/DateTimeParse.h"
#include "platform/LegacySaveValues.h"
#include "platform/notifications/NotificationsModel.h"
#include "playerdata/SaveJsonSettings.h"

namespace {

constexpr const char* Owner = "NotificationsMigration_1_36_0";

void Warn(const std::string& what) {
  engine::Log::Warning("[" + std::string(Owner) + "] " + what);
}

const engine::Json* Member(const engine::Json& legacy, const char* key) {
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
  if (!value) Warn(std::string("The legacy save has no \"") + key + "\"; it keeps its default.");
  return value;
}

// Dates go through the serializer's own writer, so the new save does not carry the
// culture-dependent legacy text.
engine::Json DateJson(engine::DateTime value) {
  engine::Json out;
  engine::json::TreeOutput tree(out);
  engine::serialization::node::WriteDate(tree, value);
  return out;
}

engine::Json LastNotificationTime(const engine::Json& legacy) {
  // Member has already warned about a missing key, so the warning below is only for a value that
  // is present but is no string or does not parse.
  if (const engine::Json* value = Member(legacy, "lastNotificationTime")) {
    if (value->is_string()) {
      if (auto parsed = engine::TryParseDateTime(value->get<std::string>(), engine::CultureInfo::Current()))
        return DateJson(*parsed);
    }
    Warn("The legacy \"lastNotificationTime\" is no date (" + engine::json::Write(*value) +
         "); it keeps its default.");
  }
  return DateJson(engine::DateTime::MinValue());
}

engine::Json NotificationsThisDay(const engine::Json& legacy) {
  // Member is asked first so that a missing key is logged; 0 is used when the key is absent or the
  // shared legacy reader gives nothing.
  if (Member(legacy, "notificationsThisDay"))
    if (auto value = LegacySaveValues::Read(legacy, "notificationsThisDay", LegacySaveValues::Kind::Integer, Owner))
      return *value;
  return engine::Json(0);
}

// The records as they stand; one the model could not read is dropped, so the rest still load.
engine::Json NotificationsSent(const engine::Json& legacy) {
  engine::Json list = engine::Json::array();
  const engine::Json* value = Member(legacy, "notificationsSent");
  if (!value) return list;
  if (!value->is_array()) {
    Warn("The legacy \"notificationsSent\" is no list (" + engine::json::Write(*value) + "); it keeps its default.");
    return list;
  }
  for (const engine::Json& record : *value) {
    try {
      // A trial read whose result is thrown away: a record that makes it throw is dropped, while a
      // readable one goes into the list as its original JSON.
      engine::serialization::FromJson<NotificationData>(record, SaveJsonSettings());
      list.push_back(record);
    } catch (const std::exception& e) {
      Warn("A legacy sent notification is unreadable (" + engine::json::Write(record) + "): " + e.what() +
           "; it is dropped.");
    }
  }
  return list;
}

}  // namespace

ModelType NotificationsMigration_1_36_0::DataType() const { return ModelType::Of<NotificationsModel>(); }

engine::Json NotificationsMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  current["LastNotificationTime"] = LastNotificationTime(legacy);
  current["NotificationsThisDay"] = NotificationsThisDay(legacy);
  current["NotificationsSent"] = NotificationsSent(legacy);
  return current;
}
