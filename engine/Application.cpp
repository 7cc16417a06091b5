/*
 * Answers what the app knows about its run: where its data lives, its build, platform and locale,
 * and the device it is on. One process-wide AppState behind one mutex holds the paths, build info,
 * clipboard, backend hooks and device id. Init fills the paths and info in a fixed order, yet the
 * getters also work before it, resolving their value on first read. The mutex is not recursive, so
 * folder resolution, logging and hooks run outside it, and code running under it must not call
 * back into Application.
 */
#include "engine/Application.h"

#include "engine/fs/File.h"
#include "engine/fs/FolderLock.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/JsonLibrary.h"
#include "engine/random/Random.h"
#include "engine/text/Text.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/Exception.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/RuntimeModule.h"

#ifndef DROMAK_VERSION
#define DROMAK_VERSION "0.0.0"
#endif
#ifndef DROMAK_IDENTIFIER
#define DROMAK_IDENTIFIER "com.dromak.game"
#endif
#ifndef DROMAK_DEVELOPMENT_BUILD
#ifdef DROMAK_DEBUG
// A build that defines this macro itself wins; otherwise it follows DROMAK_DEBUG.
#define DROMAK_DEVELOPMENT_BUILD 1
#else
#define DROMAK_DEVELOPMENT_BUILD 0
#endif
#endif

namespace engine {

namespace {

namespace stdfs = std::filesystem;

constexpr const char* kAppFolderName = "dromak";
constexpr const char* kDeviceIdFileName = "device_id";
constexpr const char* kBuildSettingsFile = "settings/application.json";

// Searched in both directions, so values and names must stay unique. The size is written out: with
// fewer than 9 entries the rest would be {Android, ""}, and an empty name would parse as Android.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 9> kPlatformNames{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
}};

// What the build and the device say about this run; tests may change it.
struct Info {
  std::string version = DROMAK_VERSION;
  std::string identifier = DROMAK_IDENTIFIER;
  bool development = DROMAK_DEVELOPMENT_BUILD != 0;
  RuntimePlatform platform = RuntimePlatform::Android;
  // Not read from the build settings; only Testing::SetEditor changes it.
  bool editor = false;
  DeviceLocale locale;
  std::string launchUrl;
};

// The mutex guards all the other fields.
struct AppState {
  std::mutex mutex;
  // Empty until resolved (by Init or on first read).
  std::string dataPath;
  std::string appDataPath;
  // False until `info` is filled; Testing::Reset clears it so that the next read makes the info
  // afresh.
  bool infoReady = false;
  Info info;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  Application::Backend backend;
  // The folder `deviceId` belongs to; the cached id counts only while this equals the current data
  // folder.
  std::string deviceIdFolder;
  std::string deviceId;
  // Held from Init to Shutdown: one instance per data folder.
  fs::FolderLock dataFolderLock;
};

// Allocated once and not deleted, so code running during static destruction can still use it.
AppState& App() {
  static AppState* state = new AppState();
  return *state;
}

// Resolves against the working folder and folds "." and ".." by text alone, without following
// symbolic links: "/srv/a/../b/" becomes "/srv/b". The root "/" stays as it is.
std::string Normalized(const stdfs::path& path) {
  auto absolute = stdfs::absolute(path).lexically_normal().generic_string();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return absolute;
}

// An unset or empty HOME falls back to the user's entry in the password database; empty when
// neither names a folder.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const auto* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

// The data folder from --data-dir, else from the environment.
std::string DefaultDataPath(std::string_view dataDir = {}) {
  const auto home = HomeFolder();
  return ResolvePersistentDataPath(dataDir, std::getenv("XDG_DATA_HOME"),
                                   home.empty() ? nullptr : home.c_str());
}

// The executable's folder, else the working folder.
std::string ExecutableFolder() {
  std::string folder = RuntimeModule::ExecutableFolder();
  if (!folder.empty()) return folder;
  std::error_code ec;
  return stdfs::current_path(ec).generic_string();
}

