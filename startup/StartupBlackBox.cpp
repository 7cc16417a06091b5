/*
 * Writes each crumb as one information line in the log.
 */
#include "startup/StartupBlackBox.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

void StartupBlackBox::Record(std::string_view stage, std::string_view detail) {
  try {
    // Keeps the first 180 characters, so a detail of 200 loses its last 20.
    std::string cut(detail.substr(0, 180));
    // Seconds since start-up become whole milliseconds: 1.5 gives t_ms=1500.
    engine::Log::Info(fmt::format("[BlackBox] {} {}{} t_ms={} buffered", stage, cut.empty() ? "" : " ", cut,
                                  static_cast<long long>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0)));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[BlackBox] Record('{}') failed: {}", stage, e.what()));
  }
}
