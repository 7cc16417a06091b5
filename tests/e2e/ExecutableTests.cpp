#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ExecutableRuns.h"

namespace executable_tests {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using executable_runs::Run;
using executable_runs::RunDromak;
using executable_runs::Shell;

class Executable : public executable_runs::ScratchFolderTest {
 protected:
  // The container phase crumbs of the last session in the black box file, with their details.
  std::vector<std::pair<std::string, std::string>> PhaseCrumbs(const std::string& dataDir) const {
    std::ifstream in(dataDir + "/startup_blackbox.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::pair<std::string, std::string>> crumbs;
    const auto store = nlohmann::json::parse(text.str(), nullptr, false);
    if (store.is_discarded()) return crumbs;
    for (const auto& crumb : store.at("sessions").back().at("crumbs")) {
      const std::string stage = crumb.at("stage");
      if (stage.rfind("di_pc_", 0) == 0 || stage.rfind("di_sc_", 0) == 0)
        crumbs.emplace_back(stage, crumb.at("detail"));
    }
    return crumbs;
  }
};

std::vector<std::string> Stages(const std::vector<std::pair<std::string, std::string>>& crumbs) {
  std::vector<std::string> stages;
  for (const auto& [stage, detail] : crumbs) stages.push_back(stage);
  return stages;
}

TEST_F(Executable, HeadlessBootLeavesTheContainerPhasesInTheBlackBoxAndNamesTheDataFolder) {
  const auto run = RunDromak("--headless --frames 200 --data-dir " + folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("[Application] Data folder " + folder));
  const auto crumbs = PhaseCrumbs(folder);
  EXPECT_THAT(Stages(crumbs), ElementsAre("di_pc_install_begin", "di_pc_install_end", "di_pc_resolve_end",
                                          "di_pc_resolve_roots", "di_sc_install_end", "di_sc_resolve_end"))
      << run.output;
  const std::map<std::string, std::string> details(crumbs.begin(), crumbs.end());
  EXPECT_THAT(details.at("di_pc_install_end"), ::testing::MatchesRegex("b=[1-9][0-9]*"));
  EXPECT_THAT(details.at("di_pc_resolve_end"), ::testing::MatchesRegex("go=[0-9]+ heap=[0-9]+MB"));
}

TEST_F(Executable, WindowBootUnderAVirtualDisplayLeavesTheSameCrumbs) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const std::string shot = folder + "/shot.png";
  const std::string data = folder + "/data";
  const auto run = RunDromak("--frames 200 --screenshot " + shot + " --data-dir " + data, {}, "xvfb-run -a ");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("running headless"))) << "a window was opened";
  // The views built before the art database is read do not ask it for colours.
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Can't find color"))) << run.output;
  EXPECT_TRUE(fs::exists(shot)) << run.output;
  EXPECT_THAT(Stages(PhaseCrumbs(data)),
              ElementsAre("di_pc_install_begin", "di_pc_install_end", "di_pc_resolve_end",
                          "di_pc_resolve_roots", "di_sc_install_end", "di_sc_resolve_end"))
      << run.output;
}

