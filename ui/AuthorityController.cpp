/*
 * Both ways of changing the authority end in SetAuthority, which clamps, stores and then notifies.
 */
#include "ui/AuthorityController.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/MEvent.h"
#include "goals/PlayEvent.h"

void AuthorityController::SetAuthority(std::int32_t value) {
  if (!Model) Model = std::make_shared<AuthorityModel>();
  Model->Authority = std::max<std::int32_t>(0, value);
  InvokeOnChange(*this);
}

void AuthorityController::AddAuthority(std::int32_t value) {
  // Summed in 64 bits: 2147483000 + 1000 would overflow std::int32_t, but here it is capped at
  // 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(Authority()) + value;
  SetAuthority(static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
  PlayEvent_Collect collect;
  collect.entity = Collectable::Authority;
  collect.amount = value;
  MEvent::Trigger(collect);
}
