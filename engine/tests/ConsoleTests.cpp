/*
 * Tests the debug console from the splitting of a typed line up to its two front ends. Execute
 * picks a command by name and argument count, converts the words to the handler's types and
 * returns answer lines with an ok flag. StdinFrontEnd reads lines on a thread but runs them from
 * the main loop, optionally held back by gates and followed by a quit. ConsoleOverlay adds the
 * input line, history and log view. Handlers record their calls, so the tests see the converted
 * values and their order as well as the printed answers.
 */
#include "engine/console/DebugConsole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/StdinFrontEnd.h"
#include "tests/support/Harness.h"

namespace console_tests {

using engine::console::ArgType;
using engine::console::DebugConsole;
using engine::console::SplitCommandLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

enum class Speed { Slow, Normal, Fast };

// Flattens the split words to plain strings for easy comparison. A bracket list is reduced to its
// length, so "[id1 id2 id3]" reads "list:3" and its items are not compared.
std::vector<std::string> Texts(std::string_view line) {
  std::vector<std::string> out;
  for (const auto& w : SplitCommandLine(line))
    out.push_back(w.isList ? "list:" + std::to_string(w.items.size()) : w.text);
  return out;
}

TEST(ConsoleLine, SplitsOnBlanksKeepingQuotesAndBracketLists) {
  // An unclosed quote runs to the end of the line, and an empty line gives no words at all.
  struct Row {
    const char* line;
    std::vector<std::string> words;
  } rows[] = {
      {"time_add 5", {"time_add", "5"}},
      {"  spaced \t out  ", {"spaced", "out"}},
      {"say \"hello big world\" 2", {"say", "hello big world", "2"}},
      {"reward_grant_list [id1 id2 id3]", {"reward_grant_list", "list:3"}},
      {"say \"unclosed quote", {"say", "unclosed quote"}},
      {"", {}},
  };
  for (const auto& r : rows) EXPECT_EQ(Texts(r.line), r.words) << r.line;
}

// Registers one command for each kind of parameter. Handlers append to calls, so a test can tell a
// command that ran from one refused before its handler.
class Console : public ::testing::Test {
 protected:
  Console() {
    // Both parameters have defaults, so words may be left off from the end: "time_add 5" arrives
    // as 5 and 1.5.
    console.Add("time_add", "Сдвинуть время на часы",
                [this](int hours, float factor) {
                  calls.push_back("time_add " + std::to_string(hours) + " x" + Fmt(factor));
                },
                {{"hours", "0"}, {"factor", "1.5"}});
    // The names stand in the order of the enumerators, which makes a name's position its value:
    // Fast is the third, so the handler records 2.
    console.Add("game_speed", "Game speed",
                [this](Speed s) { calls.push_back("speed " + std::to_string(static_cast<int>(s))); },
                {engine::console::Arg("speed").Enum({"Slow", "Normal", "Fast"})});
    console.Add("step", "One step", [this]() { calls.push_back("step"); });
    // The second "step" does not replace the first, as the two differ in argument count. The
    // returned string becomes the command's answer line.
    console.Add("step", "Steps", [this](int n, bool loud) -> std::string {
      calls.push_back("step " + std::to_string(n) + (loud ? " loud" : ""));
      return "stepped " + std::to_string(n);
    });
    // A vector parameter takes either one bracket list or all the remaining words.
    console.Add("reward_grant_list", "Grant rewards", [this](std::vector<std::string> ids) {
      std::string all;
      for (auto& id : ids) all += id + ";";
      calls.push_back("grant " + all);
    });
    // Throws on purpose: Execute has to turn the exception into an error answer instead of letting
    // it escape.
    console.Add("ec_emit", "Emit", [](std::string name) {
      throw engine::InvalidOperation("Event '" + name + "' is not registered");
    });
  }
  // Shortens the six decimals of std::to_string: "1.500000" becomes "1.5", while "2.000000" first
  // becomes "2." and then loses the point. Zeros before the point survive, since the trimming
  // stops at the point.
  static std::string Fmt(float f) {
    std::string s = std::to_string(f);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  DebugConsole console;
  std::vector<std::string> calls;
};

TEST_F(Console, RunsTypedCommandsWithTrailingDefaults) {
  EXPECT_TRUE(console.Execute("time_add 5 0.25").ok);
  EXPECT_TRUE(console.Execute("time_add 5").ok);
  EXPECT_TRUE(console.Execute("TIME_ADD").ok) << "names ignore case";
  EXPECT_TRUE(console.Execute("game_speed fast").ok);
  EXPECT_TRUE(console.Execute("game_speed 0").ok) << "enum by number";
  EXPECT_TRUE(console.Execute("reward_grant_list [a b c]").ok);
  EXPECT_TRUE(console.Execute("reward_grant_list d e").ok) << "the remaining words form the list";
  EXPECT_THAT(calls, ElementsAre("time_add 5 x0.25", "time_add 5 x1.5", "time_add 0 x1.5", "speed 2",
                                 "speed 0", "grant a;b;c;", "grant d;e;"));
}

TEST_F(Console, PicksTheOverloadByArgumentCountAndShowsItsAnswer) {
  EXPECT_TRUE(console.Execute("step").ok);
  const auto r = console.Execute("step 3 true");
  EXPECT_THAT(r.lines, ElementsAre("stepped 3"));
  EXPECT_THAT(calls, ElementsAre("step", "step 3 loud"));
}

TEST_F(Console, AnswersErrorsAndGoesOn) {
  // The answer is only a fragment to look for. A decimal comma is refused, and a number beyond the
  // range of int is an error, not a wrapped value.
  struct Row {
    const char* line;
    const char* answer;
  } rows[] = {
      {"nope 1", "Unknown command 'nope'"},
      {"time_add 1 2 3", "wrong argument count"},
      {"time_add x", "cannot parse 'x' as int for 'hours'"},
      {"time_add 1 2,5", "cannot parse '2,5' as float"},
      {"time_add 99999999999", "cannot parse"},
      {"game_speed warp", "cannot parse 'warp' as enum"},
      {"step 1 maybe", "cannot parse 'maybe' as bool"},
      {"ec_emit boom", "InvalidOperationException: Event 'boom' is not registered"},
  };
  for (const auto& r : rows) {
    const auto result = console.Execute(r.line);
    EXPECT_FALSE(result.ok) << r.line;
    // Must stop the test on failure, because the first line is read next.
    ASSERT_EQ(result.lines.size(), 1u) << r.line;
    EXPECT_THAT(result.lines[0], HasSubstr(r.answer)) << r.line;
  }
  // The refused lines never reached a recording handler, so nothing half-parsed was run.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(console.Execute("step").ok);
}

TEST_F(Console, HelpListsNamesSignaturesAndTexts) {
  std::vector<std::string> shown;
  // The help text is observed through OnOutput, which is called once per line.
  console.OnOutput.Subscribe([&](const std::string& line) { shown.push_back(line); });
  console.Execute("help time_add");
  EXPECT_THAT(shown, ElementsAre("time_add <int hours=0> <float factor=1.5> - Сдвинуть время на часы"));
  shown.clear();
  console.Execute("help");
  // Plain help prints exactly as many lines as Commands() has entries.
  EXPECT_EQ(shown.size(), console.Commands().size());
}

// A console reading a pipe as its standard input; the test writes the lines and closes the writing end.
class ConsoleStdin : public ::testing::Test {
 protected:
  ConsoleStdin() { EXPECT_EQ(::pipe(fds), 0); }
  // The reader is stopped first, so that it no longer uses the reading end when that is closed
  // last.
  ~ConsoleStdin() override {
    if (front) front->Stop();
    CloseInput();
    ::close(fds[0]);
  }
  // Builds the front end on first use and returns the same one afterwards. Tests may use front
  // directly only after a first call to this.
  engine::console::StdinFrontEnd& Front() {
    if (!front)
      front.emplace(console, fds[0], [this](const std::string& line) { printed.push_back(line); });
    return *front;
  }
  // The whole text must go into the pipe in one call; a shorter write counts as a failure.
  void Write(const std::string& input) {
    ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  }
  void CloseInput() {
    if (fds[1] < 0) return;
    ::close(fds[1]);
    // Marks the end as closed, so the destructor's second call does nothing and cannot close a
    // descriptor number that was reused meanwhile.
    fds[1] = -1;
  }
  // The reader runs on real time while the frames run on the virtual clock: give it a little each frame.
  bool RunUntil(const std::function<bool()>& done) {
    return h.RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done();
        },
        2500);
  }

