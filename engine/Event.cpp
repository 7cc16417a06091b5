/*
 * Issues subscription tokens, unique across events, from one atomic counter that starts at 1.
 */
#include "engine/Event.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextSubscriptionToken() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

}  // namespace engine::detail
