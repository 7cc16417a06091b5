#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/fs/FileWriter.h"

namespace testing_support {

// The system's file calls, each recorded first ("create a.tmp", "write a.tmp", "sync a.tmp", "close
// a.tmp", "rename a.tmp a", "sync folder .", "remove a.tmp", paths relative to `root`). A call can be made
// to throw instead, and a Create can be held, so a test can queue writes behind one in progress.
// Thread-safe: the file writer's thread makes the calls.
class RecordingFileLayer : public engine::fs::FileLayer {
 public:
  explicit RecordingFileLayer(std::string root) : root_(std::move(root)) {}

  std::vector<std::string> Calls() const;
  void ClearCalls();
  // The call recorded as `call` runs `thrower` (which throws) in place of the system's call.
  void FailOn(std::string call, std::function<void()> thrower);
  // The next Create waits until Release; WaitUntilHeld returns once it waits.
  void HoldNextCreate();
  void WaitUntilHeld();
  void Release();

  int Create(const std::string& path) override;
  void Write(int fd, engine::ByteView bytes, const std::string& path) override;
  void Sync(int fd, const std::string& path) override;
  void Close(int fd, const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolder(const std::string& folder) override;
  void Remove(const std::string& path) override;

 private:
  std::string Relative(const std::string& path) const;
  // Records the call, then throws when told to.
  void Enter(const std::string& call);

  std::string root_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> calls_;
  std::string failOn_;
  std::function<void()> thrower_;
  enum class Hold { None, Armed, Held } hold_ = Hold::None;
};

}  // namespace testing_support
