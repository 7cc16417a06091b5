/*
 * Gives the fuzz targets one shared environment: silenced logs, the source tree's data folder for
 * shipped files and a scratch folder for whatever a case writes. SetUpOnce pulls in ScratchFolder,
 * and function-local statics make both do their work on first use and keep the result for the rest
 * of the process. Under libFuzzer an extra start-up hook turns the target's seeds into corpus
 * files.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"

namespace fuzz {

namespace {

// The process id keeps targets running side by side out of each other's files. Ids get reused, so
// anything left under the same name is removed first.
std::string MakeScratchFolder() {
  const auto base = std::filesystem::temp_directory_path() / ("dromak-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base.string();
}

// Removes the scratch folder when the process ends normally.
struct ScratchFolderHolder {
  std::string path = MakeScratchFolder();
  ~ScratchFolderHolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; a filesystem_error leaving a
    // destructor would terminate the process.
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static ScratchFolderHolder holder;
  return holder.path;
}

void SetUpOnce() {
  static const bool done = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    for (auto type : {engine::LogType::Debug, engine::LogType::Log, engine::LogType::Warning,
                      engine::LogType::Error, engine::LogType::Exception})
      engine::Log::SetStackTrace(type, false);
    engine::Application::Testing::SetAppDataPath(DataPath(""));
    engine::Application::Testing::SetPersistentDataPath(ScratchFolder());
    return true;
  }();
  (void)done;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  // An empty input may arrive with a null pointer, so it becomes a default view and data is not
  // touched.
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::string DataPath(std::string_view relative) {
  return std::string(DROMAK_SOURCE_DIR) + "/data/" + std::string(relative);
}

std::string DataFile(std::string_view relative) {
  std::ifstream in(DataPath(relative), std::ios::binary);
  if (!in) throw std::runtime_error("missing shipped file " + DataPath(relative));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace fuzz

#if defined(DROMAK_LIBFUZZER)
// Under libFuzzer: an empty corpus folder (the first argument that is not a flag) gets the seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    // Flags are passed over; the first other argument alone is considered, since each path below
    // ends in break. A folder that already holds files keeps its corpus unchanged.
    if (arg.empty() || arg[0] == '-') continue;
    std::error_code error;
    if (!std::filesystem::is_directory(arg, error) || !std::filesystem::is_empty(arg, error)) break;
    int n = 0;
    for (const auto& seed : fuzz::Seeds()) fuzz::WriteFile(arg + "/seed-" + std::to_string(n++), seed);
    break;
  }
  return 0;
}
#endif
