/*
 * Downloads the tables of a settings object from file storage and serves them from memory, raw or
 * parsed. FetchRemoteConfigs stores the settings and badge, takes a new generation number and
 * launches FetchWebConfigs, which makes one DownloadWebConfig per table, awaits them all and ends
 * in Report, where OnFetchDone is raised. GetData and GetRawConfig then read what the downloads
 * left, with override text ahead of a downloaded body. All state sits in a Core shared by the
 * object and its running coroutines, so a download may end after the object is destroyed.
 */
#include "config/WebGLRemoteConfigs.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigAsset.h"
#include "config/ConfigDataType.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Task.h"
#include "engine/text/Uri.h"
#include "sdk/http/Http.h"

struct WebGLRemoteConfigs::Core {
  std::shared_ptr<sdk::http::IHttpClient> http;
  std::string storageBaseUrl;
  engine::Event<> onFetchStarted;
  engine::Event<bool, std::int32_t> onFetchDone;
  engine::Event<> onBakedFallbackUsed;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> onStorageConfigFilesProgress;
  std::shared_ptr<RemoteConfigsSettings> remoteConfigsSetting;
  std::string badge;
  std::int64_t fetchStartTimeMs = 0;
  // Counts the fetches, so that downloads of a fetch that a newer one replaced keep nothing.
  std::uint64_t generation = 0;
  std::map<ERemoteConfigs, std::string> configs;
  // The row type is part of the key because one table can be read as several types, each with its
  // own parsed object. Callers share ownership of what they were given, so clearing this map does
  // not invalidate it.
  std::map<std::pair<ERemoteConfigs, std::type_index>, std::shared_ptr<const void>> deserializedCache;
  std::string lastFetchFailure;

