#include "startup/foundation/StartupBlackBox.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/fs/File.h"
#include "engine/fs/FileWriter.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

namespace {

// The launch's journal, open for appending. Each line is "<attempt> <index in the session> <crumb JSON>".
class JournalFile {
 public:
  JournalFile() = default;
  JournalFile(JournalFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  JournalFile& operator=(JournalFile&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~JournalFile() { Close(); }

  // `truncate`: the lines there were folded into the file already.
  bool Open(const std::string& path, bool truncate) {
    Close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0644);
    return fd_ >= 0;
  }
  bool IsOpen() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // One write call for the whole line, so that a crash after it leaves the line whole; the rest of a short
  // write (a full disk) follows in more calls, and a torn line is skipped when read.
  bool Append(std::string_view line) {
    while (!line.empty()) {
      const ssize_t wrote = ::write(fd_, line.data(), line.size());
      if (wrote < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      line.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
  }

 private:
  int fd_ = -1;
};

struct BlackBoxState {
  StartupBlackBox::Store store;
  // Index of this launch's session in store.sessions; -1 once a replay emptied the list.
  int current = -1;
  bool started = false;
  bool valveOpen = false;
  std::shared_ptr<IAnalyticsEventDispatcher> dispatcher;
  // The file's text in pieces, so that a crumb costs the serialising of itself only: everything before
  // this launch's crumbs, and those crumbs, comma-separated. Rebuilt after any other change to the store.
  std::string textBeforeCrumbs;
  std::string crumbsText;
  std::size_t crumbsInText = 0;
  bool textKept = false;
  // Writes the trail off the main thread; made by the launch's first write. Going with the state (a new
  // launch, the end of the process), it finishes the write it holds first.
  std::unique_ptr<engine::fs::FileWriter> writer;
  // The file's path, taken at the launch's first write.
  std::string path;
  // Open from the launch's start until the valve opens; a failed append logs once.
  JournalFile journal;
  bool journalFailureLogged = false;
};

BlackBoxState& Box() {
  static BlackBoxState state;
  return state;
}

StartupBlackBox::Session* Current() {
  auto& s = Box();
  if (s.current < 0 || s.current >= static_cast<int>(s.store.sessions.size())) return nullptr;
  return &s.store.sessions[static_cast<std::size_t>(s.current)];
}

struct Stamp {
  std::int64_t unixMs;
  std::int64_t sinceStartMs;
};

Stamp Now() {
  const float sinceStart = engine::Time::realtimeSinceStartup();
  return {engine::Clock::UnixMilliseconds(), static_cast<std::int64_t>(sinceStart * 1000.0f)};
}

// The file's settings: members written in record order; a null member keeps its default.
engine::serialization::JsonSettings FileSettings() {
  auto settings = engine::serialization::JsonSettings::Plain();
  settings.nulls = engine::serialization::NullHandling::KeepDefault;
  return settings;
}

// What the serializer writes for the store, from the kept pieces when this launch's session is the last
// one: the store and that session are serialised with their lists empty, and the lists' items go in
// before the closing brackets.
std::string StoreText() {
  auto& s = Box();
  const auto serialize = [](const auto& value) { return engine::serialization::Serialize(value, FileSettings()); };
  const StartupBlackBox::Session* current = Current();
  if (!current || s.current + 1 != static_cast<int>(s.store.sessions.size())) {
    s.textKept = false;
    return serialize(s.store);
  }
  if (!s.textKept) {
    constexpr std::string_view kEmptyListEnd = "[]}";
    std::string head = serialize(StartupBlackBox::Store{s.store.deadStreak, {}});
    std::string session = serialize(StartupBlackBox::Session{current->attempt, {}});
    if (!head.ends_with(kEmptyListEnd) || !session.ends_with(kEmptyListEnd)) return serialize(s.store);
    head.resize(head.size() - 2);
    for (std::size_t i = 0; i + 1 < s.store.sessions.size(); ++i) {
      head += serialize(s.store.sessions[i]);
      head += ',';
    }
    session.resize(session.size() - 2);
    s.textBeforeCrumbs = head + session;
    s.crumbsText.clear();
    s.crumbsInText = 0;
    s.textKept = true;
  }
  for (; s.crumbsInText < current->crumbs.size(); ++s.crumbsInText) {
    if (s.crumbsInText > 0) s.crumbsText += ',';
    s.crumbsText += serialize(current->crumbs[s.crumbsInText]);
  }
  std::string text;
  text.reserve(s.textBeforeCrumbs.size() + s.crumbsText.size() + 4);
  text += s.textBeforeCrumbs;
  text += s.crumbsText;
  text += "]}]}";
  return text;
}

std::vector<AnalyticsParameter> Parameters(const StartupBlackBox::Breadcrumb& crumb,
                                           const std::int32_t* attempt) {
  std::vector<AnalyticsParameter> parameters;
  parameters.push_back({StartupBlackBox::StageKey, crumb.stage});
  parameters.push_back({StartupBlackBox::UnixMsKey, crumb.unixMs});
  parameters.push_back({StartupBlackBox::SinceStartMsKey, crumb.sinceStartMs});
  if (!crumb.detail.empty()) parameters.push_back({StartupBlackBox::DetailKey, crumb.detail});
  if (attempt) parameters.push_back({StartupBlackBox::AttemptKey, *attempt});
  return parameters;
}

}  // namespace

bool StartupBlackBox::ValveOpen() {
  return Box().valveOpen;
}

std::string StartupBlackBox::FilePath() {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / FileName).string();
}

std::string StartupBlackBox::JournalPath() {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / JournalFileName).string();
}

std::string StartupBlackBox::Truncate(std::string_view value) {
  std::size_t bytes = 0;
  int characters = 0;
  while (bytes < value.size()) {
    if (characters == MaxDetailLength) return std::string(value.substr(0, bytes));
    const auto lead = static_cast<unsigned char>(value[bytes]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    bytes = std::min(value.size(), bytes + length);
    ++characters;
  }
  return std::string(value);
}

void StartupBlackBox::Record(std::string_view stage, std::string_view detail) {
  try {
    const Stamp now = Now();
    const std::string cut = Truncate(detail);
    // At debug level: a boot leaves dozens of crumbs, which the trail keeps; the log shows them on demand.
    engine::Log::Debug(fmt::format("{} {}{}{} t_ms={} {}", LogTag, stage, cut.empty() ? "" : " ", cut,
                                   now.sinceStartMs, Box().valveOpen ? "live" : "buffered"));
    if (Box().valveOpen) {
      SendLive(stage, now.unixMs, now.sinceStartMs, cut);
      return;
    }
    EnsureStarted();
    Session* session = Current();
    if (!session || static_cast<int>(session->crumbs.size()) >= MaxCrumbsPerSession) return;
    AddCrumb({std::string(stage), now.unixMs, now.sinceStartMs, cut});
    Persist();
  } catch (const std::exception& e) {
    try {
      engine::Log::Error(fmt::format("{} Record('{}') failed: {}", LogTag, stage, e.what()));
    } catch (...) {
    }
  } catch (...) {
  }
}

void StartupBlackBox::SendLive(std::string_view stage, std::int64_t unixMs, std::int64_t sinceStartMs,
                               const std::string& detail) {
  auto dispatcher = Box().dispatcher;
  if (!dispatcher) return;
  dispatcher->LogEvent(LiveEventName,
                       Parameters({std::string(stage), unixMs, sinceStartMs, detail}, nullptr));
}

void StartupBlackBox::EnsureStarted() {
  auto& s = Box();
  if (s.started) return;
  s.started = true;
  s.store = Load();
  std::erase_if(s.store.sessions, [](const Session& session) { return session.crumbs.empty(); });
  s.store.deadStreak += 1;
  s.store.sessions.push_back(Session{s.store.deadStreak, {}});
  // The oldest go in one step: a file with many sessions must not cost a shift per session.
  if (const auto extra = static_cast<std::ptrdiff_t>(s.store.sessions.size()) - MaxStoredSessions; extra > 0)
    s.store.sessions.erase(s.store.sessions.begin(), s.store.sessions.begin() + extra);
  s.current = static_cast<int>(s.store.sessions.size()) - 1;
  s.textKept = false;
  StoreNowAndBeginJournal();
}

void StartupBlackBox::StoreNowAndBeginJournal() {
  auto& s = Box();
  bool stored = false;
  try {
    engine::fs::ReplaceAtomically(FilePath(), StoreText(), engine::fs::TemporaryName::Fixed,
                                  engine::fs::Durability::Process);
    stored = true;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{} Persist failed: {}", LogTag, e.what()));
    Persist();
  }
  // The journal's lines are in the file now; when the file could not be written they stay for the next
  // launch, and this launch's lines follow them.
  if (!s.journal.Open(JournalPath(), stored)) {
    s.journalFailureLogged = true;
    engine::Log::Error(fmt::format("{} the journal cannot be opened: {}", LogTag, std::strerror(errno)));
  }
}

void StartupBlackBox::AddCrumb(Breadcrumb crumb) {
  auto& s = Box();
  Session* session = Current();
  if (!session) return;
  session->crumbs.push_back(std::move(crumb));
  if (!s.journal.IsOpen()) return;
  const Breadcrumb& added = session->crumbs.back();
  std::string line = fmt::format("{} {} ", session->attempt, session->crumbs.size() - 1);
  line += engine::serialization::Serialize(added, FileSettings());
  line += '\n';
  if (!s.journal.Append(line) && !s.journalFailureLogged) {
    s.journalFailureLogged = true;
    engine::Log::Error(fmt::format("{} a crumb could not be journaled: {}", LogTag, std::strerror(errno)));
  }
}

void StartupBlackBox::Flush(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, bool sendToAnalytics) {
  try {
    auto& s = Box();
    if (s.valveOpen || !sendToAnalytics) return;
    if (!dispatcher) {
      engine::Log::Error(
          fmt::format("{} Flush got a null dispatcher \u2014 keeping the file, valve stays shut", LogTag));
      BufferInternalError("flush_no_dispatcher");
      return;
    }
    s.dispatcher = std::move(dispatcher);
    s.valveOpen = true;
    engine::Log::Info(fmt::format("{} valve open \u2014 replaying buffered trail to analytics", LogTag));

    std::string failure;
    try {
      EnsureStarted();
      for (std::size_t i = 0; i < s.store.sessions.size(); ++i) {
        const bool isCurrent = static_cast<int>(i) == s.current;
        const char* eventName = isCurrent ? LiveEventName : RipEventName;
        // Sort a copy: crumbs recorded while sending (a failing provider's log) must not move under the loop.
        std::vector<Breadcrumb> crumbs = s.store.sessions[i].crumbs;
        const std::int32_t attempt = s.store.sessions[i].attempt;
        std::stable_sort(crumbs.begin(), crumbs.end(), [](const Breadcrumb& a, const Breadcrumb& b) {
          return a.sinceStartMs < b.sinceStartMs;
        });
        for (const auto& crumb : crumbs) {
          try {
            s.dispatcher->LogEvent(eventName, Parameters(crumb, isCurrent ? nullptr : &attempt));
          } catch (const std::exception& e) {
            engine::Log::Error(
                fmt::format("{} replay send failed for '{}': {}", LogTag, crumb.stage, e.what()));
            failure = "flush_send_failed";
          }
        }
      }
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("{} Flush failed: {}", LogTag, e.what()));
      failure = "flush_exception";
    }

    if (!failure.empty()) {
      engine::Log::Error(
          fmt::format("{} {} \u2014 keeping the file to retry on the next launch", LogTag, failure));
      BufferInternalError(failure);
      return;
    }
    s.store.sessions.clear();
    s.current = -1;
    s.textKept = false;
    DeleteFile();
    // Nothing is stored from now on.
    s.writer.reset();
  } catch (...) {
  }
}

void StartupBlackBox::BufferInternalError(const std::string& detail) {
  try {
    EnsureStarted();
    const Stamp now = Now();
    AddCrumb({"blackbox_" + detail, now.unixMs, now.sinceStartMs, ""});
    Persist();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{} could not buffer internal error '{}': {}", LogTag, detail, e.what()));
  }
}

namespace {

// Adds the journal's crumbs that the file lacks to their session. Only a session the file holds takes
// crumbs: its launch wrote it there before its first line, so lines of any other session are stale (the
// file was deleted or replaced since).
void FoldJournal(StartupBlackBox::Store& store) {
  const std::string path = StartupBlackBox::JournalPath();
  if (store.sessions.empty() || !engine::fs::FileExists(path)) return;
  const std::string text = engine::fs::ReadAllText(path);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) break;  // torn by a crash mid-line
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);

