#pragma once

#include <cstdint>
#include <string>

// Where the hub-ticket counter and the time to the next ticket are shown.
class IMiniGamesTicketsView {
 public:
  virtual ~IMiniGamesTicketsView() = default;
  virtual void UpdateMinigamesView(std::int32_t ticketsAmount) = 0;
  virtual void UpdateTimers(const std::string& formattedTime) = 0;
  virtual void ShowTimers(bool show) = 0;
};
