#include "sdk/core/LocalStore.h"

#include "engine/Application.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/DepthLimit.h"
#include "sdk/core/SdkLog.h"

namespace sdk {

std::string LocalStore::Folder() {
  std::string folder;
  AppendFolder(folder);
  return folder;
}

void LocalStore::AppendFolder(std::string& out) {
  engine::Application::AppendPersistentDataPath(out);
  out += "/sdk";
}

const std::string& LocalStore::RefreshPaths() const {
  if (path_.empty() || !engine::Application::PersistentDataPathIs(dataFolder_)) {
    dataFolder_ = engine::Application::PersistentDataPath();
    folder_ = dataFolder_ + "/sdk";
    path_ = folder_ + "/" + service_ + ".json";
    ++pathBuilds_;
  }
  return path_;
}

const std::string& LocalStore::KeptPath() const {
  std::lock_guard lock(pathsLock_);
  return RefreshPaths();
}

std::uint64_t LocalStore::PathBuilds() const {
  std::lock_guard lock(pathsLock_);
  return pathBuilds_;
}

std::string LocalStore::Path() const {
  return Folder() + "/" + service_ + ".json";
}

std::optional<nlohmann::json> LocalStore::Load() const {
  const auto path = Path();
  if (!engine::fs::FileExists(path)) return std::nullopt;
  try {
    return engine::json::detail::ParseWithinDepth<nlohmann::json>(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    SdkLog("LocalStore").Warning(service_ + ".json could not be read, starting afresh: " + e.what());
    return std::nullopt;
  }
}

void LocalStore::Save(const nlohmann::json& state) const {
  SaveText(state.dump(2));
}

void LocalStore::SaveText(std::string_view text) const {
  std::lock_guard lock(pathsLock_);
  RefreshPaths();
  engine::fs::CreateDirectory(folder_);
  engine::fs::ReplaceAtomically(path_, text, engine::fs::TemporaryName::Unique);
}

void LocalStore::Delete() const {
  const auto path = Path();
  if (engine::fs::FileExists(path)) engine::fs::DeleteFile(path);
}

nlohmann::json LocalStore::LoadOrEmpty() const {
  return Load().value_or(nlohmann::json::object());
}

bool LocalStore::TrySave(const nlohmann::json& state) const {
  return TrySave(state, SdkLog(service_));
}

bool LocalStore::TrySave(const nlohmann::json& state, const SdkLog& log) const {
  try {
    Save(state);
    return true;
  } catch (const std::exception& e) {
    log.Error(std::string("cannot save state: ") + e.what());
    return false;
  }
}

}  // namespace sdk
