#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/SystemLanguage.h"

namespace engine {

struct LaunchOptions;

// The platform the app reports it runs on; a build setting, so the mobile paths also run on desktop.
enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  LinuxPlayer,
  LinuxEditor,
  WindowsPlayer,
  WindowsEditor,
  OSXPlayer,
  OSXEditor,
  WebGLPlayer,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

// The running application: lifecycle state and events, and the platform's application services.
class Application {
 public:
  // --- Lifecycle (kept by the Player; see engine/Player.cpp) ---

  // Raised at the platform-events stage of a frame, before the components hear of it.
  static Event<bool> FocusChanged;
  static Event<bool> Paused;
  // Raised once when the quit sequence begins.
  static Event<> Quitting;

  static bool IsFocused();
  static bool IsPaused();
  static bool IsQuitting();
  // Records a quit request; the current frame finishes, then the quit sequence runs. A non-zero
  // `exitCode` is what the player's Run answers (the first one asked for stays).
  static void Quit(int exitCode = 0);
  // Keeps the coming quit sequence waiting, after the OnApplicationQuit hooks and before the scenes
  // unload, until `done` answers true or `longest` of real time has passed; then `gaveUp` runs (when
  // given). Meanwhile the loop runs only its task passes and posted work, frame by frame. Nothing without
  // a current player.
  static void HoldQuit(std::function<bool()> done, double longestSeconds, std::function<void()> gaveUp = {});

  // --- Application services ---

  // Start-up, before the first frame: resolves and creates the data folder and locks it for this
  // process until Shutdown (fs::FolderLock), opens the log file there, reads the build settings, the
  // language and the launch URL, and loads the preferences. Throws `engine::Exception` when the data
  // folder cannot be created or written, or another instance holds it.
  static void Init(const LaunchOptions& options);
  // Last step of the quit sequence: unsaved preferences written, logs flushed, the log file closed.
  static void Shutdown();

  // Saves, preferences and logs: absolute, "/" separators, no trailing "/"; fixed once resolved.
  static std::string PersistentDataPath();
  // Whether `path` is the persistent data path, compared without copying it (for caches keyed on it).
  static bool PersistentDataPathIs(std::string_view path);
  // Appends the persistent data path to `out`, so a caller that keeps its buffer builds paths without copies.
  static void AppendPersistentDataPath(std::string& out);
  // The shipped data (configuration tables, localization, settings).
  static std::string AppDataPath();

  static engine::SystemLanguage SystemLanguage();
  static std::string CultureName();
  static std::string RegionCode();

  static std::string Version();
  // The package id.
  static std::string Identifier();
  static bool IsEditor();
  static bool IsDevelopmentBuild();
  static RuntimePlatform Platform();
  static std::string PlatformName();
  static bool IsMobilePlatform();
  // The URL the app was opened with, empty when none.
  static std::string LaunchUrl();

  // 32 lower-case hex digits, made once per data folder.
  static std::string DeviceUniqueId();
  static std::string DeviceModel();
  static std::string OperatingSystem();
  static std::string ProcessorType();
  static int SystemMemoryMB();
  // Resident size of the process, -1 when unknown.
  static std::int64_t ManagedHeapBytes();

  static void SetClipboardText(std::string_view text);
  static std::string ClipboardText();
  // Logs "[Application] OpenURL " + url and hands the URL to the window backend, if one is set. When nothing
  // can open it (no backend, or the backend's opener failed) it says so in one warning line:
  // "[Application] Cannot open " + url + ": " + why, and answers false; true when the URL was handed on.
  static bool OpenURL(std::string_view url);
  // Development builds: flushes the logs and aborts. Elsewhere it logs a warning and returns.
  static void ForceCrash();

  // What a window backend provides; an empty function keeps the in-process behaviour.
  struct Backend {
    std::function<void(const std::string&)> setClipboardText;
    std::function<std::string()> clipboardText;
    // Opens the URL in the system's handler: "" when it did, else why it could not.
    std::function<std::string(const std::string&)> openUrl;
  };
  static void SetBackend(Backend backend);

  // Settings tests change; each lasts until changed again or `Reset()`.
  struct Testing {
    static void SetEditor(bool editor);
    static void SetDevelopmentBuild(bool development);
    static void SetPlatform(RuntimePlatform platform);
    static void SetLaunchUrl(std::string_view url);
    static void SetLanguage(engine::SystemLanguage language);
    // Language, culture and region as a POSIX locale gives them ("ru_RU.UTF-8").
    static void SetLocale(std::string_view posixLocale);
    static void SetAppDataPath(std::string_view path);
    // Points the data folder at `path` (created if missing) and reloads the preferences from it.
    static void SetPersistentDataPath(std::string_view path);
    // URLs passed to OpenURL, oldest first.
    static std::vector<std::string> OpenedUrls();
    // Back to the build's values and the device locale; clipboard, opened URLs and backend cleared.
    static void Reset();
  };
};

// The data folder for these inputs: `dataDir` when given, else `<xdgDataHome>/dromak` when it is an absolute
// path, else `<home>/.local/share/dromak`; absolute, normalized, "/" separators. Empty when nothing applies.
std::string ResolvePersistentDataPath(std::string_view dataDir, const char* xdgDataHome, const char* home);

// Writes through a temporary file beside `path` and a rename, so readers see the old or the new content,
// never a part of it. False with `error` set when it could not.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);

// A fresh, empty data folder for one test: the data folder points at it while it lives (preferences and
// device id come from it), then the previous folder is restored and this one removed.
class TestDataFolder {
 public:
  TestDataFolder();
  ~TestDataFolder();
  TestDataFolder(const TestDataFolder&) = delete;
  TestDataFolder& operator=(const TestDataFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace engine
