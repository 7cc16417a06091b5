#pragma once

#include <string>

// Releases the engine's unused assets after a large teardown (a fight, a raid, the home interior, a
// district switch). Teardowns can follow each other quickly and a release walks every cache, so it runs
// at most once per MinIntervalSeconds of real time.
class UnusedAssetsPurge {
 public:
  static constexpr double MinIntervalSeconds = 60;

  static void Run(const std::string& reason);

 private:
  // Real time since the app's start of the last run; minus infinity before the first, which always runs.
  static double _lastRunTime;
};