    std::int32_t attempt = 0;
    std::size_t index = 0;
    const char* cursor = line.data();
    const char* last = line.data() + line.size();
    auto parsed = std::from_chars(cursor, last, attempt);
    if (parsed.ec != std::errc() || parsed.ptr == last || *parsed.ptr != ' ') continue;
    parsed = std::from_chars(parsed.ptr + 1, last, index);
    if (parsed.ec != std::errc() || parsed.ptr == last || *parsed.ptr != ' ') continue;
    const auto session = std::find_if(store.sessions.rbegin(), store.sessions.rend(),
                                      [attempt](const auto& candidate) { return candidate.attempt == attempt; });
    if (session == store.sessions.rend() || index < session->crumbs.size() ||
        static_cast<int>(session->crumbs.size()) >= StartupBlackBox::MaxCrumbsPerSession)
      continue;
    const auto crumb = engine::json::TryParse(std::string_view(parsed.ptr + 1, last));
    if (!crumb || !crumb->is_object()) continue;
    session->crumbs.push_back(engine::serialization::FromJson<StartupBlackBox::Breadcrumb>(*crumb, FileSettings()));
  }
}

}  // namespace

StartupBlackBox::Store StartupBlackBox::Load() {
  try {
    const std::string path = FilePath();
    if (!engine::fs::FileExists(path)) return {};
    const auto root = engine::json::TryParse(engine::fs::ReadAllText(path));
    if (!root || !root->is_object()) return {};
    Store store = engine::serialization::FromJson<Store>(*root, FileSettings());
    FoldJournal(store);
    return store;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{} Load failed: {}", LogTag, e.what()));
    return {};
  }
}

