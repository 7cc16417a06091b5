/*
 * Takes the folder by opening the lock file, trying for the flock without waiting, then writing
 * and syncing its own process id; a held lock comes back only when each step succeeds. Once the
 * descriptor is wrapped in a FolderLock, every failing return closes it through the destructor.
 * Only open and write go through the Calls table.
 */
#include "engine/fs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::fs {
namespace {

// ::open is variadic, so it does not fit the three-argument pointer in Calls.
int SystemOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

std::string CannotWrite(const std::string& folder, int error) {
  return "The data folder " + folder + " cannot be written: " + std::strerror(error) + ".";
}

// The process id the holder wrote, or "" while it has not written one yet.
std::string HolderPid(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return {};
  std::string pid(text, static_cast<std::size_t>(got));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  // Text with anything but digits counts as no id; "1234\n" gives "1234".
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

bool WriteAll(int fd, const std::string& text, ssize_t (*write)(int, const void*, size_t)) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part: after 3 of 5 bytes the next starts at offset 3.
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of zero bytes sets no errno, and the caller's message needs one.
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Overwriting fd_ first would leak the descriptor and keep its folder locked.
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // drops the flock
  fd_ = -1;
}

FolderLock FolderLock::Acquire(const std::string& folder, std::string& error) {
  return Acquire(folder, error, Calls{&SystemOpen, &::write});
}

FolderLock FolderLock::Acquire(const std::string& folder, std::string& error, const Calls& calls) {
  const std::string path = folder + "/" + kFileName;
  // No O_TRUNC: the file may hold a live holder's id, which a refused instance still reads.
  const int fd = calls.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = CannotWrite(folder, errno);
    return {};
  }
  FolderLock lock(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept because later calls may change errno.
    const int cause = errno;
    if (cause == EWOULDBLOCK) {
      const std::string pid = HolderPid(fd);
      error = "The data folder " + folder + " is in use by another instance (process " +
              (pid.empty() ? std::string("unknown") : pid) + ").";
    } else {
      error = CannotWrite(folder, cause);
    }
    return {};
  }
  // The id goes in place of the last holder's; fsync makes a full disk show now, not at a later save.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Cutting after the write drops the tail of a longer old id.
  if (::lseek(fd, 0, SEEK_SET) < 0 || !WriteAll(fd, pid, calls.write) ||
      ::ftruncate(fd, static_cast<off_t>(pid.size())) != 0 || ::fsync(fd) != 0) {
    error = CannotWrite(folder, errno);
    return {};
  }
  error.clear();
  return lock;
}

}  // namespace engine::fs
