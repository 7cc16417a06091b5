/*
 * Looks up the account texts by key and fills in the uuid or the failure detail. A failure goes
 * from its status to a key through FailureKey, then either through GetFormat with the detail or,
 * when there is none, through Get and WithoutDetailPlace. No text is cached, so a language change
 * needs no refresh here.
 */
#include "platform/signin/AccountLocalizationProvider.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/ILocalization.h"
#include "engine/numeric/Value.h"

AccountLocalizationProvider::AccountLocalizationProvider(std::shared_ptr<ILocalization> localization)
    : _localization(std::move(localization)) {}

std::string AccountLocalizationProvider::MsgClipboardLocalized() const { return _localization->Get("Main/msg.clipboard"); }

std::string AccountLocalizationProvider::AccountNotSignedinLocalized() const {
  return _localization->Get("Main/account:not_signedin");
}

std::string AccountLocalizationProvider::TextAccountIdLocalized() const {
  return _localization->Get("Main/text:account_id");
}

std::string AccountLocalizationProvider::AuthSuccessLocalized(const std::string& uuid) const {
  const std::array<engine::Value, 1> args{engine::Value(uuid)};
  return _localization->GetFormat("Main/auth:success", args);
}

const char* AccountLocalizationProvider::FailureKey(EAccountAuthFailure status) {
  switch (status) {
    case EAccountAuthFailure::CancelledByUser: return "Main/auth:cancelled";
    case EAccountAuthFailure::RejectedByUser: return "Main/auth:rejected";
    case EAccountAuthFailure::SdkNotReady: return "Main/auth:sdk_not_ready";
    case EAccountAuthFailure::InvalidData: return "Main/auth:invalid_data";
    default: return "Main/auth:failed";
  }
}

std::string AccountLocalizationProvider::WithoutDetailPlace(std::string text) {
  constexpr std::string_view place = "{0}";
  const auto at = text.find(place);
  // A translation that has no place for the detail is returned unchanged.
  if (at == std::string::npos) return text;
  // The place and the separator that leads to it ("failed: {0}") go; the sentence ends where they were.
  std::size_t from = at;
  // The cast to unsigned char is needed because std::isspace is undefined for negative values,
  // which the bytes of non-ASCII translations can be where char is signed.
  while (from > 0 && (std::isspace(static_cast<unsigned char>(text[from - 1])) || text[from - 1] == ':' ||
                      text[from - 1] == '-')) {
    --from;
  }
  // For "failed: {0}" the place is at 8 and from steps back to 6, so 8 + 3 - 6 = 5 characters go
  // and "failed" remains. Text after the place is kept: "failed: {0}." becomes "failed.".
  text.erase(from, at + place.size() - from);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

std::string AccountLocalizationProvider::AuthFailedLocalized(EAccountAuthFailure status,
                                                             const std::string& detail) const {
  const char* key = FailureKey(status);
  // Without a detail the term is shown plain, never with its empty place.
  if (detail.empty()) return WithoutDetailPlace(_localization->Get(key));
  const std::array<engine::Value, 1> args{engine::Value(detail)};
  // The key is the same as in the plain case, so one translation serves both forms.
  return _localization->GetFormat(key, args);
}
