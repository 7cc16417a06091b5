#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

// Runs the built executable as a player or a script would, and keeps a data folder of its own per test.
namespace executable_runs {

struct Run {
  int exitCode = -1;
  std::string output;
};

// Runs a shell command (standard output and errors together).
inline Run Shell(const std::string& command) {
  Run run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The executable with `args`, reading `input` from a pipe (nothing when empty), capped (a minute unless
// told) so a run that never ends fails instead of hanging the suite.
inline Run RunDromak(const std::string& args, const std::string& input = {}, const std::string& wrapper = {},
                     int capSeconds = 60) {
  const std::string feed = input.empty() ? "true" : "printf '" + input + "'";
  return Shell(feed + " | timeout " + std::to_string(capSeconds) + " " + wrapper + DROMAK_EXECUTABLE + " " + args);
}

// The headless game on `dataDir` with `input` piped in as a script pipes it, all at once and with no waits.
inline Run PipeInto(const std::string& dataDir, const std::string& input, int capSeconds = 60) {
  return RunDromak("--headless --data-dir " + dataDir, input, {}, capSeconds);
}

// The save of `model` in `dataDir`, as stored when it is plain, else deciphered with the build's key and IV
// by the openssl tool; null when it is missing or does not read.
// The openssl options of the build's save cipher ("-K <key> -iv <iv>"); empty when the build has none.
inline std::string SaveCipherOptions() {
  const std::string executable = DROMAK_EXECUTABLE;
  std::ifstream settings(executable.substr(0, executable.rfind('/')) + "/data/settings/encryption.json");
  const nlohmann::json cipher = nlohmann::json::parse(settings, nullptr, false);
  if (!cipher.is_object()) return {};
  auto hex = [](const std::string& text) {
    std::string out;
    for (const unsigned char c : text) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
    return out;
  };
  return "-K " + hex(cipher.value("key", "")) + " -iv " + hex(cipher.value("iv", ""));
}

inline nlohmann::json ReadSave(const std::string& dataDir, const std::string& model) {
  std::ifstream stored(dataDir + "/PlayerData/" + model + ".save");
  const nlohmann::json plain = nlohmann::json::parse(stored, nullptr, false);
  if (!plain.is_discarded()) return plain;
  const std::string options = SaveCipherOptions();
  if (options.empty()) return {};
  const std::string command = "openssl enc -d -aes-256-cbc -base64 -A " + options + " -in " + dataDir +
                              "/PlayerData/" + model + ".save 2>/dev/null";
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return nlohmann::json::parse(text, nullptr, false);
}

// Writes `document` as the save of `model` in `dataDir`, stored as the build stores it: plain when the file
// there reads as plain JSON, else enciphered with the build's key and IV by the openssl tool.
inline void WriteSave(const std::string& dataDir, const std::string& model, const nlohmann::json& document) {
  const std::string path = dataDir + "/PlayerData/" + model + ".save";
  bool plain = false;
  {
    std::ifstream stored(path);
    plain = !nlohmann::json::parse(stored, nullptr, false).is_discarded();
  }
  if (plain || SaveCipherOptions().empty()) {
    std::ofstream(path, std::ios::trunc) << document.dump();
    return;
  }
  const std::string clear = path + ".clear";
  std::ofstream(clear, std::ios::trunc) << document.dump();
  const std::string command = "openssl enc -aes-256-cbc -base64 -A " + SaveCipherOptions() + " -in " + clear +
                              " -out " + path + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) std::ofstream(path, std::ios::trunc) << document.dump();
  std::filesystem::remove(clear);
}

// A fresh data folder named after the running test, removed when the test ends.
class ScratchFolderTest : public ::testing::Test {
 protected:
  explicit ScratchFolderTest(const std::string& prefix = "dromak_e2e_") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = (std::filesystem::temp_directory_path() /
              (prefix + info->name() + "_" + std::to_string(::getpid())))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ScratchFolderTest() override { std::filesystem::remove_all(folder); }

  std::string folder;
};

}  // namespace executable_runs
