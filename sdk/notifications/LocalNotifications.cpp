/*
 * Keeps notification channels, the permission answer and a map of scheduled notifications in
 * memory, and writes the whole state to a JSON store when it changes. The constructor loads that
 * state once; after that a change goes to the members first, then to the log, then to Save, which
 * writes the JSON text by hand or falls back to a JSON tree. Delivery is not an event here: a
 * status is worked out from the clock and the stored fire time when asked for, by one function
 * that the fake shares. The fake keeps its state in public fields and saves nothing.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/Time.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Tasks.h"
#include "engine/text/Utf.h"
#include "engine/time/DateTimeFormat.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::notifications {

namespace {
// Must stay equal to the name store_ is built with in the header: Load reads through this one,
// while Save normally writes through store_.
constexpr const char* kService = "notifications";
// Read in both directions, and the names also go into the saved state: after a rename, an answer
// saved under the old name parses to nothing and the permission counts as never asked.
constexpr std::pair<const char*, PermissionStatus> kPermissions[] = {
    {"Granted", PermissionStatus::Granted},
    {"Denied", PermissionStatus::Denied},
    {"DeniedDontAskAgain", PermissionStatus::DeniedDontAskAgain}};

// The fire tick itself already counts as delivered: with a fire time of 1000 ticks, 999 gives
// Scheduled and 1000 gives Delivered. Delivered entries stay in the map, so Unknown means the id
// was never sent or has been cancelled.
NotificationStatus StatusAt(const std::map<int, ScheduledNotification>& list, int id) {
  auto it = list.find(id);
  if (it == list.end()) return NotificationStatus::Unknown;
  return engine::Clock::LocalNow().Ticks() >= it->second.fireTimeLocal.Ticks()
             ? NotificationStatus::Delivered
             : NotificationStatus::Scheduled;
}

void AppendWhen(std::string& out, engine::DateTime local) {
  engine::AppendDateTime(out, local, "yyyy-MM-dd HH:mm:ss", engine::CultureInfo::Current());
}

void AppendNumber(std::string& out, std::int64_t value) {
  // The longest value, the lowest 64-bit integer, takes 20 characters, so the conversion cannot
  // run out of room. to_chars writes no terminator, hence the append by range.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A JSON string as the JSON library writes it: quotes, backslashes and control characters escaped, the
// rest of the UTF-8 text as it stands.
void AppendString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// `"key": ` at the indent of an object's member.
void AppendKey(std::string& out, std::string_view indent, std::string_view key) {
  out += indent;
  AppendString(out, key);
  out += ": ";
}

// One of the state's arrays of objects, `[]` when empty: each item an object at the array's indent, whose
// members `writeMembers(item, member)` writes, calling `member(key)` before each value.
template <class Items, class WriteMembers>
void AppendObjectArray(std::string& out, const Items& items, WriteMembers writeMembers) {
  if (items.empty()) {
    out += "[]";
    return;
  }
  out += "[\n";
  bool firstItem = true;
  for (const auto& item : items) {
    if (!firstItem) out += ",\n";
    firstItem = false;
    out += "    {\n";
    bool firstMember = true;
    writeMembers(item, [&out, &firstMember](std::string_view key) {
      if (!firstMember) out += ",\n";
      firstMember = false;
      AppendKey(out, "      ", key);
    });
    out += "\n    }";
  }
  out += "\n  ]";
}
}  // namespace

const char* PermissionStatusName(PermissionStatus status) {
  for (const auto& [name, value] : kPermissions)
    if (value == status) return name;
  // Reached only by a value outside the table. The parser does not accept this text, so it does
  // not read back as a status.
  return "?";
}

std::optional<PermissionStatus> ParsePermissionStatus(std::string_view name) {
  for (const auto& [text, value] : kPermissions)
    if (name == text) return value;
  return std::nullopt;
}

LocalNotificationSettings LocalNotificationSettings::FromSettings(const SdkSettings& settings) {
  LocalNotificationSettings s;
  // The fallback is the default's own name, so an absent setting parses like a configured one and
  // causes no warning. The delay is not read from the settings and keeps its default.
  const auto name =
      settings.GetString("notifications.permissionAnswer", PermissionStatusName(s.permissionAnswer));
  if (auto answer = ParsePermissionStatus(name))
    s.permissionAnswer = *answer;
  else
    SdkLog("Notifications").Warning("unknown permission answer \"" + name + "\", answering Granted");
  return s;
}

LocalNotifications::LocalNotifications(LocalNotificationSettings settings) : settings_(settings) {
  Load();
}

void LocalNotifications::Load() {
  auto state = LocalStore(kService).LoadOrEmpty();
  try {
    // A stored value below the floor is lifted to it, so picked ids stay in their own range: 5
    // becomes 100000, while 100007 stays.
    nextId_ = std::max(kFirstPickedId, state.value("nextId", kFirstPickedId));
    if (state.contains("permission"))
      permission_ = ParsePermissionStatus(state["permission"].get<std::string>());
    for (const auto& c : state.value("channels", nlohmann::json::array()))
      channels_.push_back({c.value("id", ""), c.value("name", ""), c.value("description", ""),
                           static_cast<Importance>(c.value("importance", 2))});
    // Absent fields take the defaults given here, but a field of the wrong type throws and ends
    // the load. Of two entries with the same id, the later one wins.
    for (const auto& n : state.value("scheduled", nlohmann::json::array())) {
      ScheduledNotification s{
          n.value("id", 0), n.value("title", ""), n.value("text", ""),
          engine::DateTime(n.value("fireTicks", std::int64_t{0}), engine::DateTimeKind::Local)};
      scheduled_[s.id] = s;
    }
  } catch (const nlohmann::json::exception& e) {
    log_.Warning(std::string("state unreadable, starting fresh: ") + e.what());
    // The throw may have come halfway through either list, so both are emptied rather than left
    // partly filled.
    channels_.clear();
    scheduled_.clear();
  }
}

// Checks all texts before touching the buffer, so a false return leaves stateText_ as it was. Keys
// are written in alphabetical order, as the JSON library sorts them. A new field needs its sorted
// place here and also has to be added to the tree in Save and to Load.
bool LocalNotifications::WriteStateText() const {
  for (const auto& c : channels_)
    if (!engine::text::IsValidUtf8(c.id) || !engine::text::IsValidUtf8(c.name) ||
        !engine::text::IsValidUtf8(c.description))
      return false;
  for (const auto& [id, n] : scheduled_)
    if (!engine::text::IsValidUtf8(n.title) || !engine::text::IsValidUtf8(n.text)) return false;
  std::string& out = stateText_;
  out.clear();
  out += "{\n";
  AppendKey(out, "  ", "channels");
  AppendObjectArray(out, channels_, [&out](const Channel& c, const auto& member) {
    member("description");
    AppendString(out, c.description);
    member("id");
    AppendString(out, c.id);
    member("importance");
    AppendNumber(out, static_cast<int>(c.importance));
    member("name");
    AppendString(out, c.name);
  });
  out += ",\n";
  AppendKey(out, "  ", "nextId");
  AppendNumber(out, nextId_);
  out += ",\n";
  // Left out until there is an answer, so that Load can tell "never asked" from a refusal.
  if (permission_) {
    AppendKey(out, "  ", "permission");
    AppendString(out, PermissionStatusName(*permission_));
    out += ",\n";
  }
  AppendKey(out, "  ", "scheduled");
  AppendObjectArray(out, scheduled_, [&out](const auto& entry, const auto& member) {
    const auto& [id, n] = entry;
    member("fireTicks");
    AppendNumber(out, n.fireTimeLocal.Ticks());
    member("id");
    AppendNumber(out, id);
    member("text");
    AppendString(out, n.text);
    member("title");
    AppendString(out, n.title);
  });
  out += "\n}";
  return true;
}

// A failed write is logged and not passed on to the caller. Memory then runs ahead of the store
// until a later change saves, as each save writes the whole state and not just the change.
void LocalNotifications::Save() const {
  // The state is written at every change: its text goes into a buffer kept from save to save instead of
  // through a JSON tree built anew each time.
  if (WriteStateText()) {
    try {
      store_.SaveText(stateText_);
    } catch (const std::exception& e) {
      log_.Error(std::string("cannot save: ") + e.what());
    }
    return;
  }
  // Taken when some text is not valid UTF-8. It must hold the same keys as WriteStateText, since
  // Load reads whichever was written last.
  nlohmann::json state = {
      {"nextId", nextId_}, {"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
  if (permission_) state["permission"] = PermissionStatusName(*permission_);
  for (const auto& c : channels_)
    state["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", static_cast<int>(c.importance)}});
  for (const auto& [id, n] : scheduled_)
    state["scheduled"].push_back(
        {{"id", id}, {"title", n.title}, {"text", n.text}, {"fireTicks", n.fireTimeLocal.Ticks()}});
  try {
    LocalStore(kService).Save(state);
  } catch (const std::exception& e) {
    log_.Error(std::string("cannot save: ") + e.what());
  }
}

void LocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                         const std::string& description, Importance importance) {
  Channel channel{id, name, description, importance};
  // A known id is overwritten where it stands, so registering the same channels at each start
  // neither duplicates nor reorders them.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.id == id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  log_.Info(fmt::format("channel {} registered: {} / {}", id, name, description));
  Save();
}

bool LocalNotifications::HasPermission(const std::string&) const {
  // An empty permission_ compares unequal, so the answer is false before the first request. One
  // answer serves every permission name.
  return permission_ == PermissionStatus::Granted;
}

// The coroutine takes the name by value, because a reference to the caller's string could dangle
// once the coroutine suspends.
engine::Task<PermissionStatus> LocalNotifications::RequestPermissionAsync(const std::string& name) {
  return AnswerPermission(name);
}

engine::Task<PermissionStatus> LocalNotifications::AnswerPermission(std::string name) {
  // Once granted or refused for good, the device answers without asking.
  if (permission_ == PermissionStatus::Granted || permission_ == PermissionStatus::DeniedDontAskAgain) {
    co_await engine::NextFrame();
    co_return *permission_;
  }
  auto alive = alive_;
  co_await engine::Delay(engine::WaitDuration(settings_.answerDelaySeconds), engine::TimeKind::Realtime);
  if (!*alive) co_return settings_.permissionAnswer;
  permission_ = settings_.permissionAnswer;
  log_.Info(fmt::format("permission {}: {}", name, PermissionStatusName(*permission_)));
  Save();
  co_return *permission_;
}

int LocalNotifications::Send(const std::string& title, const std::string& text,
                             engine::DateTime fireTimeLocal, int id) {
  // Only -1 asks for a picked id; other negative ids are used as given. With a fresh state the
  // first pick is 100000 and the next 100001. Explicit ids do not move the counter.
  if (id == -1) id = nextId_++;
  // A rescheduled id keeps its entry, whose texts are assigned in place, and the line is written into a
  // kept buffer: rescheduling the same notification allocates nothing.
  const auto [entry, added] = scheduled_.try_emplace(id);
  ScheduledNotification& scheduled = entry->second;
  scheduled.id = id;
  scheduled.title = title;
  scheduled.text = text;
  // Load rebuilds fire times with the Local kind too, so an entry has the same kind before and
  // after a restart.
  scheduled.fireTimeLocal = fireTimeLocal.WithKind(engine::DateTimeKind::Local);
  logLine_.clear();
  fmt::format_to(std::back_inserter(logLine_), "{} #{} at ", added ? "scheduled" : "rescheduled", id);
  AppendWhen(logLine_, fireTimeLocal);
  fmt::format_to(std::back_inserter(logLine_), " : {} / {}", title, text);
  log_.Info(logLine_);
  Save();
  return id;
}

NotificationStatus LocalNotifications::GetStatus(int id) const {
  return StatusAt(scheduled_, id);
}

void LocalNotifications::Cancel(int id) {
  // An unknown id changes nothing, so it is neither logged nor saved.
  if (!scheduled_.erase(id)) return;
  log_.Info(fmt::format("cancelled #{}", id));
  Save();
}

void LocalNotifications::CancelAll() {
  // nextId_ is kept, so ids picked later do not repeat cancelled ones.
  scheduled_.clear();
  log_.Info("cancelled all");
  Save();
}

// Copies in ascending id order, not by fire time, and includes entries whose time has passed.
std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
  std::vector<ScheduledNotification> out;
  for (const auto& [id, n] : scheduled_) out.push_back(n);
  return out;
}

void FakeLocalNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&,
                                             Importance) {
  calls.push_back("RegisterChannel " + id);
}

engine::Task<PermissionStatus> FakeLocalNotifications::RequestPermissionAsync(const std::string& name) {
  calls.push_back("RequestPermission " + name);
  // Every request overwrites the field, so a refusal also withdraws a permission that was set
  // before. Unlike the real service, no earlier answer is final.
  hasPermission = answer == PermissionStatus::Granted;
  return engine::Task<PermissionStatus>::FromResult(answer);
}

int FakeLocalNotifications::Send(const std::string& title, const std::string& text,
                                 engine::DateTime fireTimeLocal, int id) {
  if (id == -1) id = nextId++;
  scheduled[id] = ScheduledNotification{id, title, text, fireTimeLocal};
  calls.push_back(fmt::format("Send {} {}", id, title));
  return id;
}

NotificationStatus FakeLocalNotifications::GetStatus(int id) const {
  return StatusAt(scheduled, id);
}

void FakeLocalNotifications::Cancel(int id) {
  scheduled.erase(id);
  // Recorded even when the id was not scheduled, so a test sees each call.
  calls.push_back(fmt::format("Cancel {}", id));
}

void FakeLocalNotifications::CancelAll() {
  scheduled.clear();
  calls.push_back("CancelAll");
}

}  // namespace sdk::notifications
