#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The entry point every target defines: one input of outside bytes through one loader. A loader may answer
// an error (an exception it documents, a status, a log line); a crash, a hang, a sanitizer report or
// memory without bound is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Defined by each target: valid inputs made from the shipped files and small hand-made documents. They
// are the runner's first cases and the first corpus of a coverage-guided round.
std::vector<std::string> Seeds();

// Once per process: logs off, a scratch data folder of its own as the persistent data path, the source
// tree's data/ folder as the app data path.
void SetUpOnce();

std::string_view Text(const std::uint8_t* data, std::size_t size);
// A shipped file, read from the source tree's data/ folder ("settings/sdk.json").
std::string DataFile(std::string_view relative);
std::string DataPath(std::string_view relative);
// The process's scratch folder (the persistent data path after SetUpOnce).
const std::string& ScratchFolder();
void WriteFile(const std::string& path, std::string_view bytes);
void RemoveFile(const std::string& path);

}  // namespace fuzz