namespace {

std::string FailureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const engine::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void StartupBlackBox::Persist() {
  try {
    auto& s = Box();
    if (!s.writer) {
      s.writer = std::make_unique<engine::fs::FileWriter>();
      s.path = FilePath();
    }
    // The writer replaces the file through a temporary file, so a launch that dies mid-write still leaves
    // a readable trail. Only the newest trail matters: crumbs that come while a write waits join it. The
    // trail outlives a crash of the process, not of the device, so it is left to the page cache (no flush).
    s.writer->ReplaceLatest(
        s.path, StoreText(),
        [](std::exception_ptr failure) {
          if (failure) engine::Log::Error(fmt::format("{} Persist failed: {}", LogTag, FailureText(failure)));
        },
        engine::fs::Durability::Process);
  } catch (const engine::Exception& e) {
    engine::Log::Error(fmt::format("{} Persist failed: {}", LogTag, e.Message()));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{} Persist failed: {}", LogTag, e.what()));
  }
}

void StartupBlackBox::WaitUntilStored() {
  try {
    if (auto& writer = Box().writer) writer->Flush();
  } catch (...) {
  }
}

void StartupBlackBox::DeleteFile() {
  try {
    // After the write on its way, which would bring the file back.
    WaitUntilStored();
    std::filesystem::remove(FilePath());
    // The journal goes after the file: alone, its lines name no stored session and are never read.
    Box().journal.Close();
    std::filesystem::remove(JournalPath());
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{} DeleteFile failed: {}", LogTag, e.what()));
  }
}

void StartupBlackBox::Testing::Reset() {
  Box() = BlackBoxState{};
}
