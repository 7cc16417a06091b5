/*
 * Answers text and language queries from the terms package and passes the package's language
 * change on through an event of its own. Subscribers therefore depend on this object's event, not
 * on the package, and disposal cuts both links. Text lookups share one fallback: a key without
 * usable text becomes a visible placeholder and a logged warning.
 */
#include "platform/I2Localization.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "platform/TolerantFormat.h"

I2Localization::I2Localization(std::shared_ptr<engine::localization::LocalizationManager> package,
                               ILocalization& service)
    : package_(std::move(package)), service_(service) {
  // The handler captures this, so the token is kept for Dispose to remove it before the object
  // goes.
  packageSubscription_ = package_->OnLanguageChanged.Subscribe([this] { onLanguageChange_.Raise(); });
}

I2Localization::~I2Localization() {
  Dispose();
}

void I2Localization::Dispose() {
  // Token 0 means not subscribed, so the destructor can follow an explicit Dispose without
  // unsubscribing twice.
  if (packageSubscription_ != 0) package_->OnLanguageChanged.Unsubscribe(packageSubscription_);
  packageSubscription_ = 0;
  onLanguageChange_.Clear();
}

std::string I2Localization::GetCurrentLanguageCode() {
  return package_->CurrentLanguage();
}

std::string I2Localization::GetLanguageCode(std::string_view languageName) {
  return package_->LanguageCode(languageName);
}

DeviceLanguage I2Localization::CurrentLanguage() {
  // A package language name that DeviceLanguage does not cover reads as Unknown.
  return ParseDeviceLanguage(package_->CurrentLanguageName()).value_or(DeviceLanguage::Unknown);
}

engine::Task<> I2Localization::SetLanguage(DeviceLanguage language) {
  const std::string name = DeviceLanguageName(language);
  if (package_->CurrentLanguageName() == name) co_return;
  if (!package_->SetLanguageByName(name))
    throw engine::InvalidOperation("[I2Localization] The localization data has no terms for " + name);
}

std::vector<DeviceLanguage> I2Localization::GetAllLanguages() {
  return service_.GetAllLanguages();
}

std::string I2Localization::Get(std::string_view key) {
  std::string text;
  GetInto(key, text);
  return text;
}

void I2Localization::GetInto(std::string_view key, std::string& out) {
  // An empty translation counts as missing. The output is cleared below because it may hold old
  // text; key must not view into out, which is emptied before key is appended. "Main/ok" gives
  // "#Main/ok#", 7 + 2 characters.
  if (package_->TryCopyTerm(key, out) && !out.empty()) return;
  // Pure red, as the rich-text colour tag of the log viewer shows it.
  engine::Log::Warning("<color=#FF0000>Warning: Localization key " + std::string(key) + " not found</color>");
  out.clear();
  out.reserve(key.size() + 2);
  out += '#';
  out += key;
  out += '#';
}

std::string I2Localization::GetFormat(std::string_view key, std::span<const engine::Value> args) {
  auto term = package_->TryGetTerm(key);
  // A missing term shows its placeholder, with the missing key's warning alone.
  if (!term || term->empty()) return Get(key);
  // A translation that does not fit its arguments still shows, as written.
  return FormatTolerant(engine::CultureInfo::Current(), *term, args, key);
}

std::string I2Localization::GetAndReplace(std::string_view key, std::string_view pattern,
                                          std::string_view replacement) {
  // The replacement also runs over a missing key's placeholder, so a pattern that occurs in the
  // key changes it too.
  return engine::text::Replace(Get(key), pattern, replacement);
}

void I2Localization::ConfigureLanguage() {
  service_.ConfigureLanguage();
}