  testing_support::Harness h;
  std::shared_ptr<DebugConsole> console = std::make_shared<DebugConsole>();
  int fds[2] = {-1, -1};
  std::vector<std::string> printed;
  // Declared last and so destroyed first, while the console, the pipe numbers and the printed list
  // it was built with still exist.
  std::optional<engine::console::StdinFrontEnd> front;
};

TEST_F(ConsoleStdin, ReadsLinesOnAThreadAndRunsThemOnTheMainLoop) {
  std::vector<int> got;
  console->Add("add", "",
               [&](int a, int b) -> std::string {
                 got.push_back(a + b);
                 return "sum " + std::to_string(a + b);
               },
               {{"a"}, {"b", "10"}});
  Front().Start();
  // Covers three line shapes: the carriage return is dropped before "4" is parsed, the empty line
  // gives no answer, and the unknown name gives an error line. The default of 10 for b makes "add
  // 4" answer 14.
  Write("add 2 3\nadd 4\r\n\nbogus\n");
  CloseInput();
  // Both conditions are needed: the answers come from the main loop, the end of input from the
  // reader thread.
  EXPECT_TRUE(RunUntil([&] { return printed.size() >= 3 && front->AtEndOfInput(); }));
  EXPECT_THAT(printed, ElementsAre("sum 5", "sum 14", HasSubstr("Unknown command 'bogus'")));
  EXPECT_THAT(got, ElementsAre(5, 14));
  h.RunFrames(2);  // the game goes on after the end of input
}

