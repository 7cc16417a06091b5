#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace engine {

// What the command line asks of this run.
struct LaunchOptions {
  bool headless = false;
  // Stop after this many frames; -1 runs until quit.
  int frames = -1;
  // Empty: the default folders.
  std::string dataDir;
  std::string appData;
  LogLevel logLevel = LogLevel::Info;
  // A `SystemLanguage` name; empty: the device locale.
  std::string language;
  // A culture name of number and date texts ("ru-RU"); empty: from LC_ALL/LANG, else invariant.
  std::string culture;
  std::string launchUrl;
  // Where to save a screenshot; empty: none.
  std::string screenshot;
  std::optional<std::uint64_t> seed;
  // Every network request fails at once.
  bool offline = false;
  // The window's size in pixels.
  int windowWidth = 540;
  int windowHeight = 960;
};

// The exit status of a run stopped by a bad command line.
inline constexpr int kUsageError = 2;

struct LaunchParseResult {
  LaunchOptions options;
  // Set for --help, --version and bad input: print `output` (to stderr when `exitCode` != 0) and exit.
  bool exit = false;
  int exitCode = 0;
  std::string output;
};

// Never exits or prints itself, so that main decides and tests can look.
LaunchParseResult ParseLaunchOptions(int argc, const char* const* argv);

}  // namespace engine
