/*
 * Turns a module name and an entry name into a function address, either registered by the program
 * or found in a shared library through dlopen. Entry looks among the built-in modules first and
 * otherwise hands a path beside the executable to EntryFrom, which caches handles by path. One
 * mutex guards both maps and is not held while a library loads.
 */
#include "engine/RuntimeModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

struct ModuleRegistry {
  std::mutex mutex;
  std::map<std::string, void*> builtIn;
  // Handles of the files loaded, by path: never closed, as a module's threads and static objects may
  // outlive any point where closing would be safe.
  std::map<std::string, void*> loaded;
};

// Created on first use and never deleted, so static initialisers can register modules before main
// and code running during exit still finds the registry.
ModuleRegistry& Modules() {
  static ModuleRegistry* registry = new ModuleRegistry;
  return *registry;
}

}  // namespace

std::string RuntimeModule::ExecutableFolder() {
  std::error_code ec;
  // If the link reads /opt/game/run, the answer is /opt/game.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

bool RuntimeModule::BuiltIn(const std::string& name, void* address) {
  auto& modules = Modules();
  std::lock_guard lock(modules.mutex);
  modules.builtIn[name] = address;
  return true;
}

// A built-in module answers its one registered address whatever `entry` says.
void* RuntimeModule::Entry(const std::string& name, const char* entry, std::string* error) {
  {
    auto& modules = Modules();
    std::lock_guard lock(modules.mutex);
    if (auto it = modules.builtIn.find(name); it != modules.builtIn.end()) return it->second;
  }
  const std::string folder = ExecutableFolder();
  if (folder.empty()) {
    if (error) *error = "the executable's folder cannot be read, so the module " + name + " cannot be found";
    return nullptr;
  }
  return EntryFrom(folder + "/" + name + ".so", entry, error);
}

void* RuntimeModule::EntryFrom(const std::string& path, const char* entry, std::string* error) {
  auto& modules = Modules();
  void* handle = nullptr;
  {
    std::lock_guard lock(modules.mutex);
    if (auto it = modules.loaded.find(path); it != modules.loaded.end()) handle = it->second;
  }
  if (!handle) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      if (error) *error = "the module " + path + " is missing";
      return nullptr;
    }
    // Outside the lock: the module's static initialisers may call back into this class.
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      if (error) *error = "the module " + path + " does not load (" + (why ? why : "unknown error") + ")";
      return nullptr;
    }
    std::lock_guard lock(modules.mutex);
    // When two threads load the same path at once, dlopen gives both the same handle, and emplace
    // keeps the first entry.
    modules.loaded.emplace(path, handle);
  }
  ::dlerror();
  void* address = ::dlsym(handle, entry);
  if (!address) {
    if (error) *error = "the module " + path + " has no entry " + entry;
    return nullptr;
  }
  return address;
}

}  // namespace engine
