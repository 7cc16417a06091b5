#include "platform/signin/AccountLocalizationProvider.h"

#include <array>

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

std::string AccountLocalizationProvider::AuthFailedLocalized(EAccountAuthFailure status,
                                                             const std::string& detail) const {
  const char* key = FailureKey(status);
  if (detail.empty()) return _localization->Get(key);
  const std::array<engine::Value, 1> args{engine::Value(detail)};
  return _localization->GetFormat(key, args);
}
