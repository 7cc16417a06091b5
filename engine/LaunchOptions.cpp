/*
 * Turns the command line into a LaunchParseResult using CLI11. Most options are bound straight to
 * fields of the result, while the log level, window size and seed go through locals that are
 * converted once parsing has succeeded. Validators check each text during the parse, so the
 * conversions afterwards rely on them and don't check again. Help, version and usage errors all
 * leave the parse as exceptions and come back as an exit code with text to print.
 */
#include "engine/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/SystemLanguage.h"

namespace engine {

namespace {

// A whole number from 0 to T's largest, said in plain words when the text is not one (CLI11's own range
// check would print the limits of a double in full).
template <typename T>
CLI::Validator WholeNumber() {
  // The digit test is needed besides from_chars, which would accept "-5" for an int. On overflow
  // from_chars still moves past all the digits, so "2147483648" for an int reaches the second test
  // and is reported as too large, not as malformed.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        if (!digitsOnly || (error != std::errc() && error != std::errc::result_out_of_range) || stop != end)
          return "'" + text + "' is not a whole number of 0 or more";
        if (error == std::errc::result_out_of_range)
          return "'" + text + "' is too large (at most " + std::to_string(std::numeric_limits<T>::max()) +
                 ")";
        return {};
      },
      // No name of its own: the help shows the option's placeholder alone ("--frames N").
      "");
}

// A folder option must name one: an empty text would silently mean the default folder.
CLI::Validator FolderName() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return text.empty() ? "an empty folder name; give a folder or leave the option out" : std::string();
      },
      "");
}

// "WIDTHxHEIGHT", each a whole number from 1 to 8192.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because the
  // second number stops before the end of the text. The outputs may be changed even on failure:
  // "540x" sets width to 540 and then returns false.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const auto number = [](const char* from, const char* to, int& out) {
    const auto [stop, error] = std::from_chars(from, to, out);
    return from != to && error == std::errc() && stop == to && out >= 1 && out <= 8192;
  };
  return number(text.data(), text.data() + x, width) &&
         number(text.data() + x + 1, text.data() + text.size(), height);
}

}  // namespace

LaunchParseResult ParseLaunchOptions(int argc, const char* const* argv) {
  LaunchParseResult result;
  auto& o = result.options;

  CLI::App app{"dromak: the board game.", "dromak"};
  app.set_version_flag("--version", std::string("dromak ") + DROMAK_VERSION);
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--frames", o.frames,
                 "Quit after N frames of play: counted from the first paced frame, once the boot's frames "
                 "(run back to back until the boot is done) are over")
      ->type_name("N")
      ->check(WholeNumber<int>());
  app.add_option("--data-dir", o.dataDir, "Folder of saves, preferences and logs")
      ->type_name("DIR")
      ->check(FolderName());
  app.add_option("--app-data", o.appData, "Folder of the shipped data (default: data/ beside the executable)")
      ->type_name("DIR")
      ->check(FolderName());
  // The text is bound here and turned into a LogLevel after the parse. The names allowed below
  // must stay the ones ParseLogLevel knows, since its result is dereferenced without a test.
  std::string logLevel = "info";
  app.add_option("--log-level", logLevel, "Least severe console line: debug, info, warning, error or off")
      ->type_name("LEVEL")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  app.add_option("--language", o.language, "System language by name (English, Russian, ...)")
      ->type_name("NAME")
      ->check(CLI::Validator(
          [](std::string& name) {
            return ParseSystemLanguage(name) ? std::string() : "unknown language '" + name + "'";
          },
          ""));
  app.add_option("--culture", o.culture, "Culture of number and date texts (ru-RU, en-US, ...)")
      ->type_name("NAME");
  app.add_flag("--offline", o.offline, "Fail every network request at once");
  app.add_option("--launch-url", o.launchUrl, "The URL the app was opened with")->type_name("URL");
  app.add_option("--screenshot", o.screenshot, "Save a screenshot of the last frame")->type_name("PATH");
  // Stays empty when the option is not given, which is how the defaults of 540 by 960 survive.
  std::string window;
  app.add_option("--window", window, "Size of the window in pixels (default 540x960)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // Scratch values: the validator only judges the text, and the size is parsed again
            // after the parse.
            int width = 0;
            int height = 0;
            if (ParseWindowSize(text, width, height)) return {};
            return "'" + text + "' is not a window size such as 540x960";
          },
          ""));
  // Whether the option was given is asked of seedOption, not of the value, so that "--seed 0"
  // counts as a real seed.
  std::uint64_t seed = 0;
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random generators")
                         ->type_name("N")
                         ->check(WholeNumber<std::uint64_t>());

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    result.exit = true;
    // CLI11 throws for --help and --version too, with its success code, so the code separates them
    // from real errors.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      // --help and --version.
      std::ostringstream out;
      std::ostringstream err;
      result.exitCode = app.exit(e, out, err);
      result.output = out.str();
    } else {
      // One line naming what is wrong; 2, as command-line tools answer a usage error.
      result.exitCode = kUsageError;
      result.output = "dromak: " + std::string(e.what()) + " (dromak --help lists the options)\n";
    }
    return result;
  }
  // Reached only when every validator has passed, so the level is known and a non-empty window
  // text parses.
  o.logLevel = *ParseLogLevel(logLevel);
  if (!window.empty()) ParseWindowSize(window, o.windowWidth, o.windowHeight);
  if (seedOption->count() > 0) o.seed = seed;
  return result;
}

}  // namespace engine