TEST_F(ConsoleStdin, StopWakesAReaderWaitingOnInputThatStaysOpen) {
  // The reader sleeps until input arrives; Stop must end it with the writing end still open.
  Front().Start();
  Write("help\n");
  // An answer proves that the reader has taken its first input, so Stop then meets a thread with
  // nothing more to read.
  EXPECT_TRUE(RunUntil([&] { return !printed.empty(); }));
  front->Stop();
  front->Stop();  // a second stop has nothing left to do
  front.reset();
}

TEST_F(ConsoleStdin, AskedToQuitAtTheEndOfInputItQuitsOnceTheCommandsReadHaveRun) {
  console->Add("add", "", [](int a, int b) { return "sum " + std::to_string(a + b); }, {{"a"}, {"b", "10"}});
  Front().SetQuitAtEndOfInput(true);
  // Capturing begins before Start, so no line logged by the front end can be missed.
  engine::LogCapture log;
  front->Start();
  // The last line has no line break: it still runs before the quit.
  Write("add 2 3\nadd 4");
  CloseInput();
  EXPECT_TRUE(RunUntil([&] { return h.player().HasQuit(); }));
  EXPECT_THAT(printed, ElementsAre("sum 5", "sum 14"));
  EXPECT_EQ(log.Count("[DebugConsole] End of standard input: the commands read have run; quitting."), 1u)
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("commands are no longer read")) << "one line says it";
}

