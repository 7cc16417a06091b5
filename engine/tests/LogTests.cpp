/*
 * Follows log lines from the call to each place they can end up: in-memory captures, the console,
 * the log file and the MessageReceived listeners. The log is global state, so the fixture shuts it
 * down and puts levels and trace switches back after each test. Init opens the file and Shutdown
 * closes it, while captures and listeners also work with no file open. Captures get a line at once
 * from whichever thread wrote it; listeners run on the main thread, so a line from a worker waits
 * for the next frame.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace log_tests {

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::LogOption;
using engine::LogType;

// Reads the bytes untranslated, so line ends and UTF-8 text compare exactly. A file that cannot be
// opened reads as empty text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Leaves the log as the other tests expect it: console at info, traces on, no file.
class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Log::Shutdown();
    Log::SetConsoleLevel(LogLevel::Info);
    // Resets every type, because a failed ASSERT inside a test can return before that test turns
    // its own switch back on.
    for (auto type : {LogType::Debug, LogType::Log, LogType::Warning, LogType::Error, LogType::Exception})
      Log::SetStackTrace(type, true);
  }
};

// An exception that brings its own stack trace through IStackTraceCarrier, to contrast with plain
// standard exceptions, which have none to give.
class TracedError : public std::runtime_error, public engine::IStackTraceCarrier {
 public:
  TracedError() : std::runtime_error("bad state") {}
  std::string StackTrace() const override { return "at Board.Move()\nat Game.Tick()"; }
};

TEST_F(LogTest, CaptureRecordsExactTextsAndTypesInOrder) {
  LogCapture capture;
  Log::Debug("[Board] debug line");
  Log::Info("[Game] Игра началась: уровень 3");
  Log::Warning("[Shop] 🛒 empty");
  Log::Error("[Net] timeout");
  // The logged text is a type name, a colon and the message. The name is not always the C++ class
  // name: TimeoutError is written as TimeoutException, and out_of_range appears without its
  // namespace.
  Log::Exception(engine::TimeoutError("late"));
  // An exception_ptr is unpacked to the same form as an exception passed directly.
  Log::Exception(std::make_exception_ptr(std::out_of_range("index 7")));

  const std::vector<std::string> expected{"[Board] debug line",     "[Game] Игра началась: уровень 3",
                                          "[Shop] 🛒 empty",      "[Net] timeout",
                                          "TimeoutException: late", "out_of_range: index 7"};
  EXPECT_EQ(capture.Lines(), expected);
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].type, LogType::Debug);
  EXPECT_EQ(entries[1].type, LogType::Log);
  EXPECT_EQ(entries[2].type, LogType::Warning);
  EXPECT_EQ(entries[3].type, LogType::Error);
  EXPECT_EQ(entries[4].type, LogType::Exception);
  EXPECT_EQ(capture.Count(LogType::Exception), 2u);
  EXPECT_TRUE(capture.Contains(LogType::Log, "[Game] Игра началась: уровень 3"));
  // Contains compares the whole line, so a mere beginning does not match; ContainsPart looks for a
  // substring.
  EXPECT_FALSE(capture.Contains("[Game] Игра началась"));
  EXPECT_TRUE(capture.ContainsPart("Игра началась"));
}

TEST_F(LogTest, CapturesSeeOnlyWhatIsWrittenWhileTheyLive) {
  Log::Info("[T] before");
  LogCapture outer;
  {
    // Captures nest: both receive the line written here, and the end of the inner one does not
    // disturb the outer one.
    LogCapture inner;
    Log::Info("[T] both");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"[T] both"});
  }
  Log::Info("[T] after");
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"[T] both", "[T] after"}));
}

TEST_F(LogTest, CaptureKeepsEveryLineFromManyThreadsInEachThreadsOrder) {
  LogCapture capture;
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // Each line carries its thread and its position, such as "3:17", so the order can be checked
      // afterwards.
      for (int i = 0; i < kLines; ++i) Log::Debug(std::to_string(t) + ":" + std::to_string(i));
    });
  for (auto& thread : threads) thread.join();

  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
  std::vector<int> next(kThreads, 0);
  for (const auto& line : lines) {
    const auto colon = line.find(':');
    const int t = std::stoi(line.substr(0, colon));
    EXPECT_EQ(std::stoi(line.substr(colon + 1)), next[t]++) << line;
  }
}

TEST_F(LogTest, ConsolePrintsTheTextAloneFromItsLevelUp) {
  struct Case {
    LogLevel level;
    std::string expected;
  };
  // A level lets through itself and everything more severe: Info hides only the debug line, Error
  // leaves one line, Off leaves none. The expected text has no level prefix, unlike the lines in
  // the file.
  const std::vector<Case> cases{
      {LogLevel::Info, "[Game] Привет\n[Game] warn\n[Game] error\n"},
      {LogLevel::Debug, "[Game] debug\n[Game] Привет\n[Game] warn\n[Game] error\n"},
      {LogLevel::Error, "[Game] error\n"},
      {LogLevel::Off, ""},
  };
  for (const auto& c : cases) {
    Log::SetConsoleLevel(c.level);
    ::testing::internal::CaptureStdout();
    Log::Debug("[Game] debug");
    Log::Info("[Game] Привет");
    Log::Warning("[Game] warn");
    Log::Error("[Game] error");
    // Fetching the output also ends the capture, which has to happen before the next case starts
    // one, since gtest allows a single stdout capture at a time.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.expected) << static_cast<int>(c.level);
  }
}

TEST_F(LogTest, FileKeepsOneRunBeforeAndGetsEveryLevel) {
  engine::TestDataFolder folder;
  const auto logs = folder.Path() + "/logs";
  const auto current = logs + "/" + Log::kFileName;
  const auto previous = logs + "/" + Log::kPreviousFileName;

  // Off silences the console alone; the file still receives the debug line that follows.
  Log::Init({logs, LogLevel::Off});
  EXPECT_EQ(Log::FilePath(), current);
  Log::Debug("[Run] первый запуск");
  Log::Shutdown();
  EXPECT_EQ(Log::FilePath(), "");

  // Opening the log again moves the first run's file to the previous name and starts a new one, so
  // "второй"-style later lines never mix with the first run.
  Log::Init({logs, LogLevel::Off});
  Log::Info("[Run] second");
  Log::Shutdown();
  EXPECT_NE(ReadFile(current).find("[info] [Run] second\n"), std::string::npos);
  EXPECT_EQ(ReadFile(current).find("первый"), std::string::npos);
  // Debug reaches the file although the console shows nothing.
  EXPECT_NE(ReadFile(previous).find("[debug] [Run] первый запуск\n"), std::string::npos);

  // A third run, with no lines of its own, pushes the second into the previous file and the first
  // out of existence.
  Log::Init({logs, LogLevel::Off});
  Log::Shutdown();
  EXPECT_EQ(ReadFile(previous).find("первый"), std::string::npos) << "only one earlier run is kept";
  EXPECT_NE(ReadFile(previous).find("[Run] second"), std::string::npos);
}

TEST_F(LogTest, ErrorsReachTheFileWithoutAFlush) {
  engine::TestDataFolder folder;
  Log::Init({folder.Path(), LogLevel::Off});
  Log::Error("[Save] disk full");
  // Read while the log is still open, so the line must have been pushed to disk by the error call
  // itself. The exception below is held to the same rule.
  EXPECT_NE(ReadFile(Log::FilePath()).find("[Save] disk full"), std::string::npos);
  Log::Exception(engine::InvalidOperation("no slot"));
  EXPECT_NE(ReadFile(Log::FilePath()).find("InvalidOperationException: no slot"), std::string::npos);
}

TEST_F(LogTest, EveryLineReachesTheFileWithinAboutASecondWhileTheRunGoesOn) {
  engine::TestDataFolder folder;
  Log::Init({folder.Path(), LogLevel::Off});
  Log::Info("[Run] still running");
  Log::Debug("[Run] a detail");
  // No flush, no error, no shutdown: the file catches up on its own. The wait is generous for loaded
  // machines; the flush comes once a second.
  std::string text;
  // Waits at most 50 times 100 ms, about five seconds, and stops as soon as the later of the two
  // lines is visible.
  for (int i = 0; i < 50 && text.find("[Run] a detail") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    text = ReadFile(Log::FilePath());
  }
  EXPECT_NE(text.find("[info] [Run] still running\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[debug] [Run] a detail\n"), std::string::npos) << text;
}

TEST_F(LogTest, TheFileAndTheConsoleGetTextWithoutRichTextTags) {
  engine::TestDataFolder folder;
  Log::Init({folder.Path(), LogLevel::Info});
  LogCapture capture;
  ::testing::internal::CaptureStdout();
  Log::Warning("<color=#FF0000>Warning: Localization key Main/x not found</color>");
  Log::Info("<b>ScenesController:</b> 'Boot' -> 'Game'");
  // Angle brackets alone do not make a tag: the command placeholders and the "3 < 4" must survive
  // the stripping.
  Log::Info("[Console] map_goto <string flag> <string name>, 3 < 4");
  const std::string console = ::testing::internal::GetCapturedStdout();
  // These lines are below error level, so they may still be buffered; closing the log puts them on
  // disk before the file is read.
  Log::Shutdown();
  const std::string file = ReadFile(folder.Path() + "/" + Log::kFileName);
  for (const std::string* out : {&console, &file}) {
    EXPECT_NE(out->find("Warning: Localization key Main/x not found\n"), std::string::npos) << *out;
    EXPECT_NE(out->find("ScenesController: 'Boot' -> 'Game'\n"), std::string::npos) << *out;
    EXPECT_NE(out->find("map_goto <string flag> <string name>, 3 < 4\n"), std::string::npos)
        << "what is not a tag stays: " << *out;
    EXPECT_EQ(out->find("<color"), std::string::npos) << *out;
    EXPECT_EQ(out->find("<b>"), std::string::npos) << *out;
  }
  // Listeners such as the overlay get the text as written and strip what they show themselves.
  EXPECT_TRUE(capture.Contains("<b>ScenesController:</b> 'Boot' -> 'Game'"));
}

TEST_F(LogTest, AFileThatCannotOpenLeavesTheConsoleWorking) {
  engine::TestDataFolder folder;
  // A file where the folder should be.
  std::ofstream(folder.Path() + "/logs") << "x";
  // Has to exist before Init, because the failure to open is itself reported as a log line during
  // that call.
  LogCapture capture;
  Log::Init({folder.Path() + "/logs", LogLevel::Off});
  // An empty path tells that no file is open; Init neither throws nor stops the log from working.
  EXPECT_EQ(Log::FilePath(), "");
  EXPECT_TRUE(capture.ContainsPart("[Log] Can't open the log file in " + folder.Path() + "/logs"));
  Log::Info("[T] still logging");
  EXPECT_TRUE(capture.Contains("[T] still logging"));
}

TEST_F(LogTest, StackTraceFollowsTheLevelSwitchAndThePerCallOption) {
  struct Case {
    const char* name;
    LogType type;
    LogOption option;
    // The type whose traces are turned off for the case. It may differ from the type being logged,
    // which shows that the switches are independent.
    std::optional<LogType> switchedOff;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"kept by default", LogType::Warning, LogOption::None, std::nullopt, "at A()"},
      {"dropped per call", LogType::Warning, LogOption::NoStackTrace, std::nullopt, ""},
      {"dropped for its level", LogType::Warning, LogOption::None, LogType::Warning, ""},
      {"another level's switch", LogType::Error, LogOption::None, LogType::Warning, "at A()"},
      {"info switched off", LogType::Log, LogOption::None, LogType::Log, ""},
  };
  for (const auto& c : cases) {
    if (c.switchedOff) Log::SetStackTrace(*c.switchedOff, false);
    std::vector<std::string> heard;
    // Scoped to one case, so the listener of the previous case is gone and `heard` gets exactly
    // one entry.
    engine::ScopedSubscription sub(
        Log::MessageReceived,
        Log::MessageReceived.Subscribe(
            [&](LogType, std::string_view, std::string_view trace) { heard.emplace_back(trace); }));
    LogCapture capture;
    // Passes a fixed trace, so the result depends on the switch and the option alone. A trace is
    // sent on only if its type is switched on and the call has not opted out.
    Log::Write(c.type, c.option, "[T] line", "at A()");
    ASSERT_EQ(capture.Size(), 1u) << c.name;
    EXPECT_EQ(capture.Entries()[0].stackTrace, c.expected) << c.name;
    EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.name;
    // The next case expects all switches to be on.
    if (c.switchedOff) Log::SetStackTrace(*c.switchedOff, true);
  }
}

TEST_F(LogTest, ExceptionsSendTheirOwnTraceOnly) {
  LogCapture capture;
  Log::Exception(TracedError());
  // With no trace of its own the exception gets an empty one; the place of the log call is not
  // substituted.
  Log::Exception(std::runtime_error("plain"));
  // The type's switch also suppresses a trace that the exception carries itself.
  Log::SetStackTrace(LogType::Exception, false);
  Log::Exception(TracedError());
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "TracedError: bad state");
  EXPECT_EQ(entries[0].stackTrace, "at Board.Move()\nat Game.Tick()");
  EXPECT_EQ(entries[1].stackTrace, "");
  EXPECT_EQ(entries[2].stackTrace, "");
}

TEST_F(LogTest, MessageReceivedInlineOnTheMainThreadAndAtTheNextPassFromOthers) {
  testing_support::Harness harness;
  harness.RunFrames(1);
  std::vector<std::tuple<LogType, std::string, bool>> heard;
  engine::ScopedSubscription sub(
      Log::MessageReceived,
      Log::MessageReceived.Subscribe([&](LogType type, std::string_view text, std::string_view) {
        // Copies the text, since a view is only good while the characters behind it live, and
        // records which thread the listener runs on.
        heard.emplace_back(type, std::string(text), engine::MainThread::IsMainThread());
      }));

  Log::Info("[Main] inline");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_tuple(LogType::Log, std::string("[Main] inline"), true));

  LogCapture capture;
  // Joined at once, so the worker's call has finished before the checks and the missing second
  // entry is a matter of delivery, not timing.
  std::thread([] { Log::Warning("[Worker] из потока"); }).join();
  // The sinks have it at once; the listeners on the next pass.
  EXPECT_TRUE(capture.Contains(LogType::Warning, "[Worker] из потока"));
  EXPECT_EQ(heard.size(), 1u);
  // One frame delivers the waiting line, and the `true` below shows that it arrives on the main
  // thread.
  harness.RunFrames(1);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], std::make_tuple(LogType::Warning, std::string("[Worker] из потока"), true));
}

// A game logs every few seconds while it plays: a line on the main thread reaches the console and its
// listeners as the caller's text, copied nowhere.
TEST_F(LogTest, AMainThreadLineReachesItsListenerWithoutAllocating) {
  testing_support::Harness harness;
  harness.RunFrames(1);
  std::string heard;
  // Gives the listener room in advance, so its own assignment does not allocate and spoil the
  // count.
  heard.reserve(256);
  engine::ScopedSubscription sub(
      Log::MessageReceived,
      Log::MessageReceived.Subscribe([&](LogType, std::string_view text, std::string_view) { heard = text; }));
  // Longer than a string's inline buffer, so a copy into a new std::string would have to allocate
  // and be counted.
  const std::string line = "[Save] a line well past the small-string size, as a save's log line is";
  // An uncounted first pass, which lets any one-time setup happen outside the measured scope.
  Log::Info(line);
  std::size_t allocations = 0;
  {
    testing_support::AllocationScope scope;
    Log::Info(line);
    // Taken inside the scope and compared after it, so allocations by the test macros stay out of
    // the count.
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(heard, line);
}

TEST_F(LogTest, AListenerThatLogsIsNotCalledAgainAndAFailingOneIsReported) {
  int calls = 0;
  engine::ScopedSubscription echo(
      Log::MessageReceived,
      Log::MessageReceived.Subscribe([&](LogType, std::string_view text, std::string_view) {
        // Stays at 1: the line logged from inside this listener reaches the capture but does not
        // come back to the listeners, which would otherwise recurse without end.
        ++calls;
        Log::Info("[Echo] " + std::string(text));
      }));
  // Its exception must not escape from Log::Info to the caller; it becomes a log line of its own.
  engine::ScopedSubscription failing(
      Log::MessageReceived,
      Log::MessageReceived.Subscribe(
          [](LogType, std::string_view, std::string_view) { throw std::logic_error("listener broke"); }));
  LogCapture capture;
  Log::Info("[T] hello");
  EXPECT_EQ(calls, 1);
  // The order shows the path: the capture has the line before the listeners run, then the echo
  // appears, then the report about the second listener. The report does not reach the echo either,
  // or a fourth line would follow.
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                 "[T] hello", "[Echo] [T] hello",
                                 "[Log] A MessageReceived listener failed: logic_error: listener broke"}));
}

// Counts argument evaluations, the visible trace of whether a switch-only call was compiled in.
int g_evaluations = 0;
// Referenced only inside switch-only calls, which a build without their switch leaves out.
[[maybe_unused]] int Evaluate() {
  return ++g_evaluations;
}

// A switch-only call evaluates its arguments only in a build with its switch, each argument once.
TEST(LogSwitchTest, SwitchOnlyCallsAreAbsentWithoutTheirSwitch) {
  QA_TRACE(Evaluate());
  MEMORY_DIAG(Evaluate(), Evaluate());
  // Comes to 0 with neither switch and 3 with both: one for the single trace argument and two for
  // the diagnostic pair.
  EXPECT_EQ(g_evaluations, (engine::kQaTraceCompiled ? 1 : 0) + (engine::kMemoryDiagCompiled ? 2 : 0));
}

}  // namespace log_tests
