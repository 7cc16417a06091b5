#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A simulated competitor of one live-ops event. Progress gathers in a buffer and is banked in whole
// steps of GoalProgress, so the score stays a multiple of it.
struct Bot {
  std::string Id;
  std::string EventId;
  std::string GroupId;
  std::int32_t GoalProgress = 0;
  std::int32_t TotalPoints = 0;
  float AccumulatedBuffer = 0;
  float SecondsToNextTick = 0;
  float UpdatePeriodSeconds = 0;
  float ProgressUpdateMin = 0;
  float ProgressUpdateMax = 0;
  // The catch-up target as a factor of the player's points; 0 or less: not rolled.
  float DynamicTargetPercent = 0;
  std::string NicknameKey;
  std::string IconPath;
  bool IsEnabled = false;

  // Adds to the buffer and banks every whole step of GoalProgress; a step of 0 or less banks nothing.
  void AddProgress(float value);

  DROMAK_RECORD(Bot, Id, EventId, GroupId, GoalProgress, TotalPoints, AccumulatedBuffer, SecondsToNextTick,
                UpdatePeriodSeconds, ProgressUpdateMin, ProgressUpdateMax, DynamicTargetPercent, NicknameKey, IconPath,
                IsEnabled)
};