// With gates, nothing runs before the game is ready, each line waits for the game to settle (and the frame
// after a line is left to it), and the quit at the end of the input waits for the game to settle too.
TEST_F(ConsoleStdin, GatedLinesWaitForTheReadyGameAndEachForItToSettle) {
  bool ready = false;
  bool settled = true;
  console->Add("walk", "", [&] {
    // The handler itself unsettles the game, so the gate is closed by the time "stop" is next in
    // line.
    settled = false;
    return std::string("walking");
  });
  console->Add("stop", "", [] { return std::string("stopped"); });
  Front().SetQuitAtEndOfInput(true);
  // The first gate asks whether the game is ready, the second also whether it has settled. Both
  // are set before Start, so no line can run ungated.
  front->SetGates([&] { return ready; }, [&] { return ready && settled; });
  engine::LogCapture log;
  front->Start();
  Write("walk\nstop\n");
  CloseInput();

  // Waits until all input has been read. The empty output below is then due to the gate and not to
  // a slow reader.
  ASSERT_TRUE(RunUntil([&] { return front->AtEndOfInput(); }));
  h.RunFrames(5);
  EXPECT_THAT(printed, ::testing::IsEmpty()) << "the game is not ready";
  EXPECT_FALSE(log.ContainsPart("running the commands"));

  ready = true;
  ASSERT_TRUE(RunUntil([&] { return !printed.empty(); }));
  EXPECT_EQ(log.Count("[DebugConsole] The game is ready: running the commands from standard input."), 1u);
  // Gives "stop" five frames in which it would run if it did not wait for the walk.
  h.RunFrames(5);
  EXPECT_THAT(printed, ElementsAre("walking")) << "the walk has not settled";
  EXPECT_FALSE(h.player().HasQuit());

  settled = true;
  // Settling releases the held line first and then the quit, which has to come after the last
  // command.
  ASSERT_TRUE(RunUntil([&] { return h.player().HasQuit(); }));
  EXPECT_THAT(printed, ElementsAre("walking", "stopped"));
  EXPECT_EQ(log.Count("[DebugConsole] End of standard input: the commands have run and the game has settled; "
                      "quitting."),
            1u)
      << log.Dump();
}

// Line gates see the line waiting to run: one that lets only the commands marked to run before the game is
// ready through ("tap") runs the tap at once and holds the next command, in its order, until the game is ready.
TEST_F(ConsoleStdin, LineGatesLetSomeCommandsRunWhileOthersWaitInTheirOrder) {
  bool ready = false;
  std::vector<std::string> asked;
  console->Add("tap", "", [] { return std::string("tapped"); });
  console->Add("tap", "", [](std::string) { return std::string("tapped one"); });
  console->Add("buy", "", [] { return std::string("bought"); });
  // Marks the command by name, ignoring case, and reports whether such a command exists.
  EXPECT_TRUE(console->AllowBeforeReady("TAP"));
  EXPECT_FALSE(console->AllowBeforeReady("sell")) << "no such command";
  EXPECT_TRUE(console->RunsBeforeReady("tap \"a b\"")) << "every overload, whatever its words";
  EXPECT_FALSE(console->RunsBeforeReady("buy"));
  // A blank line names no command, so it is not let through early.
  EXPECT_FALSE(console->RunsBeforeReady("  "));
  const auto gate = [&](const std::string& next) {
    asked.push_back(next);
    return ready || console->RunsBeforeReady(next);
  };
  // One function serves as both gates. Unlike the gates without parameters, it receives the
  // waiting line and can decide by command.
  Front().SetGates(engine::console::StdinFrontEnd::LineGate(gate), engine::console::StdinFrontEnd::LineGate(gate));
  front->Start();
  Write("tap\nbuy\ntap\n");

  ASSERT_TRUE(RunUntil([&] { return !printed.empty(); }));
  // The gate would let the second "tap" through, but only the line at the front is considered, so
  // "buy" holds it back.
  h.RunFrames(5);
  EXPECT_THAT(printed, ElementsAre("tapped")) << "the second tap waits behind the purchase";
  EXPECT_THAT(asked, ::testing::Contains("buy"));
  ready = true;
  ASSERT_TRUE(RunUntil([&] { return printed.size() == 3; }));
  EXPECT_THAT(printed, ElementsAre("tapped", "bought", "tapped"));
}

