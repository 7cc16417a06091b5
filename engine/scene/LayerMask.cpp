/*
 * Maps between layer names, layer indices and bit masks through one process-wide table of 32
 * names. The table is created on first use with the built-in names already in place, and its mutex
 * guards each read and write of it. Loading builds a complete replacement array before it takes
 * the lock, so a reader sees the old names or the new ones and not a mix.
 */
#include "engine/scene/LayerMask.h"

#include <array>
#include <fstream>
#include <mutex>

#include "engine/Log.h"
#include "engine/json/JsonLibrary.h"

namespace engine {

namespace {

// Slots below this are closed to renaming and loading, including 3, 6 and 7, which have no
// built-in name.
constexpr int kFirstProjectLayer = 8;

std::array<std::string, 32> BuiltInNames() {
  std::array<std::string, 32> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

struct Table {
  std::mutex mutex;
  std::array<std::string, 32> names = BuiltInNames();
};

Table& GetTable() {
  // A function-local static is constructed once, on the first call, even when several threads
  // arrive together.
  static Table table;
  return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  auto& table = GetTable();
  std::lock_guard lock(table.mutex);
  // Unnamed slots hold empty strings, so without this test an empty name would match slot 3.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (table.names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  auto& table = GetTable();
  std::lock_guard lock(table.mutex);
  return table.names[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    // "Water" and "UI" give 1 << 4 | 1 << 5, which is 48. The lock is taken per name inside
    // NameToLayer, so it must not be held here: the mutex isn't recursive.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < kFirstProjectLayer || layer > 31) {
    Log::Error("[LayerMask] Layer " + std::to_string(layer) +
               " is built in or out of range; it can't be renamed.");
    return;
  }
  auto& table = GetTable();
  std::lock_guard lock(table.mutex);
  table.names[static_cast<std::size_t>(layer)] = std::move(name);
}

bool LayerMask::LoadNames(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Warning("[LayerMask] No layer table at " + path);
    return false;
  }
  // Starting from the built-in names means a successful load drops project names set earlier.
  std::array<std::string, 32> names = BuiltInNames();
  try {
    const auto json = nlohmann::json::parse(in);
    for (const auto& [key, value] : json.at("layers").items()) {
      // A key that doesn't start with a number makes stoi throw, which rejects the whole file
      // through the catch below.
      const int layer = std::stoi(key);
      if (layer < kFirstProjectLayer || layer > 31) throw std::out_of_range("layer " + key);
      names[static_cast<std::size_t>(layer)] = value.get<std::string>();
    }
  } catch (const std::exception& e) {
    Log::Error("[LayerMask] Bad layer table " + path + ": " + e.what());
    return false;
  }
  auto& table = GetTable();
  std::lock_guard lock(table.mutex);
  table.names = std::move(names);
  return true;
}

void LayerMask::ResetNames() {
  auto& table = GetTable();
  std::lock_guard lock(table.mutex);
  table.names = BuiltInNames();
}

}  // namespace engine
