#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "platform/AnalyticsMechanics.h"

class CurrencyOpArgs;

// The hub tickets: one per interval of game time up to the cap, one on the very first entry, some per
// watched ad a few times a UTC day, one spent per attempt.
class IMinigameTicketsController {
 public:
  virtual ~IMinigameTicketsController() = default;
  // Adds with `args`, or with the regeneration context when none, and refreshes the menu's count.
  virtual void AddTicket(std::int32_t amount, const CurrencyOpArgs* args) = 0;
  // Grants the configured tickets for a watched ad when ad tickets are available; else an error.
  virtual void AddTicketForAd(EMechanicDetail minigameDetail) = 0;
  // Spends as a purchase in the spent-ticket context; the balance never goes below 0.
  virtual void RemoveTicket(std::int32_t amount) = 0;
  // 0 while there is no economy.
  virtual std::int32_t GetTickets() const = 0;
  // The next ticket becomes due after `time`, clamped to between zero and one interval.
  virtual void SetTimeBeforeNextTicket(engine::TimeSpan time) = 0;
  // Replaces the pending regeneration tick with a new one.
  virtual void StartTimer() = 0;
  virtual bool AdTicketsAvailable() = 0;
  // Never negative; zero before the start-up has read the interval.
  virtual engine::TimeSpan GetTimeUntilNextTicket() const = 0;
};
