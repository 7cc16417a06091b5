#pragma once

#include "startup/foundation/GameConfigSO.h"

// The switch of diagnostic logging: verbose in builds with the console or the testers' aids.
class DiagLog {
 public:
  static inline bool Verbose = false;
  static void Configure(const GameConfigSO* config) {
    Verbose = config && (config->ConsoleEnabled || config->IAmTester);
  }
};
