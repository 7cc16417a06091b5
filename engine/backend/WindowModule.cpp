/*
 * Finds the window module's exported entry by name and calls it, or returns null without one.
 */
#include "engine/backend/WindowModule.h"

#include "engine/RuntimeModule.h"

namespace engine {

IWindowModule* IWindowModule::Load(std::string* error) {
  using EntryFunction = IWindowModule* (*)();
  void* entry = RuntimeModule::Entry(kName, kEntry, error);
  return entry ? reinterpret_cast<EntryFunction>(entry)() : nullptr;
}

}  // namespace engine
