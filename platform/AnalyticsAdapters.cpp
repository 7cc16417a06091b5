/*
 * Answers two analytics interfaces by asking their sources at each call: the static switch of
 * AnalyticsCheats, and the authentication controller, without which the player counts as signed
 * out with an empty id.
 */
#include "platform/AnalyticsAdapters.h"

#include <utility>

#include "platform/AnalyticsCheats.h"
#include "platform/IUserAuthenticationController.h"

bool AnalyticsDebugSettingsAdapter::AllowSandboxEvents() const { return AnalyticsCheats::IsPaymentAnalyticsEnabled(); }

PlatformInfoAdapter::PlatformInfoAdapter(std::shared_ptr<IUserAuthenticationController> authentication)
    : _authentication(std::move(authentication)) {}

bool PlatformInfoAdapter::IsSignedIn() const { return _authentication && _authentication->IsSignedIn(); }

std::string PlatformInfoAdapter::UserId() const { return _authentication ? _authentication->UserID() : std::string(); }
