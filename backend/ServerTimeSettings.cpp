/*
 * Assembles the server clock's settings in a fixed order: file values or defaults, lower bounds,
 * the environment's base URL, then a check of that URL. A bad file or a bad URL is logged and does
 * not stop the load.
 */
#include "backend/ServerTimeSettings.h"

#include <algorithm>
#include <exception>

#include "backend/MetaUrlBuilder.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"

ServerTimeSettings ServerTimeSettings::Load(EBuildEnvironment environment) {
  ServerTimeSettings settings = LoadFrom(engine::Application::AppDataPath() + "/settings/" + kFileName);
  // The described record has no base URL member, so the file cannot set it; settings taken from
  // LoadFrom alone keep it blank.
  settings._baseUrl = BaseUrlFor(*sdk::SdkSettings::Current(), environment);
  settings.Validate();
  return settings;
}

ServerTimeSettings ServerTimeSettings::LoadFrom(const std::string& path) {
  if (!engine::fs::FileExists(path)) {
    engine::Log::Warning("[ServerTimeSettings] " + path + " is missing; the defaults apply.");
    return {};
  }
  ServerTimeSettings settings;
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
    if (!root.is_object()) throw engine::FormatError("not a JSON object");
    settings = engine::serialization::FromJson<ServerTimeSettings>(
        root, engine::serialization::JsonSettings::Plain());
  } catch (const std::exception& e) {
    engine::Log::Error("[ServerTimeSettings] " + path + " is not a JSON object of the settings (" + e.what() +
                       "); the defaults apply.");
    // Returns a fresh object, so values read before the failure are not mixed with defaults.
    return {};
  }
  settings.ApplyLowerBounds();
  return settings;
}

std::string ServerTimeSettings::BaseUrlFor(const sdk::SdkSettings& settings, EBuildEnvironment environment) {
  const auto url = settings.GetString(std::string(kBaseUrlKey) + "." + engine::Enum::ToString(environment));
  return url ? std::string(engine::text::Trim(*url)) : std::string();
}

void ServerTimeSettings::ApplyLowerBounds() {
  _baseUrl = std::string(engine::text::Trim(_baseUrl));
  _resyncIntervalSeconds = std::max(_resyncIntervalSeconds, 10);
  _bootWaitMs = std::max(_bootWaitMs, 0);
  _correctionEventThresholdMs = std::max(_correctionEventThresholdMs, 0);
  _requestTimeoutSeconds = std::max(_requestTimeoutSeconds, 1);
  _maxRttMs = std::max(_maxRttMs, 100);
  _retryBaseSeconds = std::max(_retryBaseSeconds, 0.1f);
  // Has to follow the raise of the base. With base 0.05 and maximum 0.02, the base becomes 0.1 and
  // then the maximum 0.1; with base 90 and maximum 60, the maximum becomes 90.
  _retryMaxSeconds = std::max(_retryMaxSeconds, _retryBaseSeconds);
}

void ServerTimeSettings::Validate() {
  ApplyLowerBounds();
  std::string url;
  // A blank URL is a valid setting and is skipped. The built `url` is discarded; only the success
  // of building it matters.
  if (!_baseUrl.empty() && !MetaUrlBuilder::TryBuildUrl(_baseUrl, "", url))
    engine::Log::Error("[ServerTimeSettings] Некорректный BaseUrl: '" + _baseUrl + "'");
}
