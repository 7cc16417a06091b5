/*
 * Checks at construction that the data offers a usable language, then answers language queries and
 * carries out switches. The language list comes from the package, while a switch goes through the
 * adapter, which is built on that same package. SetLanguage and ConfigureLanguage both read a
 * saved locale of -1 as no language chosen yet.
 */
#include "platform/LocalizationProvider.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/Exception.h"

// The adapter is built from package_, so package_ must stay declared before adapter_.
LocalizationProvider::LocalizationProvider(engine::di::Lazy<IResourceLocalizationController> content,
                                           std::shared_ptr<IUserSettingsStorage> userSettings,
                                           std::shared_ptr<engine::localization::LocalizationManager> package)
    : content_(std::move(content)),
      userSettings_(std::move(userSettings)),
      package_(std::move(package)),
      adapter_(std::make_unique<I2Localization>(package_, *this)) {
  // The first-language rule takes position 0 without a further check, so an empty list stops the start.
  if (GetAllLanguages().empty()) {
    std::string names;
    for (const auto& name : package_->LanguageNames()) names += (names.empty() ? "" : ", ") + name;
    throw engine::InvalidOperation(
        "[LocalizationProvider] The localization data enables no language named as a DeviceLanguage member"
        " (enabled: " + (names.empty() ? std::string("none") : names) + ")");
  }
}

LocalizationProvider::~LocalizationProvider() = default;

void LocalizationProvider::Dispose() {
  adapter_->Dispose();
}

std::string LocalizationProvider::GetCurrentLanguageCode() {
  return package_->CurrentLanguage();
}

std::string LocalizationProvider::GetLanguageCode(std::string_view languageName) {
  return package_->LanguageCode(languageName);
}

// Built on the first call and kept. Names that do not parse are left out, so positions count only
// the parsed ones: if the first of two names is unknown, the second is at position 0.
std::vector<DeviceLanguage> LocalizationProvider::GetAllLanguages() {
  if (!languages_) {
    std::vector<DeviceLanguage> languages;
    for (const auto& name : package_->LanguageNames())
      if (const auto language = ParseDeviceLanguage(name)) languages.push_back(*language);
    languages_ = std::move(languages);
  }
  return *languages_;
}

engine::Task<> LocalizationProvider::SetLanguage(DeviceLanguage language) {
  const std::string code = adapter_->GetLanguageCode(DeviceLanguageName(language));
  // The first choice of a new installation skips the content check.
  if (userSettings_->Locale() != -1) {
    engine::Task<bool> readiness = content_->IsResourceLocalizationReady(code);
    const bool ready = co_await readiness;
    if (!ready) content_->LoadResourceLocalization(code).Forget();
  }
  engine::Task<> change = adapter_->SetLanguage(language);
  co_await change;
}

void LocalizationProvider::ConfigureLanguage() {
  if (userSettings_->Locale() != -1) return;
  const std::vector<DeviceLanguage> languages = GetAllLanguages();
  auto at = std::find(languages.begin(), languages.end(), engine::Application::SystemLanguage());
  // With the list French, English and a German device, the first search reaches the end and this
  // one finds English, so position becomes 1.
  if (at == languages.end()) at = std::find(languages.begin(), languages.end(), DefaultLanguage());
  const auto position = at == languages.end() ? 0 : static_cast<std::int32_t>(at - languages.begin());
  SetLanguage(languages[static_cast<std::size_t>(position)]).Forget();
  // Saved after the switch is started, so that SetLanguage still reads -1 and skips the content
  // check.
  userSettings_->SetLocale(position);
}
