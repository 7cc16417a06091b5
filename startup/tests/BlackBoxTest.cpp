/*
 * Drives StartupBlackBox through whole launches and checks what it leaves in its file and what it
 * sends to analytics. A new launch is simulated by resetting the box's memory while the data
 * folder stays, or by a forked child that exits or dies by a signal. Crumbs go in through Record,
 * are read back from the file as JSON, and come out through Flush into a dispatcher that keeps the
 * events it accepts. The box is static state shared by the tests, so the fixture resets it before
 * and after each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/json/JsonLibrary.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace black_box_test {

using ::testing::ElementsAre;
using testing_support::Harness;

// The parameters are an array of pairs rather than an object, because nlohmann::json sorts object
// keys and the tests check the order of sending.
struct SentEvent {
  std::string name;
  nlohmann::json params;  // key -> value, in order as an array of [key, value]
  // Strings come back bare and other values through dump(), so the number 1 reads as the text 1
  // and a test can compare either kind with a plain string. A missing key gives a marker text
  // instead of failing.
  std::string Param(const std::string& key) const {
    for (const auto& kv : params)
      if (kv[0] == key) return kv[1].is_string() ? kv[1].get<std::string>() : kv[1].dump();
    return "<none>";
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& kv : params) keys.push_back(kv[0]);
    return keys;
  }
};

class RecordingDispatcher : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    nlohmann::json params = nlohmann::json::array();
    std::string stage;
    for (const auto& p : parameters) {
      nlohmann::json value;
      if (p.Value.Is<std::string>())
        value = p.Value.As<std::string>();
      else if (p.Value.Is<std::int32_t>())
        value = p.Value.As<std::int32_t>();
      else
        value = p.Value.As<std::int64_t>();
      if (p.Key == "stage") stage = value.get<std::string>();
      params.push_back({p.Key, value});
    }
    // Throwing before the push keeps a failed event out of sent: with two in failOn, sending one,
    // two and three leaves one and three.
    if (failOn.count(stage)) throw std::runtime_error("provider down");
    sent.push_back({eventName, params});
  }

  std::vector<std::string> Stages() const {
    std::vector<std::string> out;
    for (const auto& e : sent) out.push_back(e.Param("stage"));
    return out;
  }

  std::vector<SentEvent> sent;
  std::set<std::string> failOn;
};

// The file once the crumbs recorded so far are in it.
std::string FileText() {
  StartupBlackBox::WaitUntilStored();
  std::ifstream in(StartupBlackBox::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Uses the json type that sorts its keys, so it suits checks of content, while FileText is for
// checks of field order. A missing or empty file makes parse throw, which gtest reports as a
// failure.
nlohmann::json ReadFile() {
  StartupBlackBox::WaitUntilStored();
  std::ifstream in(StartupBlackBox::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Plants a file as an earlier launch could have left it, replacing what was there. It does not
// wait for the box, so it belongs before the box starts: ahead of the first Record or Flush, or
// right after Relaunch.
void WriteFile(const std::string& text) {
  std::ofstream out(StartupBlackBox::FilePath(), std::ios::binary | std::ios::trunc);
  out << text;
}

class BlackBoxTest : public ::testing::Test {
 protected:
  BlackBoxTest() {
    StartupBlackBox::Testing::Reset();
    h.Boot();
  }
  ~BlackBoxTest() override { StartupBlackBox::Testing::Reset(); }

  // A new launch: the process's memory is gone, the data folder stays.
  void Relaunch() { StartupBlackBox::Testing::Reset(); }

  // Declared first, so it is built before the other members and destroyed after them and after the
  // Reset in the destructor.
  engine::TestDataFolder folder;
  Harness h;
  std::shared_ptr<RecordingDispatcher> dispatcher = std::make_shared<RecordingDispatcher>();
};

// deadStreak counts the launches that started the box since the last clean replay: 1 after the
// first, 2 after the second, and 1 again once a replay has removed the file.
TEST_F(BlackBoxTest, TwoLaunchesReplayTheDeadLaunchAsRipWithItsAttempt) {
  // Launch 1 dies before analytics comes up.
  StartupBlackBox::Record("app_start");
  h.RunFrames(30);
  StartupBlackBox::Record("config_ready", "cache");
  auto first = ReadFile();
  EXPECT_EQ(first["deadStreak"], 1);
  ASSERT_EQ(first["sessions"].size(), 1u);
  EXPECT_EQ(first["sessions"][0]["attempt"], 1);
  EXPECT_EQ(first["sessions"][0]["crumbs"][1]["stage"], "config_ready");
  EXPECT_EQ(first["sessions"][0]["crumbs"][0]["detail"], "");

  // Launch 2 reaches the valve.
  Relaunch();
  StartupBlackBox::Record("app_start");
  EXPECT_EQ(ReadFile()["deadStreak"], 2);
  // Three crumbs are stored: two of launch 1 and one of launch 2. Those of the dead launch go out
  // under the rip name with their attempt added, the running launch's under the plain name without
  // it.
  StartupBlackBox::Flush(dispatcher, true);

  ASSERT_EQ(dispatcher->sent.size(), 3u);
  const auto& rip0 = dispatcher->sent[0];
  EXPECT_EQ(rip0.name, "startup_stage_enter_rip");
  EXPECT_THAT(rip0.Keys(), ElementsAre("stage", "t_unix_ms", "t_ms", "attempt"));
  EXPECT_EQ(rip0.Param("attempt"), "1");
  const auto& rip1 = dispatcher->sent[1];
  EXPECT_THAT(rip1.Keys(), ElementsAre("stage", "t_unix_ms", "t_ms", "detail", "attempt"));
  EXPECT_EQ(rip1.Param("detail"), "cache");
  const auto& live = dispatcher->sent[2];
  EXPECT_EQ(live.name, "startup_stage_enter");
  EXPECT_THAT(live.Keys(), ElementsAre("stage", "t_unix_ms", "t_ms"));
  EXPECT_TRUE(StartupBlackBox::ValveOpen());
  EXPECT_FALSE(std::filesystem::exists(StartupBlackBox::FilePath()));

  // From now on crumbs go straight out and nothing is stored.
  StartupBlackBox::Record("game_ready");
  EXPECT_EQ(dispatcher->sent.back().name, "startup_stage_enter");
  EXPECT_EQ(dispatcher->sent.back().Param("stage"), "game_ready");
  EXPECT_FALSE(std::filesystem::exists(StartupBlackBox::FilePath()));

  // After a clean replay the streak starts again.
  Relaunch();
  StartupBlackBox::Record("app_start");
  EXPECT_EQ(ReadFile()["deadStreak"], 1);
}

TEST_F(BlackBoxTest, DetailIsCutAt180CharactersAndCrumbsStopAt500) {
  const std::string exact(180, 'a');
  const std::string longer = std::string(180, 'b') + "X";
  // 179 ASCII then a two-byte letter straddling the limit: the cut keeps whole characters.
  const std::string cyrillic = std::string(179, 'c') + "жж";
  StartupBlackBox::Record("exact", exact);
  StartupBlackBox::Record("longer", longer);
  StartupBlackBox::Record("cyrillic", cyrillic);
  // Three crumbs are in already, so counting from 3 makes the number in a stage equal to its
  // index. Of the 597 recorded here, step_3 to step_499 fill the session and the last 100 are
  // dropped.
  for (int i = 3; i < 600; ++i) StartupBlackBox::Record("step_" + std::to_string(i));

  auto crumbs = ReadFile()["sessions"][0]["crumbs"];
  ASSERT_EQ(crumbs.size(), 500u);
  EXPECT_EQ(crumbs[0]["detail"], exact);
  EXPECT_EQ(crumbs[1]["detail"], std::string(180, 'b'));
  // Of 181 characters 180 are kept, in 181 bytes, so a cut by bytes would fail here.
  EXPECT_EQ(crumbs[2]["detail"], std::string(179, 'c') + "ж");
  EXPECT_EQ(crumbs[499]["stage"], "step_499");

  // The black box's own failures are still kept past the limit.
  StartupBlackBox::Flush(nullptr, true);
  crumbs = ReadFile()["sessions"][0]["crumbs"];
  ASSERT_EQ(crumbs.size(), 501u);
  EXPECT_EQ(crumbs[500]["stage"], "blackbox_flush_no_dispatcher");
  EXPECT_FALSE(StartupBlackBox::ValveOpen());

  // The valve stays shut after a null dispatcher, so a later flush still replays; the cut detail is sent.
  StartupBlackBox::Flush(dispatcher, true);
  EXPECT_EQ(dispatcher->sent.size(), 501u);
  EXPECT_EQ(dispatcher->sent[1].Param("detail"), std::string(180, 'b'));
}

// Of the ten planted sessions the fifth and sixth have no crumbs. The start drops those two and
// adds its own, so 10 - 2 + 1 = 9 remain; the kept attempts are not renumbered.
TEST_F(BlackBoxTest, StartDropsEmptySessionsAndKeepsTheTenNewest) {
  nlohmann::json sessions = nlohmann::json::array();
  for (int i = 1; i <= 10; ++i)
    sessions.push_back(
        {{"attempt", i},
         {"crumbs",
          {{{"stage", "s" + std::to_string(i)}, {"unixMs", 0}, {"sinceStartMs", 0}, {"detail", ""}}}}});
  sessions[4]["crumbs"] = nlohmann::json::array();  // a launch that died right after starting the box
  sessions[5]["crumbs"] = nullptr;
  WriteFile(nlohmann::json{{"deadStreak", 10}, {"sessions", sessions}}.dump());

  StartupBlackBox::Record("app_start");
  auto store = ReadFile();
  EXPECT_EQ(store["deadStreak"], 11);
  std::vector<int> attempts;
  for (const auto& s : store["sessions"]) attempts.push_back(s["attempt"]);
  EXPECT_THAT(attempts, ElementsAre(1, 2, 3, 4, 7, 8, 9, 10, 11));

  // Nine stored sessions: the next launch makes ten, the one after drops the oldest.
  Relaunch();
  StartupBlackBox::Record("app_start");
  attempts.clear();
  store = ReadFile();
  for (const auto& s : store["sessions"]) attempts.push_back(s["attempt"]);
  EXPECT_THAT(attempts, ElementsAre(1, 2, 3, 4, 7, 8, 9, 10, 11, 12));
  Relaunch();
  StartupBlackBox::Record("app_start");
  attempts.clear();
  store = ReadFile();
  for (const auto& s : store["sessions"]) attempts.push_back(s["attempt"]);
  EXPECT_THAT(attempts, ElementsAre(2, 3, 4, 7, 8, 9, 10, 11, 12, 13));
}

TEST_F(BlackBoxTest, FileKeepsTheRecordFieldOrder) {
  StartupBlackBox::Record("app_start", "x");
  // Checks the raw text, as ReadFile would sort the keys and hide a changed order. Just the two
  // times may vary; the rest, the lack of spaces included, must match exactly.
  EXPECT_THAT(FileText(),
              ::testing::MatchesRegex(
                  R"(\{"deadStreak":1,"sessions":\[\{"attempt":1,"crumbs":\[\{"stage":"app_start",)"
                  R"("unixMs":[0-9]+,"sinceStartMs":[0-9]+,"detail":"x"\}\]\}\]\})"));
}

// The file is rewritten from kept pieces, one crumb at a time; every time it still reads as one compact
// document with the whole trail, the sessions of earlier launches included.
TEST_F(BlackBoxTest, EveryCrumbLeavesTheWholeTrailInOneCompactDocument) {
  for (std::size_t launch = 1; launch <= 3; ++launch) {
    Relaunch();
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string stage = "launch" + std::to_string(launch) + "_crumb" + std::to_string(i);
      // The middle crumb has quotes and a backslash, which must be escaped whenever its stored
      // piece is written again.
      StartupBlackBox::Record(stage, i == 1 ? R"(a "quoted" \ detail)" : "");
      const std::string text = FileText();
      // ordered_json keeps the keys as read and dump() adds no spaces, so the round trip gives the
      // same text only if the file was compact already.
      EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(), text);
      const nlohmann::json store = ReadFile();
      EXPECT_EQ(store["deadStreak"], launch);
      ASSERT_EQ(store["sessions"].size(), launch);
      for (std::size_t earlier = 0; earlier + 1 < launch; ++earlier)
        EXPECT_EQ(store["sessions"][earlier]["crumbs"].size(), 3u);
      const auto& crumbs = store["sessions"][launch - 1]["crumbs"];
      ASSERT_EQ(crumbs.size(), i + 1);
      EXPECT_EQ(crumbs[i]["stage"], stage);
      EXPECT_EQ(crumbs[i]["detail"], i == 1 ? R"(a "quoted" \ detail)" : "");
    }
  }
}

// The trail is replaced whole with every crumb, so a launch killed at any moment leaves it as it stood
// after some crumb: never torn, readable by the next launch.
TEST_F(BlackBoxTest, ALaunchKilledAtAnyMomentLeavesAReadableTrail) {
  for (const int delayUs : {0, 300, 1000, 3000, 8000}) {
    SCOPED_TRACE(delayUs);
    std::filesystem::remove(StartupBlackBox::FilePath());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Relaunch();
      for (int i = 0; i < StartupBlackBox::MaxCrumbsPerSession; ++i)
        StartupBlackBox::Record("crumb_" + std::to_string(i));
      ::_exit(0);
    }
    // A child that has finished by then stays unreaped until waitpid, so its pid still belongs to
    // it and the kill changes nothing.
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (!std::filesystem::exists(StartupBlackBox::FilePath())) continue;  // killed before its first crumb
    const nlohmann::json store = ReadFile();
    ASSERT_EQ(store["sessions"].size(), 1u);
    const auto& crumbs = store["sessions"][0]["crumbs"];
    // How many crumbs got in depends on timing, but they must be the first ones without a gap: 40
    // of them would be crumb_0 to crumb_39.
    for (std::size_t i = 0; i < crumbs.size(); ++i) EXPECT_EQ(crumbs[i]["stage"], "crumb_" + std::to_string(i));
  }
}

// The file is written off the main thread; a launch that ends, even right after its last crumb, waits
// for it, so the whole trail is there.
TEST_F(BlackBoxTest, ALaunchThatEndsLeavesItsWholeTrail) {
  std::filesystem::remove(StartupBlackBox::FilePath());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Relaunch();
    for (int i = 0; i < StartupBlackBox::MaxCrumbsPerSession; ++i)
      StartupBlackBox::Record("crumb_" + std::to_string(i));
    // std::exit runs atexit handlers and static destructors, which gives the box a chance to
    // finish writing; ::_exit, as used in the test above, skips them.
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const nlohmann::json store = ReadFile();
  ASSERT_EQ(store["sessions"].size(), 1u);
  const auto& crumbs = store["sessions"][0]["crumbs"];
  ASSERT_EQ(crumbs.size(), static_cast<std::size_t>(StartupBlackBox::MaxCrumbsPerSession));
  EXPECT_EQ(crumbs.back()["stage"], "crumb_499");
}

// A launch that dies by a signal right after a crumb, while the file's rewrite could not land (a folder
// stands where its temporary file goes): the crumb was journaled before Record returned, and the next
// launch's start folds it into the file, once.
TEST_F(BlackBoxTest, ACrumbRecordedJustBeforeTheProcessDiesReachesTheNextLaunch) {
  const std::string blocker = StartupBlackBox::FilePath() + ".tmp";
  // SIGKILL cannot be caught, so no code of the child runs after it; SIGSEGV could be, hence the
  // reset of its handler below.
  for (const int signal : {SIGKILL, SIGSEGV}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(StartupBlackBox::FilePath());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Relaunch();
      StartupBlackBox::Record("app_start");
      // The first crumb has to be in the file before the folder blocks it, or the count of one
      // checked by the parent would depend on timing.
      StartupBlackBox::WaitUntilStored();
      std::filesystem::create_directory(blocker);
      StartupBlackBox::Record("last_words", "before the crash");
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      // Drops a handler that could turn the signal into another kind of end, which the WTERMSIG
      // check would reject. For SIGKILL the call fails without effect.
      std::signal(signal, SIG_DFL);
      std::raise(signal);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    std::filesystem::remove(blocker);
    ASSERT_EQ(ReadFile()["sessions"][0]["crumbs"].size(), 1u) << "the file's rewrite did not land";

    Relaunch();
    // Relaunch just clears the memory; it is this Record that starts the box and brings the
    // journal in.
    StartupBlackBox::Record("next_start");
    const nlohmann::json sessions = ReadFile()["sessions"];
    ASSERT_EQ(sessions.size(), 2u);
    std::vector<std::string> stages;
    for (const auto& crumb : sessions[0]["crumbs"]) stages.push_back(crumb["stage"]);
    EXPECT_THAT(stages, ElementsAre("app_start", "last_words"));
    EXPECT_EQ(sessions[0]["crumbs"][1]["detail"], "before the crash");
    EXPECT_EQ(sessions[1]["crumbs"][0]["stage"], "next_start");

    // Folded once: the launch after that finds the same two crumbs, not a second copy.
    Relaunch();
    StartupBlackBox::Record("third_start");
    EXPECT_EQ(ReadFile()["sessions"][0]["crumbs"].size(), 2u);
    Relaunch();
  }
}

TEST_F(BlackBoxTest, ADetailWithInvalidUtf8StillReachesTheFile) {
  // Exception texts can carry any bytes; one bad crumb must not stop the trail from being stored.
  StartupBlackBox::Record("app_start");
  StartupBlackBox::Record("bad_bytes", "cut\xff\xfe here");
  StartupBlackBox::Record("after");
  const auto crumbs = ReadFile()["sessions"][0]["crumbs"];
  ASSERT_EQ(crumbs.size(), 3u);
  EXPECT_EQ(crumbs[1]["stage"], "bad_bytes");
  EXPECT_EQ(crumbs[2]["stage"], "after");
}

TEST_F(BlackBoxTest, UnreadableFilesCountAsNoFile) {
  struct Case {
    const char* content;
    int streakAfter;
  };
  // Balanced and valid JSON, but a hundred thousand levels deep: a parser that recurses for each
  // level could run out of stack.
  const std::string deep = R"({"deadStreak": 4, "sessions": [{"attempt": )" + std::string(100000, '[') +
                           std::string(100000, ']') + "}]}";
  // The cases hold bare pointers, so deep has to outlive them. Null or absent sessions cost just
  // the sessions, and the streak still goes from 4 to 5; an array at the top level counts as no
  // file.
  const Case cases[] = {
      {"", 1},
      {"{not json", 1},
      {deep.c_str(), 1},
      {R"({"deadStreak": 4, "sessions": null})", 5},
      {R"({"deadStreak": 4})", 5},
      {R"([1, 2])", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    // Comes before WriteFile, so that the next Record starts the box anew and reads the planted
    // text.
    Relaunch();
    WriteFile(c.content);
    StartupBlackBox::Record("app_start");
    auto store = ReadFile();
    EXPECT_EQ(store["deadStreak"], c.streakAfter);
    EXPECT_EQ(store["sessions"].size(), 1u);
  }
}

TEST_F(BlackBoxTest, ReplaySortsEachSessionByTimeSinceStart) {
  // Both the place in the file and unixMs put late first; just sinceStartMs, 100 against 900, puts
  // early first.
  WriteFile(R"({"deadStreak": 1, "sessions": [{"attempt": 1, "crumbs": [
      {"stage": "late", "unixMs": 5, "sinceStartMs": 900, "detail": ""},
      {"stage": "early", "unixMs": 6, "sinceStartMs": 100, "detail": "d"}]}]})");
  // Flush starts the box itself here; the new session has no crumbs, so the planted two are all
  // that is sent.
  StartupBlackBox::Flush(dispatcher, true);
  EXPECT_THAT(dispatcher->Stages(), ElementsAre("early", "late"));
  EXPECT_EQ(dispatcher->sent[0].Param("t_ms"), "100");
  EXPECT_EQ(dispatcher->sent[0].Param("t_unix_ms"), "6");
}

TEST_F(BlackBoxTest, FlushWithoutPermissionDoesNothingAndASecondFlushIsIgnored) {
  StartupBlackBox::Flush(dispatcher, false);
  EXPECT_FALSE(StartupBlackBox::ValveOpen());
  EXPECT_FALSE(std::filesystem::exists(StartupBlackBox::FilePath())) << "not even started";

  StartupBlackBox::Record("a");
  StartupBlackBox::Flush(dispatcher, true);
  auto other = std::make_shared<RecordingDispatcher>();
  // The open valve is tied to the first dispatcher, so this one gets neither the stored crumb nor
  // the later one.
  StartupBlackBox::Flush(other, true);
  StartupBlackBox::Record("b");
  EXPECT_THAT(dispatcher->Stages(), ElementsAre("a", "b"));
  EXPECT_TRUE(other->sent.empty());
}

TEST_F(BlackBoxTest, AFailedSendKeepsTheFileAndTheNextLaunchReplaysEverythingAgain) {
  engine::LogCapture log;
  StartupBlackBox::Record("one");
  StartupBlackBox::Record("two");
  StartupBlackBox::Record("three");
  dispatcher->failOn = {"two"};
  StartupBlackBox::Flush(dispatcher, true);

  EXPECT_THAT(dispatcher->Stages(), ElementsAre("one", "three"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BlackBox] replay send failed for 'two': provider down"));
  EXPECT_TRUE(log.ContainsPart("flush_send_failed"));
  EXPECT_TRUE(StartupBlackBox::ValveOpen()) << "the valve stays open after a failed replay";
  auto crumbs = ReadFile()["sessions"][0]["crumbs"];
  // The three crumbs and the failure crumb. The file is kept whole although two sends worked, so
  // the next launch sends one and three again.
  ASSERT_EQ(crumbs.size(), 4u);
  EXPECT_EQ(crumbs[3]["stage"], "blackbox_flush_send_failed");

  Relaunch();
  auto next = std::make_shared<RecordingDispatcher>();
  StartupBlackBox::Record("again");
  StartupBlackBox::Flush(next, true);
  EXPECT_THAT(next->Stages(), ElementsAre("one", "two", "three", "blackbox_flush_send_failed", "again"));
  EXPECT_EQ(next->sent[0].name, "startup_stage_enter_rip");
  EXPECT_EQ(next->sent[4].name, "startup_stage_enter");
  EXPECT_FALSE(std::filesystem::exists(StartupBlackBox::FilePath()));
}

TEST_F(BlackBoxTest, RecordLogsTheCrumbAtDebugLevelBufferedThenLive) {
  engine::LogCapture log;
  StartupBlackBox::Record("app_start");
  StartupBlackBox::Record("cfg", "from cache");
  StartupBlackBox::Flush(dispatcher, true);
  StartupBlackBox::Record("ready");
  for (const auto& line : log.Lines(engine::LogType::Log))
    EXPECT_EQ(line.find(" t_ms="), std::string::npos) << "no crumb above debug level: " << line;
  // A line ends in buffered while the valve is shut and in live once it is open; a detail stands
  // between the stage and the time.
  const auto lines = log.Lines(engine::LogType::Debug);
  EXPECT_THAT(lines,
              ::testing::Contains(::testing::MatchesRegex(R"(\[BlackBox\] app_start t_ms=[0-9]+ buffered)")));
  EXPECT_THAT(lines, ::testing::Contains(
                         ::testing::MatchesRegex(R"(\[BlackBox\] cfg from cache t_ms=[0-9]+ buffered)")));
  EXPECT_THAT(lines, ::testing::Contains(::testing::MatchesRegex(R"(\[BlackBox\] ready t_ms=[0-9]+ live)")));
}

}  // namespace black_box_test
