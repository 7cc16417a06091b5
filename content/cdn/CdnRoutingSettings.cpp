/*
 * Reads the content route settings from a JSON file and picks the provider for a country. Loading
 * starts from an object holding the defaults, overwrites the values the file gives, and finally
 * fills an empty service URL or network prefix from the SDK settings. A wrong value in a country
 * row costs that row, while a wrong type elsewhere discards the whole file. ResolveProvider then
 * walks the country rows in file order.
 */
#include "content/cdn/CdnRoutingSettings.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"

namespace {

constexpr const char* kLogTag = "[CdnRoutingSettings] ";

// Shared lookup behind the typed readers. An absent or null member gives nullptr, so the caller's
// value stays as it was; a member of the wrong type throws, and LoadFrom turns that into the
// defaults.
const engine::Json* Member(const engine::Json& root, std::string_view name, bool (engine::Json::*is)() const,
                           std::string_view kind) {
  const engine::Json* value = engine::json::Find(root, name);
  if (!value || value->is_null()) return nullptr;
  if (!((*value).*is)()) throw engine::FormatError(fmt::format("\"{}\" is not {}", name, kind));
  return value;
}

void ReadBool(const engine::Json& root, std::string_view name, bool& out) {
  if (const auto* v = Member(root, name, &engine::Json::is_boolean, "a flag")) out = v->get<bool>();
}
void ReadInt(const engine::Json& root, std::string_view name, int& out) {
  // Fractions are refused, not rounded: 2.5 throws.
  if (const auto* v = Member(root, name, &engine::Json::is_number_integer, "a whole number")) out = v->get<int>();
}
void ReadFloat(const engine::Json& root, std::string_view name, float& out) {
  if (const auto* v = Member(root, name, &engine::Json::is_number, "a number")) out = v->get<float>();
}
void ReadText(const engine::Json& root, std::string_view name, std::string& out) {
  if (const auto* v = Member(root, name, &engine::Json::is_string, "a text")) out = v->get<std::string>();
}
// The prefix sits one level down, as in {"_yandex": {"UrlPrefix": "..."}}. An object without
// UrlPrefix changes nothing.
void ReadPrefix(const engine::Json& root, std::string_view name, std::string& out) {
  if (const auto* v = Member(root, name, &engine::Json::is_object, "an object")) ReadText(*v, "UrlPrefix", out);
}

// Accepts a provider by its enum name or by its number. An unknown name, an undefined number or
// any other type throws, with `what` telling which setting was at fault.
ECdnProvider ReadProvider(const engine::Json& value, std::string_view what) {
  if (value.is_string())
    if (const auto p = engine::Enum::TryParse<ECdnProvider>(value.get<std::string>())) return *p;
  if (value.is_number_integer()) {
    const auto p = static_cast<ECdnProvider>(value.get<std::int32_t>());
    // The cast alone would accept any number, so it counts only if the enum defines it.
    if (engine::Enum::IsDefined(p)) return p;
  }
  throw engine::FormatError(fmt::format("{} names no provider", what));
}

// Writes straight into s as it goes, so a throw halfway leaves s partly filled and the caller must
// drop it.
void Read(const engine::Json& root, CdnRoutingSettings& s, const std::string& path) {
  if (!root.is_object()) throw engine::FormatError("not a JSON object");
  ReadBool(root, "_enabled", s._enabled);
  ReadText(root, "_geoServiceUrl", s._geoServiceUrl);
  ReadInt(root, "_requestTimeoutSeconds", s._requestTimeoutSeconds);
  ReadInt(root, "_geoAttempts", s._geoAttempts);
  ReadFloat(root, "_geoRetryDelaySeconds", s._geoRetryDelaySeconds);
  ReadInt(root, "_resolveDeadlineSeconds", s._resolveDeadlineSeconds);
  ReadBool(root, "_useCachedRoute", s._useCachedRoute);
  ReadInt(root, "_routeCacheLifetimeDays", s._routeCacheLifetimeDays);
  ReadBool(root, "_useDeviceRegionFallback", s._useDeviceRegionFallback);
  ReadBool(root, "_verifyReachability", s._verifyReachability);
  ReadInt(root, "_probeTimeoutSeconds", s._probeTimeoutSeconds);
  if (const auto* v = engine::json::Find(root, "_defaultProvider"); v && !v->is_null())
    s._defaultProvider = ReadProvider(*v, "\"_defaultProvider\"");
  ReadPrefix(root, "_yandex", s._yandex->UrlPrefix);
  ReadPrefix(root, "_engineCloud", s._engineCloud->UrlPrefix);
  const auto* routes = Member(root, "_countryRoutes", &engine::Json::is_array, "a list");
  if (!routes) return;
  for (const auto& row : *routes) {
    const auto* code = engine::json::Find(row, "CountryCode");
    const auto* provider = engine::json::Find(row, "Provider");
    // The try sits inside the loop so that a bad row is logged and skipped while the rows after it
    // are still read.
    try {
      if (!code || !code->is_string()) throw engine::FormatError("a route without a \"CountryCode\" text");
      if (!provider) throw engine::FormatError(fmt::format("the route of '{}' names no provider",
                                                           code->get<std::string>()));
      // Rows are appended in file order, which matters because ResolveProvider takes the first
      // match.
      s._countryRoutes.push_back(
          {code->get<std::string>(),
           ReadProvider(*provider, fmt::format("the route of '{}'", code->get<std::string>()))});
    } catch (const engine::FormatError& e) {
      engine::Log::Warning(fmt::format("{}{}: {}; the route is skipped.", kLogTag, path, e.what()));
    }
  }
}

}  // namespace