TEST_F(Executable, HeadlessRunWithCommandsPipedInEndsWhenTheInputDoes) {
  const auto run = RunDromak("--headless --data-dir " + folder, "help\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("quit - Quits the game")) << "the piped command ran";
  EXPECT_THAT(run.output,
              HasSubstr("End of standard input: the commands have run and the game has settled; quitting."));
}

// The command line as a person types it: the help names each value by its placeholder, a bad argument is
// named in one line with status 2, and a second instance on a data folder in use says so in a sentence.
TEST_F(Executable, TheCommandLineAnswersHelpBadArgumentsAndASecondInstanceInPlainLines) {
  // The data folder's lock, held as a running instance holds it.
  const std::string held = folder + "/held";
  fs::create_directories(held);
  const int lock = ::open((held + "/dromak.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const std::string pid = std::to_string(::getpid());
  ASSERT_EQ(::write(lock, (pid + "\n").data(), pid.size() + 1), static_cast<ssize_t>(pid.size() + 1));

  const struct {
    const char* name;
    std::string args;
    int exitCode;
    std::vector<std::string> said;
    bool oneLine;
  } cases[] = {
      {"help", "--help", 0, {"--frames N ", "--data-dir DIR ", "--seed N ", "--language NAME "}, false},
      {"not a number", "--frames many", 2, {"dromak: --frames: 'many' is not a whole number of 0 or more"}, true},
      {"unknown option", "--nope", 2, {"dromak: ", "--nope"}, true},
      {"missing value", "--data-dir", 2, {"dromak: ", "--data-dir"}, true},
      {"empty data folder", "--data-dir ''", 2, {"dromak: --data-dir: an empty folder name"}, true},
      {"second instance",
       "--headless --frames 10 --data-dir " + held,
       1,
       {"The data folder " + held + " is in use by another instance (process " + pid + ")."},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = RunDromak(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const auto& text : c.said) EXPECT_THAT(run.output, HasSubstr(text));
    if (c.oneLine) {
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    EXPECT_THAT(run.output, ::testing::Not(::testing::ContainsRegex("[A-Z]+:[A-Z]+"))) << "N:N";
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Exception"))) << run.output;
  }
  ::close(lock);
}

// A save that no longer reads blocks the start; headless nobody can answer the block, so the run says why
// and ends with a failure status, before the boot calls itself done and before a piped command plays.
TEST_F(Executable, AHeadlessRunBlockedByACorruptSaveSaysWhyAndFails) {
  ASSERT_EQ(RunDromak("--headless --frames 200 --data-dir " + folder).exitCode, 0);
  ASSERT_TRUE(fs::exists(folder + "/PlayerData/HeroModel.save"));
  std::ofstream(folder + "/PlayerData/HeroModel.save", std::ios::trunc) << "{\"Version\":";

  const auto run = RunDromak("--headless --data-dir " + folder, "help\\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Your save data is corrupted, and the game can't continue without risking "
                                    "your progress. Please contact support."));
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Boot done"))) << run.output;
}

// A save written by a newer game is never rewritten as this game's older version: the run names the file and
// both versions in one line, keeps the file byte for byte and stops as a corrupt save stops it.
TEST_F(Executable, ASaveFromANewerGameIsKeptAsItIsAndTheRunStopsOverIt) {
  ASSERT_EQ(RunDromak("--headless --frames 200 --data-dir " + folder).exitCode, 0);
  nlohmann::json economy = executable_runs::ReadSave(folder, "EconomyModel");
  ASSERT_TRUE(economy.is_object());
  const std::string own = economy.at("Version");
  economy["Version"] = "99.0.0";
  economy["FieldOfTheNewerGame"] = 5;
  executable_runs::WriteSave(folder, "EconomyModel", economy);
  const std::string path = folder + "/PlayerData/EconomyModel.save";
  auto bytes = [&path] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();

  const auto run = RunDromak("--headless --data-dir " + folder, "help\\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr(path + " was written by version 99.0.0 of the game, newer than this game's " +
                                    own + ": the file is kept as it is and the game does not start over it."));
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Boot done"))) << run.output;
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(executable_runs::ReadSave(folder, "EconomyModel").value("FieldOfTheNewerGame", 0), 5);
}

#ifdef DROMAK_DEVELOPER_INSTALLERS
// Pipes `line` into the headless console, which runs it once the game is ready, and keeps the output.
Run RunDromakTypingWhenReady(const std::string& args, const std::string& line, const std::string& output) {
  return Shell("echo '" + line + "' | timeout 60 " + DROMAK_EXECUTABLE + " " + args + " 2>&1 | tee " + output);
}

TEST_F(Executable, TheAutoShowTestCommandWaitsOnTheFirstStartAndShowsThroughTheQueueFromTheSecondOn) {
  const std::string data = folder + "/data";
  const std::string command = "[FeatureAutoShowTestCheats] Вызван RequestFeatureAutoShow()";
  const std::string show = "[FeatureAutoShowTest] ShowAutoAsync — очередь дошла до показа.";
  const auto first = RunDromakTypingWhenReady("--headless --data-dir " + data, "pq_feature_autoshow_test",
                                              folder + "/first.txt");
  EXPECT_THAT(first.output, HasSubstr(command));
  EXPECT_THAT(first.output, ::testing::Not(HasSubstr(show))) << "the first start only queues the request";

  // The first start left the entry tutorial running, and a resumed tutorial holds the queue back: the second
  // start is a player's who has passed the tutorials.
  std::filesystem::copy_file(std::string(DROMAK_SOURCE_DIR) + "/tests/support/TutorialModel.save",
                             data + "/PlayerData/TutorialModel.save",
                             std::filesystem::copy_options::overwrite_existing);
  // The second start's queue also greets the rat race, before or after the request's show: a request made
  // while the welcome is open waits for it, and the script starts the race to let it through.
  const auto later = RunDromakTypingWhenReady("--headless --data-dir " + data,
                                              "pq_feature_autoshow_test\\nui_press StartButton", folder + "/later.txt");
  EXPECT_THAT(later.output, HasSubstr(command));
  const std::size_t shown = later.output.find(show);
  ASSERT_NE(shown, std::string::npos) << later.output;
  EXPECT_NE(later.output.rfind("[BlockingUiState] SetOpen: id=PopupQueue open=true count=1", shown), std::string::npos)
      << later.output;
  EXPECT_NE(later.output.find("[BlockingUiState] SetOpen: id=PopupQueue open=false count=0", shown), std::string::npos)
      << later.output;
}
#endif

// The shared libraries a run of the executable loads, as the dynamic loader reports them (LD_DEBUG=libs).
std::vector<std::string> LoadedLibraries(const std::string& args) {
  const auto run = Shell("true | LD_DEBUG=libs timeout 60 " + std::string(DROMAK_EXECUTABLE) + " " + args);
  std::vector<std::string> libraries;
  std::istringstream lines(run.output);
  const std::string mark = "calling init: ";
  for (std::string line; std::getline(lines, line);)
    if (const auto at = line.find(mark); at != std::string::npos)
      libraries.push_back(fs::path(line.substr(at + mark.size())).filename().string());
  return libraries;
}

// The window, its input and sound and the HTTP client are modules loaded when needed: a headless run maps
// none of their libraries, and one that stays offline never loads libcurl either.
TEST_F(Executable, AHeadlessRunLoadsNoneOfTheWindowsSoundsOrNetworksLibraries) {
  const struct {
    const char* name;
    std::string args;
    std::size_t most;
  } cases[] = {
      {"version", "--headless --version", 25},
      {"offline boot", "--headless --offline --frames 5 --data-dir " + folder, 25},
  };
  const std::regex foreign("SDL|libX|xcb|wayland|pulse|asound|curl|ssl|dromak-");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto libraries = LoadedLibraries(c.args);
    ASSERT_THAT(libraries, ::testing::Contains(::testing::StartsWith("libc.so"))) << "the loader reported them";
    EXPECT_LE(libraries.size(), c.most) << ::testing::PrintToString(libraries);
    for (const auto& library : libraries) EXPECT_FALSE(std::regex_search(library, foreign)) << library;
  }
}

// The executable in a folder of its own: what stands beside it there is what it finds.
std::string ExecutableIn(const fs::path& bin) {
  fs::create_directories(bin);
  const fs::path built(DROMAK_EXECUTABLE);
  std::error_code ec;
  fs::create_hard_link(built, bin / "dromak", ec);
  if (ec) fs::copy_file(built, bin / "dromak");
  return (bin / "dromak").string();
}

TEST_F(Executable, AWindowModuleThatCannotBeLoadedIsSaidInOneLineAndTheRunGoesOnHeadless) {
  const struct {
    const char* name;
    const char* module;  // copied in as the window module, or none
    std::string said;
  } cases[] = {
      {"missing", nullptr, "the module {bin}/dromak-window.so is missing"},
      {"no-entry", DROMAK_FIXTURE_MODULE, "the module {bin}/dromak-window.so has no entry DromakWindowModule"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The base of the same file system as the build, so the copy can be a link.
    const fs::path bin = fs::path(DROMAK_EXECUTABLE).parent_path().parent_path() /
                         ("e2e-bin-" + std::to_string(::getpid()) + "-" + c.name);
    fs::remove_all(bin);
    const std::string executable = ExecutableIn(bin);
    if (c.module) fs::copy_file(c.module, bin / "dromak-window.so");
    // A display is named, so the window is what the run asks for first.
    const std::string shipped = (fs::path(DROMAK_EXECUTABLE).parent_path() / "data").string();
    const auto run = Shell("true | DISPLAY=:4242 timeout 60 " + executable + " --offline --frames 5 --app-data " +
                           shipped + " --data-dir " + folder + "/" + c.name);
    fs::remove_all(bin);
    std::string said = c.said;
    said.replace(said.find("{bin}"), 5, bin.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Can't load the window (" + said + "): running headless.\n")) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[App] Running headless")) << run.output;
  }
}

// The terms package keeps the code of its current language in the preferences; empty when none is kept.
std::string KeptLanguage(const std::string& dataDir) {
  std::ifstream in(dataDir + "/prefs.json");
  const auto prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded() || !prefs.contains("string")) return {};
  return prefs["string"].value("Localization.CurrentLanguage", std::string());
}

TEST_F(Executable, ADeviceInRussianStartsInRussianAndALaterLaunchKeepsIt) {
  const auto first = RunDromak("--headless --frames 100 --language Russian --data-dir " + folder);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(KeptLanguage(folder), "ru") << first.output;
  EXPECT_TRUE(fs::exists(folder + "/PlayerData/UserSettingsModel.save"));

  const auto later = RunDromak("--headless --frames 100 --language German --data-dir " + folder);
  ASSERT_EQ(later.exitCode, 0) << later.output;
  EXPECT_EQ(KeptLanguage(folder), "ru") << later.output;
}

}  // namespace executable_tests
