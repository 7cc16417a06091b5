/*
 * Keeps typed key-value preferences in one process-wide map and mirrors them to a JSON file with
 * one section per type. Reads and writes by key go through Loaded, which fills the map from disk
 * on first use and returns with the mutex held, so the caller's work runs under that lock. Changes
 * only set a dirty flag; the file is written by Save, or by the pause and quit handlers that the
 * first load subscribes. Helpers named Locked expect the mutex to be held already, and messages
 * are logged after it is released.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonLibrary.h"

namespace engine {

namespace {

namespace stdfs = std::filesystem;
using Value = std::variant<std::int32_t, float, std::string>;

// The mutex guards all the other fields. `subscribed` is not reset when the preferences are
// forgotten, so the handlers are added once per process.
struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool subscribed = false;
  std::string folder;
  std::map<std::string, Value, std::less<>> values;
  bool dirty = false;
};

Store& S() {
  static Store store;
  return store;
}

std::string PathIn(const std::string& folder) {
  return (stdfs::path(folder) / Prefs::kFileName).generic_string();
}

// JSON has no NaN or infinities; they are kept as text in the float section.
nlohmann::json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

// Takes any JSON number, so a hand-written 1 reads as 1.0. Text other than the three names
// FloatToJson writes gives nothing, and Parse then drops the key.
std::optional<float> FloatFromJson(const nlohmann::json& j) {
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

// Throws when the root or a section is not an object, which makes LoadLocked set the file aside. A
// missing section counts as empty, and a single entry of the wrong type is skipped without losing
// the rest. As emplace keeps the first value, a key present in several sections is taken as an int
// before a float, and as a float before a string.
std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
  const auto root = json::detail::ParseWithinDepth<nlohmann::json>(text);
  if (!root.is_object()) throw std::runtime_error("the top level is not an object");
  std::map<std::string, Value, std::less<>> values;
  const auto section = [&](const char* name) -> const nlohmann::json* {
    const auto it = root.find(name);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
    return &*it;
  };
  if (const auto* ints = section("int")) {
    for (const auto& [key, v] : ints->items()) {
      if (!v.is_number_integer()) continue;
      const auto n = v.get<std::int64_t>();
      // The number is read as 64 bits so that its range can be tested before narrowing: 3000000000
      // exceeds 2147483647 and is skipped, not wrapped.
      if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        continue;
      values.emplace(key, static_cast<std::int32_t>(n));
    }
  }
  if (const auto* floats = section("float")) {
    for (const auto& [key, v] : floats->items())
      if (const auto f = FloatFromJson(v)) values.emplace(key, *f);
  }
  if (const auto* strings = section("string")) {
    for (const auto& [key, v] : strings->items())
      if (v.is_string()) values.emplace(key, v.get<std::string>());
  }
  return values;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
  nlohmann::json root = {{"int", nlohmann::json::object()},
                         {"float", nlohmann::json::object()},
                         {"string", nlohmann::json::object()}};
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
      root["int"][key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      root["float"][key] = FloatToJson(*f);
    else
      root["string"][key] = std::get<std::string>(value);
  }
  // The replace handler swaps invalid UTF-8 in a string for U+FFFD; with the default handler dump
  // would throw and nothing would be saved.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A failed write leaves `dirty` set, so the next pause or quit tries again.
bool SaveLocked(Store& s, std::string& error) {
  if (!WriteFileAtomically(PathIn(s.folder), Serialize(s.values), &error)) return false;
  s.dirty = false;
  return true;
}

void SaveIfDirty() {
  auto& s = S();
  std::string error;
  {
    std::lock_guard lock(s.mutex);
    // Only a failed write gets past this line: nothing loaded, nothing changed and a successful
    // save all return here.
    if (!s.loaded || !s.dirty || SaveLocked(s, error)) return;
  }
  Log::Error("[Prefs] Save failed: " + error);
}

// Returns the warning to log, if any; the caller logs it outside the lock.
std::string LoadLocked(Store& s, const std::string& folder) {
  s.folder = folder;
  s.values.clear();
  s.dirty = false;
  s.loaded = true;
  // Repeated loads must not add the handlers again. They look up the store when they fire, so they
  // save to whichever folder is loaded by then.
  if (!s.subscribed) {
    s.subscribed = true;
    Application::Paused.Subscribe([](bool paused) {
      if (paused) SaveIfDirty();
    });
    Application::Quitting.Subscribe([] { SaveIfDirty(); });
  }

  const auto path = PathIn(folder);
  std::error_code ec;
  // Having no file is the normal first start: empty preferences and no warning.
  if (!stdfs::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    // Assigned only once Parse has returned, so a throw leaves the values empty, never half
    // filled.
    s.values = Parse(text.str());
    return {};
  } catch (const std::exception& e) {
    stdfs::rename(path, path + ".bad", ec);
    return "[Prefs] " + path + " is unreadable and was set aside as " + Prefs::kFileName +
           ".bad: " + e.what();
  }
}

// Loads from the data folder on first use.
Store& Loaded(std::unique_lock<std::mutex>& lock) {
  auto& s = S();
  lock = std::unique_lock(s.mutex);
  if (!s.loaded) {
    // The data folder is asked for without holding the mutex, so `loaded` is tested again after
    // relocking: another thread may have loaded in between.
    lock.unlock();
    const auto folder = Application::PersistentDataPath();
    lock.lock();
    if (!s.loaded) {
      const auto warning = LoadLocked(s, folder);
      if (!warning.empty()) {
        lock.unlock();
        Log::Warning(warning);
        lock.lock();
      }
    }
  }
  return s;
}

template <typename T, typename D>
T GetAs(std::string_view key, D&& defaultValue) {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  const auto it = s.values.find(key);
  if (it != s.values.end())
    if (const auto* v = std::get_if<T>(&it->second)) return *v;
  return T(std::forward<D>(defaultValue));
}

// Marks the store dirty even when the new value equals the old one.
void SetValue(std::string_view key, Value value) {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  const auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  s.dirty = true;
}

}  // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetAs<std::int32_t>(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return GetAs<float>(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
  SetValue(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
  SetValue(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  SetValue(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  const auto it = s.values.find(key);
  // Removing nothing leaves `dirty` alone, so it causes no write at the next pause.
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Prefs::DeleteAll() {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool Prefs::Save() {
  std::string error;
  {
    std::unique_lock<std::mutex> lock;
    auto& s = Loaded(lock);
    // Unlike SaveIfDirty this writes even when nothing changed. Loading first matters, as saving a
    // store not yet loaded would replace the file with empty sections.
    if (SaveLocked(s, error)) return true;
  }
  Log::Error("[Prefs] Save failed: " + error);
  return false;
}

// Does not trigger a load: a store that is not loaded has no changes to lose.
bool Prefs::HasUnsavedChanges() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.loaded && s.dirty;
}

void Prefs::Load(const std::string& folder) {
  auto& s = S();
  std::string warning;
  {
    std::lock_guard lock(s.mutex);
    if (folder.empty()) {
      s.loaded = false;
      s.values.clear();
      s.dirty = false;
      return;
    }
    warning = LoadLocked(s, folder);
  }
  if (!warning.empty()) Log::Warning(warning);
}

std::string Prefs::FilePath() {
  std::unique_lock<std::mutex> lock;
  auto& s = Loaded(lock);
  return PathIn(s.folder);
}

}  // namespace engine