// Answers the folder beside the executable even when it does not exist; ReadInfo then finds no
// file there and keeps its defaults.
std::string DefaultAppDataPath() {
  const stdfs::path beside = stdfs::path(ExecutableFolder()) / "data";
  std::error_code ec;
  if (stdfs::is_directory(beside, ec)) return Normalized(beside);
#ifdef DROMAK_DATA_DIR
  // Test executables have no data/ beside them; the build may point at the source tree's.
  if (stdfs::is_directory(DROMAK_DATA_DIR, ec)) return Normalized(DROMAK_DATA_DIR);
#endif
  return Normalized(beside);
}

// Build settings override the compiled defaults; a malformed file is reported and ignored.
Info ReadInfo(const std::string& appDataPath, std::string& warning) {
  Info info;
  info.locale = LocaleFromPosix(PosixLocaleFromEnvironment());
  const auto path = stdfs::path(appDataPath) / kBuildSettingsFile;
  std::error_code ec;
  // Having no settings file is normal: the compiled defaults and the environment's locale stand,
  // without a warning.
  if (!stdfs::is_regular_file(path, ec)) return info;
  try {
    std::ifstream in(path);
    const auto j = nlohmann::json::parse(in);
    // Each key is optional. A value of the wrong type throws, and fields set before it keep their
    // new values: with a good "version" and a number as "identifier", the version is taken and the
    // later fields stay at their defaults.
    if (j.contains("version")) info.version = j.at("version").get<std::string>();
    if (j.contains("identifier")) info.identifier = j.at("identifier").get<std::string>();
    if (j.contains("developmentBuild")) info.development = j.at("developmentBuild").get<bool>();
    if (j.contains("platform")) {
      const auto name = j.at("platform").get<std::string>();
      if (const auto platform = ParseRuntimePlatform(name)) {
        info.platform = *platform;
      } else {
        warning = "[Application] Unknown platform \"" + name + "\" in " + path.generic_string();
      }
    }
  } catch (const std::exception& e) {
    warning = "[Application] Can't read " + path.generic_string() + ": " + e.what();
  }
  return info;
}

// The app data folder: set, or its default.
std::string AppDataPathResolved() {
  auto& s = App();
  {
    std::lock_guard lock(s.mutex);
    if (!s.appDataPath.empty()) return s.appDataPath;
  }
  // Computed without the mutex, as it touches the file system. If another thread stored a path
  // meanwhile, that one is kept and returned.
  auto path = DefaultAppDataPath();
  std::lock_guard lock(s.mutex);
  if (s.appDataPath.empty()) s.appDataPath = std::move(path);
  return s.appDataPath;
}

// Runs `read` on the info, made from the build settings on first need.
template <typename F>
auto WithInfo(F&& read) {
  auto& s = App();
  {
    std::lock_guard lock(s.mutex);
    if (s.infoReady) return read(s.info);
  }
  std::string warning;
  // Runs unlocked because AppDataPathResolved takes the same mutex. Two threads may both read the
  // file; the first to store wins and the other's info is dropped.
  auto info = ReadInfo(AppDataPathResolved(), warning);
  std::unique_lock lock(s.mutex);
  if (!s.infoReady) {
    s.info = std::move(info);
    s.infoReady = true;
  }
  // `read` runs under the mutex, so it must be short and must not call Application. Plain `auto`
  // makes the result a copy, not a reference into the info.
  auto result = read(s.info);
  lock.unlock();
  if (!warning.empty()) Log::Warning(warning);
  return result;
}

// Has the info made before changing it; otherwise the first later read would overwrite the change
// with the build settings. The lambda answers 0 because WithInfo needs a result to store.
template <typename F>
void ChangeInfo(F&& change) {
  WithInfo([](const Info&) { return 0; });
  auto& s = App();
  std::lock_guard lock(s.mutex);
  change(s.info);
}

// Empty on success, else the reason. A folder that already exists is a success too.
std::string CreateFolder(const std::string& path) {
  std::error_code ec;
  stdfs::create_directories(path, ec);
  if (ec) return ec.message();
  if (!stdfs::is_directory(path, ec)) return "not a folder";
  return {};
}

