#pragma once

#include "platform/TcfPrefsNormalizer.h"

namespace Monetization::Ads {

// Before an ad SDK starts or loads: the stored consent-framework flag in the integer form the SDKs read.
inline void NormalizeConsentBeforeAdsSdkInit() { TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(); }

}  // namespace Monetization::Ads
