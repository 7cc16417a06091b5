/*
 * Each override records its call through Enter and then forwards to the real file layer, so files
 * are truly written unless a thrower cuts in. One mutex guards the log, the failure setting and
 * the hold state, and one condition variable serves both the test and the held thread.
 */
#include "tests/support/RecordingFileLayer.h"

namespace testing_support {

std::vector<std::string> RecordingFileLayer::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void RecordingFileLayer::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void RecordingFileLayer::FailOn(std::string call, std::function<void()> thrower) {
  std::lock_guard lock(mutex_);
  failOn_ = std::move(call);
  thrower_ = std::move(thrower);
}

void RecordingFileLayer::HoldNextCreate() {
  std::lock_guard lock(mutex_);
  hold_ = Hold::Armed;
}

// Blocks without a time limit, so HoldNextCreate must come first and a Create must follow on
// another thread.
void RecordingFileLayer::WaitUntilHeld() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return hold_ == Hold::Held; });
}

void RecordingFileLayer::Release() {
  {
    std::lock_guard lock(mutex_);
    // Also disarms a hold that no Create has reached yet.
    hold_ = Hold::None;
  }
  changed_.notify_all();
}

std::string RecordingFileLayer::Relative(const std::string& path) const {
  if (path == root_) return ".";
  // The slash check keeps siblings apart: with root "/tmp/x", "/tmp/x/a" becomes "a" but "/tmp/xy"
  // stays whole.
  if (path.size() > root_.size() && path.compare(0, root_.size(), root_) == 0 && path[root_.size()] == '/')
    return path.substr(root_.size() + 1);
  return path;
}

void RecordingFileLayer::Enter(const std::string& call) {
  std::function<void()> thrower;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // Copied under the lock and run after it, so the thrower may itself call Calls or FailOn
    // without deadlock. The setting stays, so a repeated call fails again.
    if (call == failOn_) thrower = thrower_;
  }
  if (thrower) thrower();
}

int RecordingFileLayer::Create(const std::string& path) {
  {
    std::unique_lock lock(mutex_);
    if (hold_ == Hold::Armed) {
      hold_ = Hold::Held;
      changed_.notify_all();
      // The wait comes before Enter, so a held create is missing from Calls until it is released.
      changed_.wait(lock, [this] { return hold_ == Hold::None; });
    }
  }
  Enter("create " + Relative(path));
  return FileLayer::Create(path);
}

void RecordingFileLayer::Write(int fd, engine::ByteView bytes, const std::string& path) {
  Enter("write " + Relative(path));
  FileLayer::Write(fd, bytes, path);
}

void RecordingFileLayer::Sync(int fd, const std::string& path) {
  Enter("sync " + Relative(path));
  FileLayer::Sync(fd, path);
}

void RecordingFileLayer::Close(int fd, const std::string& path) {
  Enter("close " + Relative(path));
  FileLayer::Close(fd, path);
}

void RecordingFileLayer::Rename(const std::string& from, const std::string& to) {
  Enter("rename " + Relative(from) + " " + Relative(to));
  FileLayer::Rename(from, to);
}

void RecordingFileLayer::SyncFolder(const std::string& folder) {
  Enter("sync folder " + Relative(folder));
  FileLayer::SyncFolder(folder);
}

void RecordingFileLayer::Remove(const std::string& path) {
  Enter("remove " + Relative(path));
  FileLayer::Remove(path);
}

}  // namespace testing_support
