#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task/TaskFwd.h"

// Loads a feature's content groups on demand, before the feature opens.
class IDemandLoader {
 public:
  virtual ~IDemandLoader() = default;
  // Completes at once when every label is loaded; else loads the missing ones. Fails when one cannot be
  // loaded.
  virtual engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) = 0;
  // Makes the labels ready, then runs `loadAsync`; an error of either step is logged and swallowed. Does
  // nothing without `loadAsync`.
  virtual engine::Task<> LoadGuardedAsync(std::vector<std::string> labels,
                                          std::function<engine::Task<>()> loadAsync) = 0;
  // Opens a feature once its content is ready: without `openAsync` completes at once; with every label
  // (blank ones ignored) loaded runs `openAsync` at once; else loads the missing labels first. A failed
  // load is logged and `openAsync` does not run; an error of `openAsync` itself reaches the caller.
  virtual engine::Task<> OpenGuardedAsync(std::vector<std::string> labels,
                                          std::function<engine::Task<>()> openAsync) = 0;
  // Opens a screen once its content and its controller are ready: without `open` completes at once; with
  // every label (blank ones ignored) loaded and `isReady` absent or true runs `open` at once; else loads
  // the missing labels, then waits frame by frame until `isReady` (when given) holds, and runs `open`. A
  // failed load is logged and `open` does not run; an error of `open` itself reaches the caller.
  virtual engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                                 std::function<void()> open) = 0;
};