// Empty when the file is missing or unreadable, which callers treat as having no value.
std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Checks a stored id: a truncated or upper-case one fails, and DeviceUniqueId then makes a new
// one.
bool IsDeviceId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Four 32-bit draws give eight digits each, the 32 that IsDeviceId requires. Digits come from the
// low end first: a draw of 0x1234ABCD adds "dcba4321".
std::string NewDeviceId() {
  std::random_device random;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    auto bits = static_cast<std::uint32_t>(random());
    for (int j = 0; j < 8; ++j, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
  std::string processor;
  int memoryMB = 0;
};

// A source may be missing, as in a container; the texts then fall back to a shorter form or
// "Unknown", and the memory stays 0.
DeviceInfo ReadDeviceInfo() {
  DeviceInfo d;
  utsname names{};
  const bool haveNames = uname(&names) == 0;

  const auto vendor = text::Trim(ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor"));
  const auto product = text::Trim(ReadFirstLine("/sys/devices/virtual/dmi/id/product_name"));
  d.model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
  if (d.model.empty()) d.model = "Unknown";

  std::string pretty;
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // 12 is the length of "PRETTY_NAME=". Quotes are stripped only as a pair, and the size check
    // keeps a lone quote from counting as both ends.
    pretty = line.substr(12);
    if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"')
      pretty = pretty.substr(1, pretty.size() - 2);
  }
  d.operatingSystem = haveNames ? std::string(names.sysname) + " " + names.release : "Linux";
  if (!pretty.empty()) d.operatingSystem += " " + pretty;
  // The pointer size of this process, not of the machine: 8 bytes give "64bit".
  d.operatingSystem += " " + std::to_string(sizeof(void*) * 8) + "bit";

  std::ifstream cpu("/proc/cpuinfo");
  for (std::string line; std::getline(cpu, line);) {
    // The first processor's entry is enough. Where cpuinfo has no such line, the machine name from
    // uname is used below.
    if (line.rfind("model name", 0) != 0) continue;
    const auto colon = line.find(':');
    if (colon != std::string::npos) d.processor = text::Trim(line.substr(colon + 1));
    break;
  }
  if (d.processor.empty()) d.processor = haveNames ? names.machine : "Unknown";

  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf answers -1 when it cannot tell. The product is made in 64 bits before the division:
  // 2097152 pages of 4096 bytes give 8192 MB, though the byte count would not fit an int.
  if (pages > 0 && pageSize > 0)
    d.memoryMB = static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
  return d;
}

// Read once, on the first call; the static's initialization is thread-safe, so the state's mutex
// is not needed.
const DeviceInfo& Device() {
  static const DeviceInfo info = ReadDeviceInfo();
  return info;
}

}  // namespace

// Empty for a value the table lacks. The view points at a string literal, so it stays valid.
std::string_view RuntimePlatformName(RuntimePlatform platform) {
  for (const auto& [value, name] : kPlatformNames)
    if (value == platform) return name;
  return {};
}

// Case counts: "android" gives none.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
  for (const auto& [value, n] : kPlatformNames)
    if (n == name) return value;
  return std::nullopt;
}

// A given `dataDir` is used without adding the app folder name and may be relative to the working
// folder. Null and empty environment values count as unset. With only a home of "/home/u" the
// result is "/home/u/.local/share/dromak".
std::string ResolvePersistentDataPath(std::string_view dataDir, const char* xdgDataHome, const char* home) {
  if (!dataDir.empty()) return Normalized(stdfs::path(dataDir));
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && *xdgDataHome && stdfs::path(xdgDataHome).is_absolute())
    return Normalized(stdfs::path(xdgDataHome) / kAppFolderName);
  if (home && *home) return Normalized(stdfs::path(home) / ".local" / "share" / kAppFolderName);
  return {};
}

// Turns an engine::Exception into a result; exceptions of other types still reach the caller.
// `error` may be null and is left untouched on success.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error) {
  try {
    fs::ReplaceAtomically(path, content);
    return true;
  } catch (const engine::Exception& e) {
    if (error) *error = e.Message();
    return false;
  }
}

// --- Application services ---

