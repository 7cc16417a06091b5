/*
 * Keeps named text values in three layers: defaults, fetched and active. A fetch reads a folder on
 * a worker or a URL over HTTP and replaces only the fetched layer; activation copies that layer
 * over the active one, and lookups try active first, then defaults. The fetched and active layers
 * are saved together with their flag and time, and loaded again by the constructor, while defaults
 * must be set anew in each run. One mutex guards the layers and is not held while a source is
 * awaited. The test double at the end keeps its values in memory and answers each step from a
 * script.
 */
#include "sdk/cloud/RemoteConfig.h"

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Worker.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Http.h"

namespace sdk::cloud {

namespace {

// Texts stay texts; anything else is kept in its JSON spelling.
std::string AsText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Every member of an object; anything else gives no values.
RemoteValues FromJson(const nlohmann::json& j) {
  RemoteValues values;
  if (j.is_object())
    for (const auto& [key, value] : j.items()) values[key] = AsText(value);
  return values;
}

// `where` is the file path or the URL, so the error names the source that gave the bad text. An
// empty object `{}` is accepted and gives no values.
RemoteValues ParseValues(const std::string& text, const std::string& where) {
  const auto j = engine::json::detail::ParseWithinDepthOrDiscarded<nlohmann::json>(text);
  if (j.is_discarded()) throw RemoteConfigException(where + " is not JSON");
  if (!j.is_object()) throw RemoteConfigException(where + " is not a JSON object");
  return FromJson(j);
}

// Not a coroutine: GCC 12 mishandles lambdas with captures inside co_await expressions.
engine::Task<RemoteValues> ReadFolderOnWorker(std::string folder) {
  return engine::RunOnWorker([folder = std::move(folder)] {
    try {
      return LocalRemoteConfig::ReadFolder(folder);
    } catch (const RemoteConfigException&) {
      // The config's own errors keep their text. Other exceptions, such as a file that cannot be
      // read, are turned into the same type below, so a caller awaiting the fetch handles one
      // kind.
      throw;
    } catch (const std::exception& e) {
      throw RemoteConfigException(e.what());
    }
  });
}

nlohmann::json ToJson(const RemoteValues& values) {
  // Starts as an object, because an empty map must be saved as `{}` and not as null: the
  // constructor takes null to mean that nothing was ever fetched.
  auto j = nlohmann::json::object();
  for (const auto& [key, value] : values) j[key] = value;
  return j;
}

}  // namespace

// --- LocalRemoteConfig ---

LocalRemoteConfig::LocalRemoteConfig(std::shared_ptr<const SdkSettings> settings,
                                     std::shared_ptr<http::IHttpClient> http)
    : http_(std::move(http)) {
  if (!settings) settings = SdkSettings::Current();
  folder_ = settings->GetString("cloud.remoteConfig.folder", "");
  url_ = settings->GetString("cloud.remoteConfig.url", "");
  offline_ = settings->GetBool("http.offline", false);
  fetchTimeoutSeconds_ =
      settings->GetDouble("cloud.remoteConfig.timeoutSeconds", kDefaultFetchTimeoutSeconds);
  maxFetchBytes_ = settings->GetInt("cloud.remoteConfig.maxBytes", kDefaultMaxFetchBytes);
  // With an app data path of "/data/app", the setting "config" becomes "/data/app/config";
  // "/srv/config" stays as it is.
  if (!folder_.empty() && !folder_.starts_with('/'))
    folder_ = engine::Application::AppDataPath() + "/" + folder_;
  knobs_.SetSettings(LocalKnobs::FromSettings(*settings, "cloud.remoteConfig"));
  if (folder_.empty() && url_.empty())
    log_.Warning(
        "cloud.remoteConfig.folder and cloud.remoteConfig.url are not configured: fetches fail as offline");

  if (const auto state = store_.Load(); state && state->is_object()) {
    active_ = FromJson(state->value("active", nlohmann::json::object()));
    // Persist writes null here before the first fetch. `fetched_` then stays empty, so FetchAsync
    // ignores the cache time and ActivateAsync answers false.
    if (state->contains("fetched") && (*state)["fetched"].is_object())
      fetched_ = FromJson((*state)["fetched"]);
    fetchedActivated_ = state->value("fetchedActivated", false);
    fetchedAtMs_ = state->value("fetchedAtMs", std::int64_t{0});
  }
}

RemoteValues LocalRemoteConfig::ReadFolder(const std::string& folder) {
  if (!engine::fs::DirectoryExists(folder)) throw RemoteConfigException("no remote config folder " + folder);
  const auto valuesFile = folder + "/values.json";
  // A values.json decides alone: when it exists, the other files of the folder are not read.
  if (engine::fs::FileExists(valuesFile)) return ParseValues(engine::fs::ReadAllText(valuesFile), valuesFile);
  RemoteValues values;
  for (const auto& file : engine::fs::GetFiles(folder)) {
    // For folder "/d/rc" the file "/d/rc/color.txt" gives "color.txt" and then the key "color".
    // Only the last extension goes, so "a.b.json" is the key "a.b". If "color.json" lies beside
    // "color.txt", both give the same key and the one listed later wins.
    auto key = file.substr(folder.size() + 1);
    if (key.ends_with(".tmp")) continue;
    if (key.ends_with(".json") || key.ends_with(".txt")) key = key.substr(0, key.rfind('.'));
    values[key] = engine::fs::ReadAllText(file);
  }
  return values;
}

// Reads the layers without locking, so the caller must hold `mutex_`, as FetchAsync and
// ActivateAsync do. A failed write is only logged: the values in memory stay in use for this run.
void LocalRemoteConfig::Persist() const {
  nlohmann::json state = {
      {"active", ToJson(active_)}, {"fetchedActivated", fetchedActivated_}, {"fetchedAtMs", fetchedAtMs_}};
  state["fetched"] = fetched_ ? ToJson(*fetched_) : nlohmann::json();
  try {
    store_.Save(state);
  } catch (const std::exception& e) {
    log_.Warning(std::string("remote_config.json could not be written: ") + e.what());
  }
}

engine::Task<> LocalRemoteConfig::SetDefaultsAsync(RemoteValues defaults) {
  {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
  }
  return engine::CompletedTask();
}

engine::Task<RemoteValues> LocalRemoteConfig::FetchFromSource() {
  if (!folder_.empty()) {
    co_await knobs_.Latency();
    // The simulated delay and failure apply to the folder source; a URL fetch goes straight to the
    // HTTP client.
    if (knobs_.ShouldFail()) throw RemoteConfigException("simulated failure");
    co_return co_await ReadFolderOnWorker(folder_);
  }
  // A server that never answers must not hold the boot: the fetch fails and the caches and baked tables
  // answer.
  const auto response =
      co_await http_->Send(http::Request::Get(url_).Timeout(fetchTimeoutSeconds_).MaxBody(maxFetchBytes_));
  if (!response.IsSuccess())
    throw RemoteConfigException(response.error.empty() ? "request failed" : response.error);
  co_return ParseValues(response.body, url_);
}

bool LocalRemoteConfig::CanReachSource() const {
  // A folder needs no HTTP client, so the client's reachability counts only when the folder is
  // empty. The offline setting blocks both kinds of source.
  const bool noSource = folder_.empty() && (url_.empty() || !http_);
  const bool unreachable = offline_ || (folder_.empty() && http_ && !http_->IsReachable());
  return !noSource && !unreachable;
}

engine::Task<> LocalRemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
  // Fails before any wait, so that the caller's pass ends at once and falls back to its caches.
  if (!CanReachSource()) {
    log_.Info("fetch failed: offline");
    throw RemoteConfigException("offline");
  }
  {
    // The lock ends with this block, before the source is awaited. Two overlapping fetches may
    // therefore both ask the source, and the one that finishes last sets the values.
    std::lock_guard lock(mutex_);
    const auto now = engine::Clock::UnixMilliseconds();
    // With an expiration of one hour (3,600,000 ms), a fetch made 600,000 ms ago is still fresh
    // and the call ends without asking. An age equal to the expiration asks again. The time is
    // saved, so the window also spans restarts.
    if (fetched_ && cacheExpiration.Ticks() > 0 &&
        now - fetchedAtMs_ < cacheExpiration.Ticks() / engine::TicksPerMillisecond)
      co_return;
  }
  auto values = co_await FetchFromSource();
  std::lock_guard lock(mutex_);
  // Reached only when the source answered: a failed fetch leaves the earlier values, their flag
  // and their time untouched. Clearing the flag lets the next ActivateAsync answer true, even if
  // the new values equal the active ones.
  fetched_ = std::move(values);
  fetchedActivated_ = false;
  fetchedAtMs_ = engine::Clock::UnixMilliseconds();
  Persist();
  log_.Info("fetched " + std::to_string(fetched_->size()) + " values");
}

