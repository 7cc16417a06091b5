#pragma once

#include <cstdint>

namespace Analytics::Shared {

// The ad side's mediation network, numbered as the ads feature numbers it.
enum class EMediationSource : std::int32_t { Undefined = 0, ApplovinMax = 1, XMediator = 2, Quvix = 3 };

// The member's name; the number as text for a value outside the list.
const char* MediationSourceName(EMediationSource source);

}  // namespace Analytics::Shared

// Which mediation network serves the session's ads.
class IMediationInfoProvider {
 public:
  virtual ~IMediationInfoProvider() = default;
  virtual Analytics::Shared::EMediationSource MediationSource() const = 0;
};
