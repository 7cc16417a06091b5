#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ExecutableRuns.h"

namespace reactive_play_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::AnyOf;


// The headless game started with its standard input kept open, as a driver or a terminal keeps it: its
// output is read as it comes, and the test decides when and how the run ends.
class LiveRun {
 public:
  explicit LiveRun(const std::string& dataDir) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      ::execl(DROMAK_EXECUTABLE, DROMAK_EXECUTABLE, "--headless", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~LiveRun() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
  }

  // Reads the output until it holds `text` after `from`, or `seconds` have gone; true when it does.
  bool WaitFor(const std::string& text, double seconds, std::size_t from = 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (output.find(text, from) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
    return true;
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  void Signal(int signal) { ::kill(pid_, signal); }

  // Reads to the end of the output and waits for the exit, at most `seconds`: the exit status, -1 when the
  // run did not end by then or ended by a signal.
  int Exit(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return -1;
      if (!ReadSome(static_cast<int>(left.count()))) break;
    }
    int status = 0;
    for (int tries = 0; tries < 100; ++tries) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(50 * 1000);
    }
    return -1;
  }

  std::string output;

 private:
  // One read of what is there within `milliseconds`; false at the end of the output or when nothing came.
  bool ReadSome(int milliseconds) {
    pollfd p{output_, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool exited_ = false;
};

class ReactivePlayExecutable : public executable_runs::ScratchFolderTest {
 protected:
  ReactivePlayExecutable() : ScratchFolderTest("dromak_e2e_reactive_") {}
};

// A fresh game's first screens come in one order, each announced after the tap before it: the hero choice,
// offered while the game still loads, then the consent over the greeting, then the greeting's two lines.
TEST_F(ReactivePlayExecutable, TheFirstScreensComeInTheirOrderEachAnnouncedAfterTheTapBeforeIt) {
  LiveRun run(folder);
  const std::string first = "[UI] CharacterScreen waits for the player: ";
  ASSERT_TRUE(run.WaitFor(first, 60)) << run.output;
  std::size_t at = run.output.find(first);
  EXPECT_EQ(run.output.find("[UI] DialogueWindow"), std::string::npos) << "the hero choice is the first screen\n"
                                                                        << run.output;
  const struct {
    const char* press;
    const char* on;
    const char* next;
  } taps[] = {{"Confirm", "CharacterScreen", "[UI] ModalPopupViewTemplate waits for the player: ButtonConfirm"},
              {"ButtonConfirm", "ModalPopupViewTemplate", "[UI] DialogueWindow waits for the player: Skip"},
              {"Skip", "DialogueWindow", "[UI] DialogueWindow waits for the player: Skip"}};
  for (const auto& tap : taps) {
    run.Send(std::string("ui_press ") + tap.press);
    const std::string pressed = std::string("Pressed ") + tap.press + " on " + tap.on + ".";
    ASSERT_TRUE(run.WaitFor(pressed, 30, at)) << run.output;
    at = run.output.find(pressed, at) + pressed.size();
    ASSERT_TRUE(run.WaitFor(tap.next, 30, at)) << "nothing announced after " << tap.press << " before " << tap.next
                                               << "\n"
                                               << run.output;
    at = run.output.find(tap.next, at);
  }
  run.Send("quit");
  EXPECT_EQ(run.Exit(60), 0) << run.output;
}

// The thimbles table waits for a cup picked by a ray from its camera, not for a button: the free game says
// so in a waiting line that names its cups once its dialogue is skipped, and a press on a cup plays it (the
// reward offer follows, and the table stops waiting). The stake game shares the table and its wait.
TEST_F(ReactivePlayExecutable, TheThimblesTableNamesItsCupsAndAPressedCupPlays) {
  for (const std::string game : {"ThimblesNoBid", "ThimblesBid"}) {
    SCOPED_TRACE(game);
    std::filesystem::remove_all(folder);
    LiveRun run(folder);
    // The hero choice, the consent and the greeting's two lines, then the game from the console.
    std::size_t at = 0;
    for (const auto& [waits, press] : std::vector<std::pair<std::string, std::string>>{
             {"[UI] CharacterScreen waits", "Confirm"}, {"ButtonConfirm", "ButtonConfirm"},
             {"[UI] DialogueWindow waits", "Skip"}, {"[UI] DialogueWindow waits", "Skip"}}) {
      ASSERT_TRUE(run.WaitFor(waits, 60, at)) << run.output;
      at = run.output.find(waits, at) + waits.size();
      run.Send("ui_press " + press);
      const std::string pressed = "Pressed " + press;
      ASSERT_TRUE(run.WaitFor(pressed, 30, at)) << run.output;
      at = run.output.find(pressed, at) + pressed.size();
    }
    ASSERT_TRUE(run.WaitFor("[UI] HUD waits", 60, at)) << run.output;
    run.Send("minigame_open " + game);
    // Each waiting line is answered (its dialogue skipped, the stake's currency and size taken) until the
    // table names its cups.
    const std::regex waiting(R"(\[UI\] (\S+) waits for the player: ([^\n]*)\n)");
    const std::regex stake(R"((Size_\d+))");
    // A currency card shows only its currency's icon; the line names the currency.
    const std::regex currency(R"re((Card_\d+) "(RUB|USD|Seeds|Case)")re");
    bool cups = false;
    for (int line = 0; line < 12 && !cups; ++line) {
      std::smatch found;
      ASSERT_TRUE(run.WaitFor("[UI] ", 60, at)) << "the game waits with no line\n" << run.output;
      ASSERT_TRUE(run.WaitFor("\n", 5, run.output.find("[UI] ", at))) << run.output;
      const std::string rest = run.output.substr(run.output.find("[UI] ", at));
      ASSERT_TRUE(std::regex_search(rest, found, waiting)) << rest;
      at = run.output.find("[UI] ", at) + static_cast<std::size_t>(found.length(0));
      const std::string view = found[1];
      const std::string buttons = found[2];
      if (buttons.find("Cup1 \"cup 1\", Cup2 \"cup 2\", Cup3 \"cup 3\"") != std::string::npos) {
        cups = true;
        run.Send("ui_press Cup2");
        const std::string pressed = "Pressed Cup2 on " + view + ".";
        ASSERT_TRUE(run.WaitFor(pressed, 30, at)) << run.output;
        at = run.output.find(pressed, at) + pressed.size();
        break;
      }
      std::smatch size;
      // The board's line may come again before the game's first screen shows.
      if (view == "HUD") continue;
      if (view == "DialogueWindow")
        run.Send("ui_press Skip");
      else if (std::regex_search(buttons, size, stake))
        run.Send("ui_press " + size[1].str());
      else if (std::regex_search(buttons, size, currency))
        run.Send("ui_press " + size[1].str());
      else
        FAIL() << "an unexpected screen before the cups: " << found[0];
    }
    ASSERT_TRUE(cups) << run.output;
    // The pick plays: the next waiting line is another screen's.
    ASSERT_TRUE(run.WaitFor("[UI] ", 60, at)) << run.output;
    const std::size_t next = run.output.find("[UI] ", at);
    EXPECT_EQ(run.output.find("Cup1", next), std::string::npos) << run.output.substr(next);
    run.Send("quit");
    EXPECT_EQ(run.Exit(60), 0) << run.output;
  }
}

// A headless run has no window to close: SIGTERM (a service manager's stop) and SIGINT (Ctrl+C) end it as
// the window's close does, with the quit's saving and shutdown, and status 0.
struct EndingSignal {
  int signal;
  const char* name;
};

class EndingSignals : public ReactivePlayExecutable, public ::testing::WithParamInterface<EndingSignal> {};

TEST_P(EndingSignals, SaveAndQuitWithStatusZero) {
  const EndingSignal& ending = GetParam();
  LiveRun run(folder);
  ASSERT_TRUE(run.WaitFor("[UI] CharacterScreen waits for the player", 60)) << run.output;
  run.Send("ui_press ScrollForward");
  ASSERT_TRUE(run.WaitFor("Pressed ScrollForward on CharacterScreen.", 30)) << run.output;
  const auto signalled = run.output.size();
  run.Signal(ending.signal);
  EXPECT_EQ(run.Exit(60), 0) << run.output;
  const std::string after = run.output.substr(signalled);
  EXPECT_THAT(after, HasSubstr(std::string("[HeadlessBackend] ") + ending.name +
                               " received: saving and quitting as a closed window does."));
  // The quit's own steps ran: the app's exit handlers and the save of the player's data, uploaded as it goes
  // (or found the same as the copy an earlier save uploaded, on a slow machine that reached one first).
  EXPECT_THAT(after, HasSubstr("[OfflineBonus] OnAppExit"));
  EXPECT_THAT(after, AnyOf(HasSubstr("[FileCloudSaveController]: Uploaded"),
                           HasSubstr("[CloudSyncController]: Payload unchanged, skipping upload")));
  EXPECT_TRUE(fs::exists(folder + "/PlayerData")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Headless, EndingSignals,
                         ::testing::Values(EndingSignal{SIGTERM, "SIGTERM"}, EndingSignal{SIGINT, "SIGINT"}),
                         [](const auto& info) { return std::string(info.param.name); });


}  // namespace reactive_play_executable_tests
