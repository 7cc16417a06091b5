#pragma once

#include <string>

namespace engine {

// Parts of the program built as shared modules beside the executable ("<name>.so": the window and sound,
// the HTTP client) and loaded when first needed, so that a run which never needs one never maps the
// libraries it brings. A module reaches the program's own code through the executable's exported
// symbols. A program that links a module's code directly (the test programs) has it built in.
class RuntimeModule {
 public:
  // The address of `entry`, a function of module `name`: the built-in one, else the symbol of
  // "<name>.so" in the executable's folder (never another folder), loaded once and kept for the life of
  // the process. Null with `error` set to one sentence when the file is missing, does not load or has no
  // such symbol. Thread-safe.
  static void* Entry(const std::string& name, const char* entry, std::string* error = nullptr);
  // The same from the module file at `path`.
  static void* EntryFrom(const std::string& path, const char* entry, std::string* error = nullptr);
  // Makes `name` built in: Entry answers `address` and loads no file. Answers true (for a static
  // initialiser to keep).
  static bool BuiltIn(const std::string& name, void* address);
  // The folder of the running executable; empty when it cannot be read.
  static std::string ExecutableFolder();
};

}  // namespace engine
