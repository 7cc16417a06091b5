#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"
#include "startup/foundation/GameConfigSO.h"

namespace sdk {
class SdkSettings;
}

// The server clock's settings: data/settings/server_time.json, with the meta server's base URL of the
// build environment from the sdk settings ("backend.metaBaseUrl.<Dev|Stage|Prod>").
struct ServerTimeSettings {
  static constexpr const char* kFileName = "server_time.json";
  static constexpr const char* kBaseUrlKey = "backend.metaBaseUrl";

  bool _enabled = true;
  // Blank: the time endpoints follow the sign-in session's meta server.
  std::string _baseUrl;
  std::int32_t _resyncIntervalSeconds = 300;
  std::int32_t _bootWaitMs = 3000;
  std::int32_t _correctionEventThresholdMs = 1000;
  std::int32_t _requestTimeoutSeconds = 5;
  std::int32_t _maxRttMs = 10000;
  float _retryBaseSeconds = 2.0f;
  float _retryMaxSeconds = 60.0f;

  bool Enabled() const { return _enabled; }
  const std::string& BaseUrl() const { return _baseUrl; }
  std::int32_t ResyncIntervalSeconds() const { return _resyncIntervalSeconds; }
  std::int32_t BootWaitMs() const { return _bootWaitMs; }
  std::int32_t CorrectionEventThresholdMs() const { return _correctionEventThresholdMs; }
  std::int32_t RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
  std::int32_t MaxRttMs() const { return _maxRttMs; }
  float RetryBaseSeconds() const { return _retryBaseSeconds; }
  float RetryMaxSeconds() const { return _retryMaxSeconds; }

  using DromakRecordType = ServerTimeSettings;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("Enabled", &ServerTimeSettings::_enabled);
    b.Add("ResyncIntervalSeconds", &ServerTimeSettings::_resyncIntervalSeconds);
    b.Add("BootWaitMs", &ServerTimeSettings::_bootWaitMs);
    b.Add("CorrectionEventThresholdMs", &ServerTimeSettings::_correctionEventThresholdMs);
    b.Add("RequestTimeoutSeconds", &ServerTimeSettings::_requestTimeoutSeconds);
    b.Add("MaxRttMs", &ServerTimeSettings::_maxRttMs);
    b.Add("RetryBaseSeconds", &ServerTimeSettings::_retryBaseSeconds);
    b.Add("RetryMaxSeconds", &ServerTimeSettings::_retryMaxSeconds);
  }

  // <AppDataPath>/settings/server_time.json with the base URL of `environment` in the sdk settings in use,
  // validated.
  static ServerTimeSettings Load(EBuildEnvironment environment);
  // A missing file gives the defaults with a warning; a file that is not a JSON object of the settings
  // gives the defaults with an error naming it. Values below their lower bounds are raised to them.
  static ServerTimeSettings LoadFrom(const std::string& path);
  // The base URL configured for `environment`, trimmed; empty when that environment has none (another
  // environment's URL is never taken).
  static std::string BaseUrlFor(const sdk::SdkSettings& settings, EBuildEnvironment environment);
  // Raises each value to its lower bound (interval 10 s, waits 0, time-out 1 s, RTT 100 ms, retry base
  // 0.1 s, retry maximum the base).
  void ApplyLowerBounds();
  // ApplyLowerBounds, then an error line when the base URL is set but gives no request URL; the URL stays
  // as it is (every request then fails with "No meta url").
  void Validate();
};
