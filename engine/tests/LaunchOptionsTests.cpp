/*
 * Pins the command line: the defaults, the spelling of the options, and what the program is told
 * to do on help, version or bad input. The tests pass their arguments through a local Parse that
 * builds an argv for ParseLaunchOptions, then inspect the result: either options to run with, or a
 * request to exit with a code and a text to print.
 */
#include "engine/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace launch_options_tests {

// The list is taken by value because the program name has to go in front, where argv[0] is
// expected.
engine::LaunchParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "dromak");
  std::vector<const char*> argv;
  // These pointers lead into the strings of args, so they are gathered after the insert, which may
  // move the strings.
  for (const auto& a : args) argv.push_back(a.c_str());
  return engine::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptionsTest, NoArgumentsGiveTheDefaults) {
  const auto r = Parse({});
  EXPECT_FALSE(r.exit);
  EXPECT_FALSE(r.options.headless);
  // The value -1 means no frame count was given, which differs from an explicit 0, accepted
  // further down.
  EXPECT_EQ(r.options.frames, -1);
  EXPECT_EQ(r.options.dataDir, "");
  EXPECT_EQ(r.options.logLevel, engine::LogLevel::Info);
  EXPECT_EQ(r.options.language, "");
  // The seed is optional for a similar reason: zero is a valid seed and could not also mean
  // absent.
  EXPECT_FALSE(r.options.seed.has_value());
  EXPECT_EQ(r.options.windowWidth, 540);
  EXPECT_EQ(r.options.windowHeight, 960);
}

TEST(LaunchOptionsTest, EveryOptionIsRead) {
  // All these options go in one call, so they must not disturb one another. The seed is the
  // largest unsigned 64-bit number, which a signed or floating point step on the way would spoil.
  const auto r = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--app-data", "shipped",
                        "--log-level", "debug", "--language", "Russian", "--launch-url", "dromak://par2?x=1",
                        "--screenshot", "shot.png", "--seed", "18446744073709551615"});
  ASSERT_FALSE(r.exit) << r.output;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.appData, "shipped");
  EXPECT_EQ(r.options.logLevel, engine::LogLevel::Debug);
  EXPECT_EQ(r.options.language, "Russian");
  EXPECT_EQ(r.options.launchUrl, "dromak://par2?x=1");
  EXPECT_EQ(r.options.screenshot, "shot.png");
  EXPECT_EQ(r.options.seed, 18446744073709551615ull);
  EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u) << "zero is a seed too";
  // A value may also be joined to its option with an equals sign.
  EXPECT_EQ(Parse({"--frames=0"}).options.frames, 0);
  const auto window = Parse({"--window", "444x962"});
  EXPECT_EQ(window.options.windowWidth, 444);
  EXPECT_EQ(window.options.windowHeight, 962);
}

TEST(LaunchOptionsTest, HelpAndVersionAskToExitCleanly) {
  const auto help = Parse({"--help"});
  EXPECT_TRUE(help.exit);
  EXPECT_EQ(help.exitCode, 0);
  // An option added to the parser should be added here as well, so that the help text is held to
  // mention it.
  for (const char* flag : {"--headless", "--frames", "--data-dir", "--app-data", "--log-level", "--language",
                           "--launch-url", "--screenshot", "--seed", "--window", "--version"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;

  const auto version = Parse({"--version"});
  EXPECT_TRUE(version.exit);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, std::string("dromak ") + DROMAK_VERSION + "\n");
}

TEST(LaunchOptionsTest, BadInputAsksToExitWithAnError) {
  // Names are matched with their case: debug is accepted above, but Info is refused here, and so
  // is russian where Russian works. A window needs two sizes above zero with a single x between
  // them. The last rows are an unknown option, an option without its value, and a word that
  // belongs to no option.
  const std::vector<std::vector<std::string>> cases{
      {"--frames", "-3"},
      {"--frames", "many"},
      {"--log-level", "loud"},
      {"--log-level", "Info"},
      {"--language", "russian"},
      {"--language", "ru"},
      {"--seed", "-1"},
      {"--window", "540"},
      {"--window", "0x960"},
      {"--window", "540x"},
      {"--window", "540x960x2"},
      {"--nope"},
      {"--data-dir"},
      {"stray"},
  };
  for (const auto& args : cases) {
    // A refusal has three parts: the request to exit, a code other than 0, and some text to show.
    const auto r = Parse(args);
    EXPECT_TRUE(r.exit) << args[0];
    EXPECT_NE(r.exitCode, 0) << args[0];
    EXPECT_FALSE(r.output.empty()) << args[0];
  }
  EXPECT_NE(Parse({"--language", "russian"}).output.find("unknown language 'russian'"), std::string::npos);
}

TEST(LaunchOptionsTest, ABadNumberIsNamedInPlainWords) {
  // Negative, fractional and non-numeric input share one wording, while a number that is merely
  // too big is told the largest value allowed. That differs by option: 2147483647 for frames and 2
  // to the 64th less one for seed, tested with the very next number. The checks print args[1], so
  // a row needs both an option and a value.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--frames", "abc"}, "--frames: 'abc' is not a whole number of 0 or more"},
      {{"--frames", "-3"}, "--frames: '-3' is not a whole number of 0 or more"},
      {{"--frames", "2.5"}, "--frames: '2.5' is not a whole number of 0 or more"},
      {{"--frames", "99999999999"}, "--frames: '99999999999' is too large (at most 2147483647)"},
      {{"--seed", "x1"}, "--seed: 'x1' is not a whole number of 0 or more"},
      {{"--seed", "18446744073709551616"},
       "--seed: '18446744073709551616' is too large (at most 18446744073709551615)"},
  };
  for (const auto& c : cases) {
    const auto r = Parse(c.args);
    EXPECT_TRUE(r.exit) << c.args[1];
    EXPECT_NE(r.exitCode, 0) << c.args[1];
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    // A message of a line or two, not the limits of a number type written out in full.
    EXPECT_LT(r.output.size(), 160u) << r.output;
  }
}

}  // namespace launch_options_tests
