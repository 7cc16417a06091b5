#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonLibrary.h"

namespace sdk {

class SdkLog;

// The persisted state of one Local service: "<data>/sdk/<service>.json", written atomically, so a crash
// leaves the old or the new state. The data folder is read at each call, so a test's fresh data folder is
// a fresh device. Safe on any thread, but two writers of one service must take turns; a store kept from
// write to write builds its paths again only when the data folder changed.
class LocalStore {
 public:
  explicit LocalStore(std::string service) : service_(std::move(service)) {}

  const std::string& Service() const { return service_; }
  // "<PersistentDataPath>/sdk"
  static std::string Folder();
  // Appends Folder() to `out`, so a caller that keeps its buffer builds paths below it without copies.
  static void AppendFolder(std::string& out);
  std::string Path() const;
  // Path(), kept in the store and built again only when the data folder changed; each build counts one in
  // PathBuilds(), so a cache of the file's content can tell a new data folder from the old one. The
  // reference stays good until the data folder changes: a store shared between threads is read under the
  // caller's own lock.
  const std::string& KeptPath() const;
  std::uint64_t PathBuilds() const;

  // Nothing when the file is missing; a file that does not parse is logged as a warning and reads as
  // nothing, so the service starts afresh instead of failing.
  std::optional<nlohmann::json> Load() const;
  // Creates the folder when needed. Throws the engine's IOError family when the write fails.
  void Save(const nlohmann::json& state) const;
  // The same with the state's text already written.
  void SaveText(std::string_view text) const;
  void Delete() const;

  // For services that keep working in memory: a missing or unreadable state is an empty object (a fresh
  // device), and a failed write is logged as an error ("cannot save state: …") instead of thrown, under the
  // store's service name or the given logger.
  nlohmann::json LoadOrEmpty() const;
  bool TrySave(const nlohmann::json& state) const;
  bool TrySave(const nlohmann::json& state, const SdkLog& log) const;

 private:
  std::string service_;
  // The data folder of the last write and the paths in it, so that writes in one data folder build none.
  mutable std::mutex pathsLock_;
  mutable std::string dataFolder_;
  mutable std::string folder_;
  mutable std::string path_;
  mutable std::uint64_t pathBuilds_ = 0;
  // Builds the kept paths again when the data folder changed; under pathsLock_.
  const std::string& RefreshPaths() const;
};

}  // namespace sdk
