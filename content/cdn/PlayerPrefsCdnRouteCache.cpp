/*
 * Keeps the country and the network in the preferences under separate keys with one shared time
 * stamp. Loads check the cache setting and the age first, and saving either value renews the stamp
 * for both.
 */
#include "content/cdn/PlayerPrefsCdnRouteCache.h"

#include <string>

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

bool PlayerPrefsCdnRouteCache::IsExpired() const {
  const int days = _settings->RouteCacheLifetimeDays();
  // A lifetime of zero or less means no expiry, even without a stamp.
  if (days <= 0) return false;
  if (!engine::Prefs::HasKey(SavedAtKey)) return true;
  std::int64_t savedAt = 0;
  if (!engine::TryParseInt64(engine::Prefs::GetString(SavedAtKey), engine::CultureInfo::Invariant(), savedAt))
    return true;
  const std::int64_t age = engine::DateTime::UtcNow().ToUnixSeconds() - savedAt;
  // A negative age means the clock was set back, and the entry is dropped. With 14 days the limit
  // is 1,209,600 s, and exactly that age is still valid. Widening before the multiplication avoids
  // 32-bit overflow for large day counts.
  return age < 0 || age > static_cast<std::int64_t>(days) * 86'400;
}

std::optional<std::string> PlayerPrefsCdnRouteCache::LoadCountryCode() {
  if (!_settings->UseCachedRoute() || IsExpired()) return std::nullopt;
  std::string code = engine::Prefs::GetString(CountryKey);
  if (code.empty()) return std::nullopt;
  return code;
}

std::optional<ECdnProvider> PlayerPrefsCdnRouteCache::LoadProvider() {
  if (!_settings->UseCachedRoute() || IsExpired() || !engine::Prefs::HasKey(ProviderKey)) return std::nullopt;
  const std::string name = engine::Prefs::GetString(ProviderKey);
  // Member names only: a number stored by hand is not a provider.
  for (const ECdnProvider provider : engine::Enum::GetValues<ECdnProvider>())
    if (engine::Enum::ToString(provider) == name) return provider;
  return std::nullopt;
}

void PlayerPrefsCdnRouteCache::SaveCountryCode(const std::string& countryCode) {
  // An empty code leaves the stored country and its stamp untouched.
  if (!_settings->UseCachedRoute() || countryCode.empty()) return;
  engine::Prefs::SetString(CountryKey, countryCode);
  Touch();
}

void PlayerPrefsCdnRouteCache::SaveProvider(ECdnProvider provider) {
  if (!_settings->UseCachedRoute()) return;
  engine::Prefs::SetString(ProviderKey, engine::Enum::ToString(provider));
  Touch();
}

// Called after the value is set, so one `Save` covers both value and stamp.
void PlayerPrefsCdnRouteCache::Touch() {
  engine::Prefs::SetString(SavedAtKey, std::to_string(engine::DateTime::UtcNow().ToUnixSeconds()));
  engine::Prefs::Save();
}