// On WebGL routing is off whatever the file says.
bool CdnRoutingSettings::Enabled() const {
  return _enabled && engine::Application::Platform() != engine::RuntimePlatform::WebGLPlayer;
}

// The first matching row wins. With rows "DE" and then AnyCountryCode, " de " takes the first row
// and "FR" the second. Rows after an AnyCountryCode row are never reached, so it belongs last.
ECdnProvider CdnRoutingSettings::ResolveProvider(std::string_view countryCode) const {
  // An empty country gets the default provider directly, without trying even an AnyCountryCode
  // row.
  if (countryCode.empty() || _countryRoutes.empty()) return _defaultProvider;
  const std::string code = engine::text::Trim(countryCode);
  for (const auto& route : _countryRoutes) {
    const std::string routeCode = engine::text::Trim(route.CountryCode);
    if (routeCode == CountryRoute::AnyCountryCode ||
        engine::text::Equals(routeCode, code, engine::text::StringComparison::OrdinalIgnoreCase))
      return route.Provider;
  }
  return _defaultProvider;
}

std::shared_ptr<CdnRoutingSettings> CdnRoutingSettings::Load() {
  // The SDK settings are dereferenced here, so they must exist before this is called.
  return LoadFrom(engine::Application::AppDataPath() + "/settings/" + kFileName, *sdk::SdkSettings::Current());
}

// Doesn't let a missing or malformed file stop the caller: either is logged and ends in usable
// default settings.
std::shared_ptr<CdnRoutingSettings> CdnRoutingSettings::LoadFrom(const std::string& path,
                                                                 const sdk::SdkSettings& sdk) {
  auto settings = std::make_shared<CdnRoutingSettings>();
  if (!engine::fs::FileExists(path)) {
    engine::Log::Warning(fmt::format("{}{} is missing; the defaults apply.", kLogTag, path));
  } else {
    try {
      Read(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}), *settings, path);
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("{}{} is not a JSON object of the settings ({}); the defaults apply.",
                                     kLogTag, path, e.what()));
      // Read may have filled some fields before it threw, so a fresh object replaces the mix of
      // file values and defaults.
      settings = std::make_shared<CdnRoutingSettings>();
    }
  }
  // Runs after all three outcomes (file missing, rejected or read), so the SDK values also back up
  // plain defaults. A non-empty value from the file takes precedence.
  if (settings->_geoServiceUrl.empty()) settings->_geoServiceUrl = sdk.GetString("cdn.geoServiceUrl", "");
  if (settings->_yandex->UrlPrefix.empty()) settings->_yandex->UrlPrefix = sdk.GetString("cdn.yandexPrefix", "");
  if (settings->_engineCloud->UrlPrefix.empty())
    settings->_engineCloud->UrlPrefix = sdk.GetString("cdn.engineCloudPrefix", "");
  return settings;
}