engine::Task<bool> LocalRemoteConfig::ActivateAsync() {
  std::lock_guard lock(mutex_);
  if (!fetched_ || fetchedActivated_) return engine::Task<bool>::FromResult(false);
  // A copy and not a move: `fetched_` is still needed for the cache check in FetchAsync and for
  // Persist.
  active_ = *fetched_;
  fetchedActivated_ = true;
  Persist();
  return engine::Task<bool>::FromResult(true);
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // A key that is active with an empty text returns that empty text; the default is used only when
  // the key is missing.
  if (const auto it = active_.find(key); it != active_.end()) return it->second;
  if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

// --- FakeRemoteConfig ---

engine::Task<> FakeRemoteConfig::SetDefaultsAsync(RemoteValues defaults) {
  // Built before `defaults` is moved from below, so the recorder gets the full values.
  nlohmann::json args = ToJson(defaults);
  recorder.Record("SetDefaultsAsync", {{"defaults", args}});
  std::lock_guard lock(mutex_);
  // Stored before the scripted answer plays, so Defaults() shows them even when the script makes
  // the call fail.
  defaults_ = std::move(defaults);
  return Play(setDefaults_);
}

engine::Task<> FakeRemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
  recorder.Record("FetchAsync",
                  {{"cacheExpirationMs", cacheExpiration.Ticks() / engine::TicksPerMillisecond}});
  std::lock_guard lock(mutex_);
  return Play(fetch_);
}

// Leaves the values alone: a test that wants new active values after this step sets them with
// SetValue.
engine::Task<bool> FakeRemoteConfig::ActivateAsync() {
  recorder.Record("ActivateAsync");
  recorder.Bump("activations");
  std::lock_guard lock(mutex_);
  return Play(activate_);
}

std::string FakeRemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (const auto it = values_.find(key); it != values_.end()) return it->second;
  if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

void FakeRemoteConfig::ScriptSetDefaults(Scripted<> answer) {
  std::lock_guard lock(mutex_);
  setDefaults_ = std::move(answer);
}

void FakeRemoteConfig::ScriptFetch(Scripted<> answer) {
  std::lock_guard lock(mutex_);
  fetch_ = std::move(answer);
}

void FakeRemoteConfig::ScriptActivate(Scripted<bool> answer) {
  std::lock_guard lock(mutex_);
  activate_ = std::move(answer);
}

void FakeRemoteConfig::SetValue(std::string key, std::string value) {
  std::lock_guard lock(mutex_);
  values_[std::move(key)] = std::move(value);
}

RemoteValues FakeRemoteConfig::Defaults() const {
  std::lock_guard lock(mutex_);
  return defaults_;
}

}  // namespace sdk::cloud
