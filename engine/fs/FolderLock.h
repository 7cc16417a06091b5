#pragma once

#include <sys/types.h>

#include <string>

namespace engine::fs {

// One process at a time in a folder: an exclusive flock on a lock file inside it, which holds the
// holder's process id. The system drops the lock with the process, so an instance that was killed
// never leaves the folder taken. Released when destroyed; moves, never copies.
class FolderLock {
 public:
  static constexpr const char* kFileName = "dromak.lock";

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on the existing `folder`. Writing the process id is also the check that the folder
  // can be written at all (a read-only file system, a full disk). Without the lock, `error` says why:
  // "The data folder <folder> is in use by another instance (process 1234)." or "The data folder
  // <folder> cannot be written: <cause>.".
  static FolderLock Acquire(const std::string& folder, std::string& error);
  bool IsHeld() const { return fd_ >= 0; }
  void Release();

  // The system calls the lock goes through, replaceable so that failures can be shown.
  struct Calls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
  };
  static FolderLock Acquire(const std::string& folder, std::string& error, const Calls& calls);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine::fs