  // The difference of two Unix times, which turns negative if the clock is set back meanwhile. The
  // clamp keeps the narrowing cast in range: 3,000,000,000 ms is reported as 2,147,483,647.
  std::int32_t ElapsedMs() const {
    const std::int64_t elapsed = engine::Clock::UnixMilliseconds() - fetchStartTimeMs;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(elapsed, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }

  // The override text when the settings give one, with its log line; none otherwise.
  std::optional<std::string> OverrideText(ERemoteConfigs config) const {
    // Null until the first fetch hands the settings over, so no override applies before that.
    if (!remoteConfigsSetting) return std::nullopt;
    const auto asset = remoteConfigsSetting->GetOverrideConfig(config);
    if (!asset) return std::nullopt;
    engine::Log::Info("Use override config for: " + engine::Enum::ToString(config));
    return asset->Text();
  }

  // Ends a fetch for its listeners. A handler's std::exception is logged and stopped here, because
  // the usual caller is a detached coroutine with nobody awaiting it.
  void Report(bool result) {
    engine::Log::Info(std::string("WebGLRemoteConfigs: Fetch configs done. Result: ") + (result ? "True" : "False"));
    try {
      onFetchDone.RaiseAll(result, ElapsedMs());
    } catch (const std::exception& e) {
      engine::Log::Error("[WebGLRemoteConfigs]: An OnFetchDone handler failed: " + engine::ExceptionFullText(e));
    }
  }
};

namespace {

using WebCore = WebGLRemoteConfigs::Core;

// One table: waits for a slot, downloads, keeps the body. Answers the failure's message, or none.
engine::Task<std::optional<std::string>> DownloadWebConfig(std::shared_ptr<WebCore> self, std::uint64_t generation,
                                                           ERemoteConfigs config,
                                                           std::shared_ptr<engine::AsyncSemaphore> gate) {
  const std::string name = engine::Enum::ToString(config);
  // Built before the wait for a slot: a newer fetch can replace the badge in the shared Core while
  // this coroutine is suspended.
  const std::string url = WebGLRemoteConfigs::BuildConfigUrl(self->storageBaseUrl, self->badge, name);
  engine::Task<> slot = gate->WaitAsync();
  co_await slot;
  std::optional<std::string> failure;
  try {
    engine::Task<sdk::http::Response> send = self->http->Send(sdk::http::Request::Get(url));
    const sdk::http::Response response = co_await send;
    if (!response.IsSuccess()) {
      failure = "WebGLRemoteConfigs: Failed to load config " + name + ". Url: " + url + ", Error: " + response.error;
    } else if (response.body.empty()) {
      failure = "WebGLRemoteConfigs: Config " + name + " is empty. Url: " + url;
    } else if (!nlohmann::json::accept(response.body)) {
      // A table that cannot be read is that table's failure, found here rather than at its first read.
      failure = "WebGLRemoteConfigs: Config " + name + " is not readable JSON. Url: " + url;
    } else if (self->generation == generation) {
      // Stored only for the current generation. If fetch 1 is still downloading when fetch 2
      // raises the counter to 2, the body that fetch 1 receives is dropped, and this still counts
      // as no failure.
      self->configs[config] = response.body;
    }
  } catch (const std::exception& e) {
    failure = "WebGLRemoteConfigs: Failed to load config " + name + ". Url: " + url + ", Error: " + e.what();
  }
  // Success, a bad response and a caught exception all pass here. A slot that was not given back
  // would lower the limit for the tables still waiting.
  gate->Release();
  co_return failure;
}

// Runs one whole fetch. It takes the Core by value, so the coroutine keeps the state alive by
// itself across its suspensions.
engine::Task<> FetchWebConfigs(std::shared_ptr<WebCore> self, std::uint64_t generation) {
  bool result = false;
  try {
    // Thrown into the handler below, so a missing client ends as a logged failure and
    // OnFetchDone(false), like other errors.
    if (!self->http) throw engine::InvalidOperation("no HTTP client is bound");
    // Emptied before the downloads, so a table that fails this time reads as absent and does not
    // show the previous fetch's contents.
    self->configs.clear();
    self->deserializedCache.clear();
    auto gate = std::make_shared<engine::AsyncSemaphore>(WebGLRemoteConfigs::MaxConcurrentDownloads);
    std::vector<engine::Task<std::optional<std::string>>> downloads;
    // With null settings or no configs nothing is downloaded, no failure arises and the fetch
    // reports success.
    if (self->remoteConfigsSetting)
      for (ERemoteConfigs config : self->remoteConfigsSetting->AllConfigs())
        downloads.push_back(DownloadWebConfig(self, generation, config, gate));
    std::optional<std::string> firstFailure;
    // Every download is awaited even after one has failed, so the tables that did arrive stay
    // readable. If A loads while B and C fail, A is kept, the result is false and B's message is
    // the one recorded.
    for (auto& download : downloads) {
      std::optional<std::string> failure = co_await download;
      if (failure && !firstFailure) firstFailure = std::move(failure);
    }
    // A replaced fetch leaves silently: going on would overwrite the newer fetch's failure text
    // and raise OnFetchDone for a set of tables that is no longer wanted.
    if (self->generation != generation) co_return;
    result = !firstFailure;
    self->lastFetchFailure.clear();
    if (firstFailure) {
      engine::Log::Error("WebGLRemoteConfigs: Error occurred while downloading configs: " + *firstFailure);
      self->lastFetchFailure = *firstFailure;
    }
  } catch (const std::exception& e) {
    if (self->generation != generation) co_return;
    engine::Log::Error("WebGLRemoteConfigs: Error occurred while downloading configs: " +
                       engine::ExceptionFullText(e));
    self->lastFetchFailure = e.what();
    result = false;
  }
  self->Report(result);
}

}  // namespace

WebGLRemoteConfigs::WebGLRemoteConfigs(std::shared_ptr<sdk::http::IHttpClient> http, std::string storageBaseUrl)
    : _core(std::make_shared<Core>()) {
  _core->http = std::move(http);
  _core->storageBaseUrl = std::move(storageBaseUrl);
}

WebGLRemoteConfigs::~WebGLRemoteConfigs() {
  // Coroutines may still hold the Core, so its handlers and tables are dropped explicitly and do
  // not wait for the last owner to go.
  Dispose();
  // A fetch still downloading finds its generation gone and reports nothing.
  ++_core->generation;
}

std::string WebGLRemoteConfigs::BuildConfigUrl(std::string_view storageBaseUrl, std::string_view badge,
                                               std::string_view configName) {
  std::string path = "configs/";
  path += badge;
  path += '/';
  path += configName;
  path += ".json";
  // The slashes inside the path are escaped as well: badge "a" and name "B" give the base followed
  // by "/configs%2Fa%2FB.json?alt=media".
  return std::string(storageBaseUrl) + "/" + engine::text::EscapeDataString(path) + "?alt=media";
}

engine::Event<>& WebGLRemoteConfigs::OnFetchStarted() { return _core->onFetchStarted; }
engine::Event<bool, std::int32_t>& WebGLRemoteConfigs::OnFetchDone() { return _core->onFetchDone; }
std::string WebGLRemoteConfigs::LastFetchFailure() const { return _core->lastFetchFailure; }
engine::Event<>& WebGLRemoteConfigs::OnBakedFallbackUsed() { return _core->onBakedFallbackUsed; }
engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& WebGLRemoteConfigs::OnStorageConfigFilesProgress() {
  return _core->onStorageConfigFilesProgress;
}

void WebGLRemoteConfigs::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
  _core->remoteConfigsSetting = std::move(settings);
  _core->badge = std::move(badge);
  // Raised before any handler runs, so a fetch already in progress is outdated from this point,
  // even when a start handler throws and no new download begins.
  const std::uint64_t generation = ++_core->generation;
  try {
    _core->fetchStartTimeMs = engine::Clock::UnixMilliseconds();
    _core->onFetchStarted.Raise();
  } catch (const std::exception& e) {
    engine::Log::Error("WebGLRemoteConfigs: Error occurred while downloading configs: " +
                       engine::ExceptionFullText(e));
    // The tables are cleared only in FetchWebConfigs, so on this path those loaded earlier remain
    // readable.
    _core->Report(false);
    return;
  }
  engine::Task<> fetch = FetchWebConfigs(_core, generation);
  fetch.Forget();
}

