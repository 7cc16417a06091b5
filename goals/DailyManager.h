#pragma once

#include "engine/Enum.h"
#include "engine/DateTime.h"

DROMAK_ENUM(EDailyType, int, Common = 0)

// The daily tasks' periods, reached through the current manager. Least form until DailyStorage exists. The
// game makes no manager, so no period runs.
class DailyManager {
 public:
  static DailyManager* inst() { return current_; }
  // The manager becomes current while it lives.
  DailyManager() { current_ = this; }
  virtual ~DailyManager() {
    if (current_ == this) current_ = nullptr;
  }
  DailyManager(const DailyManager&) = delete;
  DailyManager& operator=(const DailyManager&) = delete;

  // What is left of the current period of that type.
  virtual engine::TimeSpan GetTimeRemaining(EDailyType type) const = 0;

 private:
  static inline DailyManager* current_ = nullptr;
};
