/*
 * Stores one profile text in a local file and answers reads and writes through callbacks, after a
 * configurable delay and with failures on demand. Reads and writes share one coroutine, and
 * lastRead_ links them: a write is refused when the file has changed since it was last seen. The
 * fake only records requests with their callbacks.
 */
#include "sdk/store/GameCenterProfile.h"

#include <filesystem>
#include <functional>

#include "engine/Application.h"
#include "engine/fs/File.h"
#include "engine/task/Tasks.h"

namespace sdk::store {

namespace {
// No value means there is no file, which differs from a stored empty text.
std::optional<std::string> ReadStored(const std::string& path) {
  if (!engine::fs::FileExists(path)) return std::nullopt;
  return engine::fs::ReadAllText(path);
}
}  // namespace

LocalGameCenterProfile::LocalGameCenterProfile(LocalGameCenterKnobs knobs) : knobs_(std::move(knobs)) {}

std::string LocalGameCenterProfile::FilePath() {
  return engine::Application::PersistentDataPath() + "/sdk/gamecenter_profile.txt";
}

void LocalGameCenterProfile::GetProfile(GameCenterFailure onFailure, GameCenterSuccess onSuccess) {
  Answer(std::nullopt, std::move(onFailure), std::move(onSuccess)).Forget();
}

void LocalGameCenterProfile::SyncProfile(const std::string& text, GameCenterFailure onFailure,
                                         GameCenterSuccess onSuccess) {
  // Passing a text is what marks a write, so an empty string still overwrites the profile.
  Answer(text, std::move(onFailure), std::move(onSuccess)).Forget();
}

engine::Task<> LocalGameCenterProfile::Answer(std::optional<std::string> write, GameCenterFailure onFailure,
                                              GameCenterSuccess onSuccess) {
  // The copy keeps the flag readable after the delay, even if the object is gone by then; in that
  // case neither callback runs.
  auto alive = alive_;
  if (knobs_.neverAnswer) co_return;
  co_await engine::Delay(engine::WaitDuration(knobs_.latencySeconds), engine::TimeKind::Realtime);
  if (!*alive) co_return;
  // A std::function, not the lambda's own type: a coroutine keeps its locals in a frame with linkage.
  const std::function<void(GameCenterError)> fail = [&](GameCenterError e) {
    log_.Info("failed: " + e.Name + (e.Description.empty() ? "" : " " + e.Description));
    if (onFailure) onFailure(e);
  };
  if (!knobs_.supported)
    co_return fail({game_center_errors::kClientNotCreated, "not supported on this device"});
  // Each answer uses up one queued error, oldest first, before the file is touched.
  if (!knobs_.nextErrors.empty()) {
    auto e = knobs_.nextErrors.front();
    knobs_.nextErrors.pop_front();
    co_return fail(e);
  }
  const auto path = FilePath();
  try {
    auto stored = ReadStored(path);
    if (!write) {
      lastRead_ = stored;
      if (onSuccess) onSuccess({stored});
      co_return;
    }
    // After reading "A", a file that now holds "B" makes the write fail. lastRead_ stays "A", so
    // repeated writes keep failing until GetProfile reads "B". With no lastRead_ the check is
    // skipped.
    if (lastRead_ && *lastRead_ != stored)
      co_return fail({game_center_errors::kNetwork, game_center_errors::kConflictDescription});
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    engine::fs::ReplaceAtomically(path, std::string_view(*write), engine::fs::TemporaryName::Unique);
    // Set only after the replacement succeeded; a write that throws leaves the old value for the
    // next comparison.
    lastRead_ = write;
    if (onSuccess) onSuccess({write});
  } catch (const std::exception& e) {
    fail({game_center_errors::kIo, e.what()});
  }
}

void FakeGameCenterProfile::GetProfile(GameCenterFailure onFailure, GameCenterSuccess onSuccess) {
  calls.push_back({std::nullopt, std::move(onFailure), std::move(onSuccess)});
}

void FakeGameCenterProfile::SyncProfile(const std::string& text, GameCenterFailure onFailure,
                                        GameCenterSuccess onSuccess) {
  calls.push_back({text, std::move(onFailure), std::move(onSuccess)});
}

}  // namespace sdk::store