void Application::Init(const LaunchOptions& options) {
  // The folder must exist before it can be locked, and be locked before the log and the
  // preferences in it are opened.
  const auto dataPath = DefaultDataPath(options.dataDir);
  if (dataPath.empty())
    throw engine::Exception(
        "[Application] No data folder: none of --data-dir, XDG_DATA_HOME and HOME is set");
  if (const auto problem = CreateFolder(dataPath); !problem.empty())
    throw engine::Exception("[Application] Can't create the data folder " + dataPath + ": " + problem);
  auto& s = App();
  {
    // A second instance, a read-only folder or a full disk stop the start here, before anything is
    // loaded from or written to the folder.
    std::lock_guard lock(s.mutex);
    s.dataFolderLock.Release();  // an earlier Init of this process may hold it
    std::string problem;
    s.dataFolderLock = fs::FolderLock::Acquire(dataPath, problem);
    if (!s.dataFolderLock.IsHeld()) throw engine::Exception("[Application] " + problem);
  }
  const auto appDataPath = options.appData.empty() ? DefaultAppDataPath() : Normalized(options.appData);

  {
    // Stored before the services start, so PersistentDataPath answers the locked folder instead of
    // resolving a default one.
    std::lock_guard lock(s.mutex);
    s.dataPath = dataPath;
    s.appDataPath = appDataPath;
  }
  // Opened ahead of the steps below so that their warnings reach the log.
  Log::Init(LogSettings{dataPath + "/logs", options.logLevel});
  const auto culture = ChooseCultureFromEnvironment(options.culture);
  if (!culture.warning.empty()) Log::Warning("[Application] " + culture.warning);
  CultureInfo::SetCurrent(*culture.culture);
  Random::Init(options.seed);

  std::string warning;
  auto info = ReadInfo(appDataPath, warning);
  if (!warning.empty()) Log::Warning(warning);
  // Replaces only the reported locale; the culture set above is a separate choice.
  if (!options.language.empty()) {
    if (const auto language = ParseSystemLanguage(options.language)) {
      info.locale = LocaleForLanguage(*language);
    } else {
      Log::Warning("[Application] Unknown language \"" + options.language + "\"; the device locale is used");
    }
  }
  info.launchUrl = options.launchUrl;
  {
    std::lock_guard lock(s.mutex);
    // Replaces any info that an earlier read made, so the launch options take effect.
    s.info = std::move(info);
    s.infoReady = true;
  }
  Prefs::Load(dataPath);
  Log::Info("[Application] Data folder " + dataPath + ", app data " + appDataPath);
}

// Preferences are saved while logging still works, and the folder lock goes last, so another
// instance cannot enter while this one is still writing.
void Application::Shutdown() {
  if (Prefs::HasUnsavedChanges()) Prefs::Save();
  Log::Shutdown();
  auto& s = App();
  std::lock_guard lock(s.mutex);
  s.dataFolderLock.Release();
}

// Compares the text exactly with the normalized path, so a trailing "/" makes it differ.
bool Application::PersistentDataPathIs(std::string_view path) {
  auto& s = App();
  {
    std::lock_guard lock(s.mutex);
    if (!s.dataPath.empty()) return s.dataPath == path;
  }
  return PersistentDataPath() == path;
}

void Application::AppendPersistentDataPath(std::string& out) {
  auto& s = App();
  {
    std::lock_guard lock(s.mutex);
    if (!s.dataPath.empty()) {
      out += s.dataPath;
      return;
    }
  }
  out += PersistentDataPath();
}

std::string Application::PersistentDataPath() {
  auto& s = App();
  {
    std::lock_guard lock(s.mutex);
    if (!s.dataPath.empty()) return s.dataPath;
  }
  // Reached when no folder is set yet, as before Init. The default folder is created but not
  // locked against other instances.
  auto path = DefaultDataPath();
  const auto problem = path.empty() ? std::string("HOME is not set") : CreateFolder(path);
  {
    std::lock_guard lock(s.mutex);
    // If another thread stored a path first, that one is returned. An empty path leaves the folder
    // unresolved, so the next call tries again.
    if (s.dataPath.empty()) s.dataPath = path;
    path = s.dataPath;
  }
  if (!problem.empty()) Log::Error("[Application] Can't create the data folder " + path + ": " + problem);
  return path;
}

