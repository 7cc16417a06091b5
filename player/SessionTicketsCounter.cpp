/*
 * Adds earned tickets to the stored count, which saturates at the integer limits instead of
 * wrapping.
 */
#include "player/SessionTicketsCounter.h"

#include "engine/numeric/Math.h"

void SessionTicketsCounter::AddTicketsEarned(std::int32_t amount) {
  const std::int32_t earned = _stats->GetStat(EPlayerStatInt::TicketsEarnedLastSession);
  _stats->SetStat(EPlayerStatInt::TicketsEarnedLastSession, engine::Math::SaturatingAdd(earned, amount));
}