TEST(ConsoleOverlay, RunsTheInputLineKeepsHistoryAndShowsTheLogPlainWithoutItsDebugLines) {
  testing_support::Harness h;
  using Overlay = engine::console::ConsoleOverlay;
  auto console = std::make_shared<DebugConsole>();
  console->Add("echo", "", [](std::string s) { return "echo " + s; });
  Overlay overlay(console);

  overlay.OnText("echo hi");
  EXPECT_EQ(overlay.InputLine(), "") << "hidden: typing goes to the game";
  EXPECT_FALSE(overlay.OnKey(Overlay::Key::Enter));
  overlay.Toggle();
  // The backquote is filtered out of typed text, which is why the entry and the history hold "echo
  // hi" without it.
  overlay.OnText("echo hi`");
  EXPECT_TRUE(overlay.OnKey(Overlay::Key::Enter));
  engine::Log::Warning("<b>[Shop]</b> nothing to buy");
  engine::Log::Debug("[BlackBox] app_start t_ms=1");
  engine::Log::Error("[Shop] missing id");

  std::vector<std::string> texts;
  for (const auto& e : overlay.Entries()) texts.push_back(e.text);
  // The typed line is shown with "> " before its answer. Log lines follow in order, without their
  // tags, and the debug line is left out.
  EXPECT_THAT(texts, ElementsAre("> echo hi", "echo hi", "[Shop] nothing to buy", "[Shop] missing id"));
  EXPECT_EQ(overlay.WarningCount(), 1);
  EXPECT_EQ(overlay.ErrorCount(), 1);

  EXPECT_TRUE(overlay.OnKey(Overlay::Key::Up));
  EXPECT_EQ(overlay.InputLine(), "echo hi") << "history";
  // This letter takes two bytes in UTF-8; erasing a single byte would leave a broken character in
  // the line.
  overlay.OnText("ß");
  overlay.OnKey(Overlay::Key::Backspace);
  EXPECT_EQ(overlay.InputLine(), "echo hi") << "one whole character erased";
  // A "<" with no closing ">" is kept as ordinary text.
  EXPECT_EQ(Overlay::StripTags("<color=#FF0000>red</color> a<b"), "red a<b");
}


TEST(ConsoleOverlay, LogCounterCommandSwitchesTheCounterAndLeavesWithTheOverlay) {
  testing_support::Harness h;
  using Overlay = engine::console::ConsoleOverlay;
  auto console = std::make_shared<DebugConsole>();
  {
    // Lives in its own block, so that it is destroyed before the last check while the console goes
    // on.
    Overlay overlay(console);
    struct Step {
      const char* line;
      bool ok;
      bool counter;
      const char* answer;
    };
    // The order matters, since the counter's state carries over from row to row: the fourth row
    // asks for "on" while it is on and must not switch it off. The last row fails to parse and
    // leaves the state alone.
    const Step steps[] = {
        {"log_counter", true, true, "Log counter on"},  // no argument: switches
        {"log_counter", true, false, "Log counter off"},
        {"log_counter true", true, true, "Log counter on"},
        {"log_counter 1", true, true, "Log counter on"},
        {"LOG_COUNTER false", true, false, "Log counter off"},
        {"log_counter maybe", false, false, "cannot parse 'maybe' as bool for 'on'"},
    };
    for (const Step& s : steps) {
      const auto result = console->Execute(s.line);
      EXPECT_EQ(result.ok, s.ok) << s.line;
      EXPECT_EQ(overlay.counterPopup, s.counter) << s.line;
      ASSERT_EQ(result.lines.size(), 1u) << s.line;
      EXPECT_THAT(result.lines[0], HasSubstr(s.answer)) << s.line;
    }
    // Help for one name lists each overload on its own line, which tells the switching form from
    // the one with an argument.
    EXPECT_THAT(console->Execute("help log_counter").lines,
                ElementsAre("log_counter <bool on> - Shows (true) or hides (false) the floating count of "
                            "warnings and errors",
                            "log_counter - Switches the floating count of warnings and errors on or off"));
  }
  // Its handlers answer through the overlay: gone with it.
  EXPECT_THAT(console->Execute("log_counter").lines, ElementsAre(HasSubstr("Unknown command")));
}

}  // namespace console_tests