std::string Application::AppDataPath() {
  return AppDataPathResolved();
}

engine::SystemLanguage Application::SystemLanguage() {
  return WithInfo([](const Info& i) { return i.locale.language; });
}
std::string Application::CultureName() {
  return WithInfo([](const Info& i) { return i.locale.cultureName; });
}
std::string Application::RegionCode() {
  return WithInfo([](const Info& i) { return i.locale.regionCode; });
}
std::string Application::Version() {
  return WithInfo([](const Info& i) { return i.version; });
}
std::string Application::Identifier() {
  return WithInfo([](const Info& i) { return i.identifier; });
}
bool Application::IsEditor() {
  return WithInfo([](const Info& i) { return i.editor; });
}
bool Application::IsDevelopmentBuild() {
  return WithInfo([](const Info& i) { return i.development; });
}
RuntimePlatform Application::Platform() {
  return WithInfo([](const Info& i) { return i.platform; });
}
std::string Application::PlatformName() {
  return std::string(RuntimePlatformName(Platform()));
}
// Goes by the platform setting, not the machine: without one the default is Android, so this is
// true on a desktop too.
bool Application::IsMobilePlatform() {
  const auto platform = Platform();
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}
std::string Application::LaunchUrl() {
  return WithInfo([](const Info& i) { return i.launchUrl; });
}

std::string Application::DeviceUniqueId() {
  // Taken before the lock, since PersistentDataPath locks the same mutex.
  const auto folder = PersistentDataPath();
  auto& s = App();
  std::string error;
  std::string id;
  {
    // Held across reading and writing the file, so two threads cannot make different ids for one
    // folder.
    std::lock_guard lock(s.mutex);
    if (s.deviceIdFolder == folder && !s.deviceId.empty()) return s.deviceId;
    const auto path = folder + "/" + kDeviceIdFileName;
    id = text::Trim(ReadFirstLine(path));
    if (!IsDeviceId(id)) {
      id = NewDeviceId();
      // Kept for this run even when it could not be stored.
      WriteFileAtomically(path, id + "\n", &error);
    }
    s.deviceIdFolder = folder;
    s.deviceId = id;
  }
  if (!error.empty()) Log::Warning("[Application] Can't store the device id: " + error);
  return id;
}

std::string Application::DeviceModel() {
  return Device().model;
}
std::string Application::OperatingSystem() {
  return Device().operatingSystem;
}
std::string Application::ProcessorType() {
  return Device().processor;
}
int Application::SystemMemoryMB() {
  return Device().memoryMB;
}

// The first two numbers in the file are total and resident size in pages, and only the second
// counts: 2560 pages of 4096 bytes give 10485760.
std::int64_t Application::ManagedHeapBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t sizePages = 0;
  std::int64_t residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return -1;
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  return pageSize > 0 ? residentPages * pageSize : -1;
}

void Application::SetClipboardText(std::string_view text) {
  auto& s = App();
  std::function<void(const std::string&)> hook;
  {
    std::lock_guard lock(s.mutex);
    s.clipboard = text;
    // Copied under the mutex but called after its release, so a hook may call Application again
    // and a slow one does not block other threads.
    hook = s.backend.setClipboardText;
  }
  if (hook) hook(std::string(text));
}

std::string Application::ClipboardText() {
  auto& s = App();
  std::function<std::string()> hook;
  {
    std::lock_guard lock(s.mutex);
    // A backend's clipboard wins over the in-process copy, which SetClipboardText fills in either
    // case.
    if (!s.backend.clipboardText) return s.clipboard;
    hook = s.backend.clipboardText;
  }
  return hook();
}

