#include "sdk/core/SdkSettings.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/DepthLimit.h"

namespace sdk {

namespace {

nlohmann::json ReadObject(const std::string& path) {
  if (!engine::fs::FileExists(path)) return nlohmann::json::object();
  try {
    auto parsed = engine::json::detail::ParseWithinDepth<nlohmann::json>(engine::fs::ReadAllText(path));
    if (parsed.is_object()) return parsed;
    engine::Log::Warning("[sdk.Settings] " + path + " is not a JSON object; ignored");
  } catch (const std::exception& e) {
    engine::Log::Warning("[sdk.Settings] " + path + " could not be read; ignored: " + e.what());
  }
  return nlohmann::json::object();
}

std::mutex& CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const SdkSettings>& CurrentSlot() {
  static std::shared_ptr<const SdkSettings> current;
  return current;
}

}  // namespace

std::shared_ptr<const SdkSettings> SdkSettings::LoadFrom(const std::string& folder) {
  auto root = ReadObject(folder + "/" + kFileName);
  Merge(root, ReadObject(folder + "/" + kOverlayFileName));
  return std::make_shared<const SdkSettings>(std::move(root));
}

std::shared_ptr<const SdkSettings> SdkSettings::FromJson(const nlohmann::json& base,
                                                         const nlohmann::json& overlay) {
  auto root = base.is_object() ? base : nlohmann::json::object();
  Merge(root, overlay);
  return std::make_shared<const SdkSettings>(std::move(root));
}

void SdkSettings::Merge(nlohmann::json& target, const nlohmann::json& overlay) {
  if (!overlay.is_object() || !target.is_object()) {
    target = overlay;
    return;
  }
  for (auto it = overlay.begin(); it != overlay.end(); ++it) {
    auto found = target.find(it.key());
    if (found != target.end() && found->is_object() && it->is_object())
      Merge(*found, *it);
    else
      target[it.key()] = *it;
  }
}

std::shared_ptr<const SdkSettings> SdkSettings::Current() {
  std::lock_guard lock(CurrentMutex());
  auto& slot = CurrentSlot();
  if (!slot) slot = LoadFrom(engine::Application::AppDataPath() + "/settings");
  return slot;
}

void SdkSettings::SetCurrent(std::shared_ptr<const SdkSettings> settings) {
  std::lock_guard lock(CurrentMutex());
  CurrentSlot() = std::move(settings);
}

const nlohmann::json* SdkSettings::Find(std::string_view key) const {
  const nlohmann::json* node = &root_;
  while (true) {
    if (!node->is_object()) return nullptr;
    const auto dot = key.find('.');
    const auto part = key.substr(0, dot);
    auto it = node->find(std::string(part));
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node->is_null() ? nullptr : node;
    key = key.substr(dot + 1);
  }
}

bool SdkSettings::IsConfigured(std::string_view key) const {
  return GetString(key).has_value();
}

std::optional<std::string> SdkSettings::GetString(std::string_view key) const {
  const auto* value = Find(key);
  if (!value || value->is_object() || value->is_array()) return std::nullopt;
  std::string text = value->is_string() ? value->get<std::string>() : value->dump();
  if (text.empty()) return std::nullopt;
  return text;
}

std::string SdkSettings::GetString(std::string_view key, std::string_view fallback) const {
  auto text = GetString(key);
  return text ? *text : std::string(fallback);
}

bool SdkSettings::GetBool(std::string_view key, bool fallback) const {
  const auto* value = Find(key);
  if (value && value->is_boolean()) return value->get<bool>();
  if (value && value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return fallback;
}

std::int64_t SdkSettings::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto* value = Find(key);
  if (value && value->is_number_integer()) return value->get<std::int64_t>();
  return fallback;
}

double SdkSettings::GetDouble(std::string_view key, double fallback) const {
  const auto* value = Find(key);
  if (value && value->is_number()) return value->get<double>();
  return fallback;
}

std::optional<std::string> SdkSettings::Require(const SdkLog& log, std::string_view key) const {
  auto text = GetString(key);
  if (!text) {
    bool first;
    {
      std::lock_guard lock(warnedMutex_);
      first = warned_.emplace(std::string(log.Service()) + "|" + std::string(key)).second;
    }
    if (first) log.Warning(std::string(key) + " is not configured");
  }
  return text;
}

}  // namespace sdk
