#pragma once

namespace Monetization::Ads {

// Least form until TcfPrefsNormalizer exists. The stored consent-framework flag is left as it stands before
// an ad SDK starts or loads.
inline void NormalizeConsentBeforeAdsSdkInit() {}

}  // namespace Monetization::Ads