engine::Task<bool> WebGLRemoteConfigs::TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) {
  // This class keeps no copy of the tables outside memory, so there is nothing to activate.
  co_return false;
}

std::shared_ptr<const void> WebGLRemoteConfigs::GetData(ERemoteConfigs config, const ConfigDataType& type) {
  const auto key = std::make_pair(config, type.Type);
  // Looked up ahead of the override text, so a table is parsed again for the same type only after
  // a fetch, ReleaseStartupCaches or Dispose has emptied the cache.
  if (auto cached = _core->deserializedCache.find(key); cached != _core->deserializedCache.end())
    return cached->second;
  std::optional<std::string> text = _core->OverrideText(config);
  if (!text) {
    const auto found = _core->configs.find(config);
    if (found == _core->configs.end() || found->second.empty()) {
      engine::Log::Error("Error. Not found config for: " + engine::Enum::ToString(config));
      return nullptr;
    }
    text = found->second;
  }
  std::shared_ptr<const void> data;
  try {
    data = type.Parse(*text);
  } catch (const std::exception& e) {
    engine::Log::Error("WebGLRemoteConfigs: Config " + engine::Enum::ToString(config) + " does not read as " +
                       type.ShortName + ": " + engine::ExceptionFullText(e));
    return nullptr;
  }
  // Only a successful parse is remembered. After an exception or a null result the next read
  // parses the text again, and logs again if it throws.
  if (data) _core->deserializedCache[key] = data;
  return data;
}

std::string WebGLRemoteConfigs::GetRawConfig(ERemoteConfigs config) {
  if (std::optional<std::string> text = _core->OverrideText(config)) return *text;
  const auto found = _core->configs.find(config);
  if (found != _core->configs.end()) return found->second;
  engine::Log::Error("Error. Not found config for: " + engine::Enum::ToString(config));
  return {};
}

void WebGLRemoteConfigs::ReleaseStartupCaches() {
  _core->configs.clear();
  _core->deserializedCache.clear();
}

// May be called more than once: the destructor calls it again after an explicit call, and clearing
// empty containers changes nothing.
void WebGLRemoteConfigs::Dispose() {
  _core->onFetchDone.Clear();
  _core->configs.clear();
  _core->deserializedCache.clear();
}