bool Application::OpenURL(std::string_view url) {
  auto& s = App();
  std::function<std::string(const std::string&)> hook;
  {
    std::lock_guard lock(s.mutex);
    // Recorded whether or not it can be opened, so tests see the URL without a backend.
    s.openedUrls.emplace_back(url);
    hook = s.backend.openUrl;
  }
  Log::Info("[Application] OpenURL " + std::string(url));
  const std::string failure = hook ? hook(std::string(url)) : std::string("no window to open it in");
  if (failure.empty()) return true;
  Log::Warning("[Application] Cannot open " + std::string(url) + ": " + failure);
  return false;
}

void Application::ForceCrash() {
  if (!IsDevelopmentBuild()) {
    Log::Warning("[Application] ForceCrash is ignored outside development builds");
    return;
  }
  // abort runs no destructors or exit handlers, so pending log lines must go out first.
  Log::Flush();
  std::abort();
}

void Application::SetBackend(Backend backend) {
  auto& s = App();
  std::lock_guard lock(s.mutex);
  s.backend = std::move(backend);
}

// --- Test support ---

void Application::Testing::SetEditor(bool editor) {
  ChangeInfo([&](Info& i) { i.editor = editor; });
}
void Application::Testing::SetLaunchUrl(std::string_view url) {
  ChangeInfo([&](Info& i) { i.launchUrl = std::string(url); });
}
void Application::Testing::SetDevelopmentBuild(bool development) {
  ChangeInfo([&](Info& i) { i.development = development; });
}
void Application::Testing::SetPlatform(RuntimePlatform platform) {
  ChangeInfo([&](Info& i) { i.platform = platform; });
}
void Application::Testing::SetLanguage(engine::SystemLanguage language) {
  ChangeInfo([&](Info& i) { i.locale = LocaleForLanguage(language); });
}
void Application::Testing::SetLocale(std::string_view posixLocale) {
  ChangeInfo([&](Info& i) { i.locale = LocaleFromPosix(posixLocale); });
}
// Build settings already read stay in use until Reset has them read again. An empty path brings
// back the default folder at the next read.
void Application::Testing::SetAppDataPath(std::string_view path) {
  auto& s = App();
  std::lock_guard lock(s.mutex);
  s.appDataPath = path.empty() ? std::string() : Normalized(path);
}

void Application::Testing::SetPersistentDataPath(std::string_view path) {
  const auto folder = path.empty() ? std::string() : Normalized(path);
  // An empty path creates nothing and leaves the folder unresolved, so the next PersistentDataPath
  // call works out the default.
  if (!folder.empty()) CreateFolder(folder);
  {
    auto& s = App();
    std::lock_guard lock(s.mutex);
    s.dataPath = folder;
    // Makes the next DeviceUniqueId read the file again, even when the folder is the same as
    // before.
    s.deviceIdFolder.clear();
    s.deviceId.clear();
  }
  Prefs::Load(folder);
}

std::vector<std::string> Application::Testing::OpenedUrls() {
  auto& s = App();
  std::lock_guard lock(s.mutex);
  return s.openedUrls;
}

void Application::Testing::Reset() {
  auto& s = App();
  std::lock_guard lock(s.mutex);
  // Enough to undo every change to the info, as the next read replaces it whole, launch URL
  // included.
  s.infoReady = false;
  s.clipboard.clear();
  s.openedUrls.clear();
  s.backend = {};
}

TestDataFolder::TestDataFolder() {
  // mkdtemp overwrites the six X in place with a unique ending, so the pattern must be a mutable
  // string.
  auto pattern = (stdfs::temp_directory_path() / "dromak-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw engine::Exception("Can't make a test data folder: " + std::string(std::strerror(errno)));
  path_ = Normalized(pattern);
  {
    auto& s = App();
    std::lock_guard lock(s.mutex);
    // Empty when no folder was resolved yet; the destructor then puts back that unresolved state.
    previous_ = s.dataPath;
  }
  Application::Testing::SetPersistentDataPath(path_);
}

// Switches back before removing, so the data path no longer names the folder when it goes. The
// error_code form keeps a failed removal from throwing out of the destructor.
TestDataFolder::~TestDataFolder() {
  Application::Testing::SetPersistentDataPath(previous_);
  std::error_code ec;
  stdfs::remove_all(path_, ec);
}

}  // namespace engine
