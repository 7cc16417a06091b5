/*
 * Checks the process-wide Application: how it picks its data folder, starts and stops its
 * services, and reports locale, device, build settings, clipboard and URLs. A typical test fills
 * LaunchOptions, calls Init and compares the static getters, the files on disk or the captured log
 * with what it expects. Because this state is static and outlives a test, the fixture shuts the
 * application down and resets it afterwards, and environment changes go through a guard that
 * undoes them. Some tests skip Init and set up the state they need through the Testing hooks.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/Exception.h"
#include "engine/LaunchOptions.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/fs/FolderLock.h"

namespace application_tests {

using engine::Application;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that can't be opened reads as empty text, so a
// missing file shows up as a failed comparison and not as an exception.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  // Replaces existing content. The temporary stream closes at the end of the statement, so the
  // text is in the file before the next line of a test runs.
  std::ofstream(path, std::ios::binary) << text;
}

// Sets environment variables for one test and puts them back.
class ScopedEnv {
 public:
  ~ScopedEnv() {
    // Undone in reverse, so a name set twice ends at its first value: with A at "x" set to "1" and
    // then "2", the saved values are "x" and "1", and putting back "1" and then "x" restores the
    // start.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      // No stored value means the variable was not set. It is removed then, since an empty
      // variable is not the same as an absent one.
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied before the change, because setenv may invalidate the pointer that
    // getenv returned.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    // Null stands for "not set", which lets a test hide a variable of the machine it runs on.
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  // Name and former value, in the order of the Set calls; the destructor depends on that order.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Every test runs in a fresh data folder and leaves the application settings as it found them.
class ApplicationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Shutdown comes first, while the data folder still exists: it writes the preferences and
    // closes the log there. The folder member goes away after TearDown.
    Application::Shutdown();
    Application::Testing::Reset();
    Application::Testing::SetAppDataPath("");
    // The console level belongs to the log and not to Application, and some tests change it
    // through the launch options or Log::Init.
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  }
  engine::TestDataFolder folder;
};

TEST(ApplicationDataPathTest, FlagThenXdgThenHome) {
  // A relative data folder is resolved against the working directory, so the expected path is
  // built from it at run time.
  const auto cwd = fs::current_path().generic_string();
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // The flag's path is used as the folder itself, while the XDG and home paths get "dromak"
  // appended. Slashes and dots are tidied: "/xdg/./share//" becomes "/xdg/share/dromak". A
  // relative XDG path is passed over in favour of the home folder.
  const std::vector<Case> cases{
      {"/srv/saves/", "/xdg", "/home/u", "/srv/saves"},
      {"saves/../run", "/xdg", "/home/u", cwd + "/run"},
      {"", "/xdg", "/home/u", "/xdg/dromak"},
      {"", "/xdg/./share//", "/home/u", "/xdg/share/dromak"},
      {"", "", "/home/u", "/home/u/.local/share/dromak"},
      {"", "relative/xdg", "/home/u", "/home/u/.local/share/dromak"},
      {"", nullptr, "/home/u", "/home/u/.local/share/dromak"},
      {"", nullptr, nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ResolvePersistentDataPath(c.dataDir, c.xdg, c.home), c.expected)
        << c.dataDir << " | " << (c.xdg ? c.xdg : "null") << " | " << (c.home ? c.home : "null");
}

TEST_F(ApplicationTest, InitCreatesTheDataFolderAndStartsTheServicesInIt) {
  // The "run" folder is not created by this test, yet the path must come out as ".../data", as the
  // checks after Init expect.
  const auto data = folder.Path() + "/run/../data";
  // Written before Init, so reading 12 coins later shows that Init loaded the preferences from
  // this folder.
  WriteFile(folder.Path() + "/data/prefs.json", R"({"int": {"coins": 12}})");
  engine::LaunchOptions options;
  options.dataDir = data;
  options.appData = folder.Path() + "/shipped";
  // The culture and the region follow from the language name alone: Russian gives ru-RU and RU.
  options.language = "Russian";
  options.launchUrl = "dromak://par2";
  options.logLevel = engine::LogLevel::Warning;
  Application::Init(options);

  EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/data");
  EXPECT_TRUE(fs::is_directory(folder.Path() + "/data"));
  EXPECT_EQ(Application::AppDataPath(), folder.Path() + "/shipped");
  EXPECT_EQ(engine::Log::FilePath(), folder.Path() + "/data/logs/dromak.log");
  EXPECT_EQ(engine::Log::ConsoleLevel(), engine::LogLevel::Warning);
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::Russian);
  EXPECT_EQ(Application::CultureName(), "ru-RU");
  EXPECT_EQ(Application::RegionCode(), "RU");
  EXPECT_EQ(Application::LaunchUrl(), "dromak://par2");
  EXPECT_EQ(engine::Prefs::GetInt("coins"), 12);

  // The preferences are written at shutdown, and the log file is closed.
  engine::Prefs::SetInt("coins", 13);
  engine::Log::Info("[Test] last line");
  // The line just logged and the changed preference have not been saved explicitly; Shutdown has
  // to bring both to disk.
  Application::Shutdown();
  EXPECT_EQ(engine::Log::FilePath(), "");
  EXPECT_NE(ReadFile(folder.Path() + "/data/logs/dromak.log").find("[Test] last line"), std::string::npos);
  // Loads from disk again, so the 13 comes from the file and not from memory.
  engine::Prefs::Load(folder.Path() + "/data");
  EXPECT_EQ(engine::Prefs::GetInt("coins"), 13);
}

TEST_F(ApplicationTest, InitNamesTheDataFolderInUseAtInfoLevel) {
  // Opened before Init, since the line it looks for is logged during Init. The message must name
  // the tidied path, not the one passed in.
  engine::LogCapture capture;
  engine::LaunchOptions options;
  options.dataDir = folder.Path() + "/run/../data";
  options.appData = folder.Path() + "/shipped";
  Application::Init(options);
  EXPECT_TRUE(capture.Contains(engine::LogType::Log, "[Application] Data folder " + folder.Path() +
                                                         "/data, app data " + folder.Path() + "/shipped"))
      << capture.Dump();
}

TEST_F(ApplicationTest, InitWithoutFlagsUsesXdgAndTheLocale) {
  ScopedEnv env;
  env.Set("XDG_DATA_HOME", (folder.Path() + "/xdg").c_str());
  // LC_ALL outranks LC_MESSAGES, so a value set on the machine would hide the one under test.
  env.Set("LC_ALL", nullptr);
  env.Set("LC_MESSAGES", "de_AT.UTF-8");
  // No options are given, so the folder has to come from XDG_DATA_HOME, with "dromak" appended,
  // and the language, culture and region from de_AT.
  Application::Init({});
  EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/xdg/dromak");
  EXPECT_TRUE(fs::is_directory(folder.Path() + "/xdg/dromak/logs"));
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::German);
  EXPECT_EQ(Application::CultureName(), "de-AT");
  EXPECT_EQ(Application::RegionCode(), "AT");
  EXPECT_EQ(Application::LaunchUrl(), "");
}

TEST_F(ApplicationTest, InitFailsClearlyWhenTheDataFolderCannotBeMade) {
  // A regular file sits where a parent folder is needed, so creating the data folder fails
  // whatever rights the process has.
  WriteFile(folder.Path() + "/taken", "a file");
  engine::LaunchOptions options;
  options.dataDir = folder.Path() + "/taken/data";
  try {
    Application::Init(options);
    // FAIL returns from the test and doesn't throw, so the handler below can't swallow it.
    FAIL() << "expected an error";
  } catch (const engine::Exception& e) {
    // Just the start of the message is compared; what follows it is left open.
    EXPECT_NE(std::string(e.what()).find("[Application] Can't create the data folder " + options.dataDir),
              std::string::npos)
        << e.what();
  }
}

TEST_F(ApplicationTest, InitHoldsTheDataFolderUntilShutdownAndRefusesAFolderThatIsTakenOrCannotBeWritten) {
  engine::LaunchOptions options;
  options.dataDir = folder.Path() + "/data";
  Application::Init(options);
  Application::Init(options);  // again in one process: the earlier hold makes way
  std::string error;
  // The application's own hold blocks a second one even within the same process. The attempt also
  // fills in the error text that the loop below reuses.
  EXPECT_FALSE(engine::fs::FolderLock::Acquire(options.dataDir, error).IsHeld());
  // Built now, because the next Acquire gets the same error variable.
  const std::string taken = "[Application] " + error;
  Application::Shutdown();
  // Shutdown has released the folder, so this succeeds. The lock object lives to the end of the
  // test and keeps the folder taken for the first case below.
  auto other = engine::fs::FolderLock::Acquire(options.dataDir, error);
  ASSERT_TRUE(other.IsHeld()) << error;

  // Another instance holds it; a disk with no room left (/dev/full answers every write so).
  const auto full = folder.Path() + "/full";
  fs::create_directories(full);
  // The lock file leads to a device that opens normally but refuses writes for lack of space,
  // which tells a write failure apart from a folder in use.
  fs::create_symlink("/dev/full", full + "/dromak.lock");
  struct Case {
    std::string dataDir;
    std::string message;
  };
  for (const Case& c :
       {Case{options.dataDir, taken}, Case{full, "[Application] The data folder " + full +
                                                     " cannot be written: No space left on device."}}) {
    SCOPED_TRACE(c.dataDir);
    engine::LaunchOptions o;
    o.dataDir = c.dataDir;
    try {
      Application::Init(o);
      // Records a failure without leaving the test, so the second case still runs.
      ADD_FAILURE() << "expected an error";
    } catch (const engine::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The process named is this one, as both holders, the application and the separate lock, live in
  // it.
  EXPECT_EQ(taken, "[Application] The data folder " + options.dataDir +
                       " is in use by another instance (process " + std::to_string(::getpid()) + ").");
}

TEST_F(ApplicationTest, AnUnknownLanguageFallsBackToTheLocaleWithAWarning) {
  ScopedEnv env;
  // Ukrainian can come from nowhere but this locale, which shows that the unknown name was passed
  // over and not mapped to some default language.
  env.Set("LC_ALL", "uk_UA.UTF-8");
  engine::LogCapture capture;
  engine::LaunchOptions options;
  options.dataDir = folder.Path();
  options.language = "klingon";
  Application::Init(options);
  EXPECT_EQ(Application::SystemLanguage(), engine::SystemLanguage::Ukrainian);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "[Application] Unknown language \"klingon\"; the device locale is used"));
}

TEST_F(ApplicationTest, DeviceIdIsMadeOncePerDataFolder) {
  const auto id = Application::DeviceUniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Application::DeviceUniqueId(), id);
  // The stored form is the 32 lowercase hex digits followed by a newline.
  EXPECT_EQ(ReadFile(folder.Path() + "/device_id"), id + "\n");

  std::string other;
  {
    // Creating the folder object switches the data path, and its destructor switches it back, so
    // the id follows the folder in use.
    engine::TestDataFolder second;
    other = Application::DeviceUniqueId();
    EXPECT_NE(other, id);
  }
  EXPECT_EQ(Application::DeviceUniqueId(), id) << "back in the first folder";

  // A stored id is taken as it is; a damaged one is replaced.
  engine::TestDataFolder third;
  WriteFile(third.Path() + "/device_id", "0123456789abcdef0123456789abcdef\n");
  // The path is set again after the file is written, so that the next request is answered from
  // this file.
  Application::Testing::SetPersistentDataPath(third.Path());
  EXPECT_EQ(Application::DeviceUniqueId(), "0123456789abcdef0123456789abcdef");
  // Uppercase digits count as damaged: the id must be replaced by a new one, and the new one
  // written back to the file.
  WriteFile(third.Path() + "/device_id", "0123456789ABCDEF0123456789ABCDEF");
  Application::Testing::SetPersistentDataPath(third.Path());
  const auto replaced = Application::DeviceUniqueId();
  EXPECT_NE(replaced, "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(ReadFile(third.Path() + "/device_id"), replaced + "\n");
}

TEST_F(ApplicationTest, TheDataFolderOfATestGoesAwayAfterIt) {
  std::string path;
  {
    engine::TestDataFolder inner;
    // Kept in a string, because the path is still checked after the folder object is gone.
    path = inner.Path();
    EXPECT_EQ(Application::PersistentDataPath(), path);
    engine::Prefs::SetInt("x", 1);
    engine::Prefs::Save();
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Application::PersistentDataPath(), folder.Path());
  // The preferences in memory have to go with the folder too; otherwise the key would leak into
  // the outer one.
  EXPECT_FALSE(engine::Prefs::HasKey("x"));
}

TEST_F(ApplicationTest, BuildInfoDefaultsAndTestSettings) {
  EXPECT_EQ(Application::Version(), DROMAK_VERSION);
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_EQ(Application::Platform(), engine::RuntimePlatform::Android);
  EXPECT_EQ(Application::PlatformName(), "Android");
  EXPECT_TRUE(Application::IsMobilePlatform());

  Application::Testing::SetEditor(true);
  Application::Testing::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Application::Testing::SetLocale("pt_BR.UTF-8");
  EXPECT_TRUE(Application::IsEditor());
  EXPECT_FALSE(Application::IsMobilePlatform());
  EXPECT_EQ(Application::PlatformName(), "LinuxPlayer");
  EXPECT_EQ(Application::CultureName(), "pt-BR");
  // A language set afterwards decides the culture: Hindi gives hi-IN although the locale is still
  // pt_BR.
  Application::Testing::SetLanguage(engine::SystemLanguage::Hindi);
  EXPECT_EQ(Application::CultureName(), "hi-IN");

  // Brings back the defaults checked at the top, so the overrides above are not permanent.
  Application::Testing::Reset();
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_EQ(Application::Platform(), engine::RuntimePlatform::Android);
}

TEST_F(ApplicationTest, BuildSettingsFileOverridesTheCompiledValues) {
  WriteFile(folder.Path() + "/shipped/settings/application.json",
            R"({"version": "2.5.1", "identifier": "com.example.dromak", "platform": "IPhonePlayer",
                "developmentBuild": false})");
  Application::Testing::SetAppDataPath(folder.Path() + "/shipped");
  // Needed after the file and its path are in place: the build settings are read afresh after a
  // Reset.
  Application::Testing::Reset();
  EXPECT_EQ(Application::Version(), "2.5.1");
  EXPECT_EQ(Application::Identifier(), "com.example.dromak");
  EXPECT_EQ(Application::Platform(), engine::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(Application::IsMobilePlatform());
  EXPECT_FALSE(Application::IsDevelopmentBuild());

  // The version is a number here, not text. The compiled version is used instead, with one
  // warning.
  WriteFile(folder.Path() + "/shipped/settings/application.json", R"({"version": 3})");
  Application::Testing::Reset();
  // Opened after Reset and still expected to see the warning, because the file is read on the
  // first request and not during Reset.
  engine::LogCapture capture;
  EXPECT_EQ(Application::Version(), DROMAK_VERSION);
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 1u) << capture.Dump();
}

TEST_F(ApplicationTest, ClipboardAndUrlsStayInProcessUntilABackendTakesThem) {
  engine::LogCapture capture;
  Application::SetClipboardText("код: 7F3K");
  EXPECT_EQ(Application::ClipboardText(), "код: 7F3K");
  Application::OpenURL("mailto:support@example.com");
  Application::OpenURL("https://example.com/store");
  EXPECT_EQ(Application::Testing::OpenedUrls(),
            (std::vector<std::string>{"mailto:support@example.com", "https://example.com/store"}));
  // Nothing opens them without a window: each says so in one line.
  EXPECT_EQ(capture.Lines(),
            (std::vector<std::string>{"[Application] OpenURL mailto:support@example.com",
                                      "[Application] Cannot open mailto:support@example.com: no window to open it in",
                                      "[Application] OpenURL https://example.com/store",
                                      "[Application] Cannot open https://example.com/store: no window to open it in"}));

  std::string system;
  std::vector<std::string> opened;
  // The three callbacks store clipboard text, read it and open a URL. The opener returns an empty
  // string for success and otherwise the reason, which ends up in the log line.
  Application::SetBackend({[&](const std::string& t) { system = t; }, [&] { return "from the system"; },
                           [&](const std::string& url) {
                             opened.push_back(url);
                             return url.rfind("https:", 0) == 0 ? std::string() : std::string("no handler");
                           }});
  Application::SetClipboardText("copied");
  EXPECT_EQ(system, "copied");
  EXPECT_EQ(Application::ClipboardText(), "from the system");
  // Marks the end of the log so far, so that just the lines of the two calls below are compared.
  const std::size_t before = capture.Lines().size();
  Application::OpenURL("https://example.com");
  Application::OpenURL("tg://resolve");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com", "tg://resolve"}));
  // The window's opener took the first; the second it could not open, which is said in one line.
  const std::vector<std::string> lines = capture.Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
            (std::vector<std::string>{"[Application] OpenURL https://example.com", "[Application] OpenURL tg://resolve",
                                      "[Application] Cannot open tg://resolve: no handler"}));
}

TEST_F(ApplicationTest, ForceCrashFlushesTheLogThenAbortsInDevelopmentBuilds) {
  const auto logs = folder.Path() + "/logs";
  // The statement runs in a child process, so the log and the development flag set in it don't
  // touch this process. The file is all that comes back, and finding the line in it shows that it
  // was written before the abort.
  EXPECT_DEATH(
      {
        engine::Log::Init({logs, engine::LogLevel::Off});
        Application::Testing::SetDevelopmentBuild(true);
        engine::Log::Info("[Cheats] crash requested");
        Application::ForceCrash();
      },
      "");
  EXPECT_NE(ReadFile(logs + "/dromak.log").find("[Cheats] crash requested"), std::string::npos);

  // This call runs in the test's own process, so ForceCrash has to be switched off here or it
  // would end the test run.
  Application::Testing::SetDevelopmentBuild(false);
  engine::LogCapture capture;
  Application::ForceCrash();
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "[Application] ForceCrash is ignored outside development builds"));
}

TEST_F(ApplicationTest, DeviceFiguresAreReadFromTheSystem) {
  EXPECT_GT(Application::SystemMemoryMB(), 0);
  EXPECT_FALSE(Application::DeviceModel().empty());
  EXPECT_FALSE(Application::ProcessorType().empty());
  EXPECT_NE(Application::OperatingSystem().find("bit"), std::string::npos);

  const auto before = Application::ManagedHeapBytes();
  ASSERT_GT(before, 0);
  // Filling the 64 MiB with ones touches the pages, so they count as resident; memory merely
  // reserved might not.
  std::vector<char> block(64 << 20, 1);
  // Half of the block is enough to pass, which leaves room for other memory to shrink meanwhile. A
  // figure in kilobytes would grow by about 65,536 and fail.
  EXPECT_GE(Application::ManagedHeapBytes(), before + (32 << 20)) << "the resident size, counted in bytes";
  // Reads the block after the measurement, so it is still in use when the size is taken.
  EXPECT_EQ(block[12345], 1);
}

}  // namespace application_tests
