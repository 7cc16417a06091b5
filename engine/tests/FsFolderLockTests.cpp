/*
 * Takes the lock on a temporary data folder and checks who holds it, what the lock file says and
 * which error text a refused caller gets. Failures are produced by passing Acquire replacement
 * open and write functions, so no full or read-only disk is needed.
 */
#include "engine/fs/FolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/Application.h"
#include "engine/fs/File.h"

namespace fs_folder_lock_tests {

using engine::fs::FolderLock;

TEST(FolderLockTest, OneHolderAtATimeAndTheOthersLearnWhichProcessHoldsIt) {
  engine::TestDataFolder folder;
  const std::string pid = std::to_string(::getpid());
  std::string error;
  FolderLock first = FolderLock::Acquire(folder.Path(), error);
  ASSERT_TRUE(first.IsHeld()) << error;
  EXPECT_EQ(engine::fs::ReadAllText(folder.Path() + "/dromak.lock"), pid + "\n");

  // Each acquisition opens the file anew, so a second one conflicts as another process's would.
  FolderLock second = FolderLock::Acquire(folder.Path(), error);
  EXPECT_FALSE(second.IsHeld());
  EXPECT_EQ(error,
            "The data folder " + folder.Path() + " is in use by another instance (process " + pid + ").");

  first.Release();
  second = FolderLock::Acquire(folder.Path(), error);
  EXPECT_TRUE(second.IsHeld()) << error;
  // The refused attempt left its message in the same string, so a successful Acquire has to clear
  // it.
  EXPECT_EQ(error, "");
  // A moved lock is still the one lock.
  FolderLock moved = std::move(second);
  EXPECT_TRUE(moved.IsHeld());
  EXPECT_FALSE(second.IsHeld());
  EXPECT_FALSE(FolderLock::Acquire(folder.Path(), error).IsHeld());
}

int OpenReadOnlyFileSystem(const char*, int, mode_t) {
  errno = EROFS;
  return -1;
}
ssize_t WriteToFullDisk(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}
// Reports zero bytes without touching errno, so the "No space left on device" expected for this
// case cannot come from an errno set here.
ssize_t WriteNothing(int, const void*, size_t) {
  return 0;
}
// ::open is variadic and does not fit a pointer to a three-parameter function, which ::write does
// without a wrapper.
int OpenForReal(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

TEST(FolderLockTest, AFolderThatCannotBeWrittenIsNamedWithTheCause) {
  engine::TestDataFolder folder;
  struct Case {
    const char* name;
    FolderLock::Calls calls;
    const char* cause;
  };
  const Case cases[] = {
      {"read-only", {&OpenReadOnlyFileSystem, &::write}, "Read-only file system"},
      {"full", {&OpenForReal, &WriteToFullDisk}, "No space left on device"},
      {"nothing written", {&OpenForReal, &WriteNothing}, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(FolderLock::Acquire(folder.Path(), error, c.calls).IsHeld());
    EXPECT_EQ(error, "The data folder " + folder.Path() + " cannot be written: " + c.cause + ".");
    // A failed attempt holds nothing.
    EXPECT_TRUE(FolderLock::Acquire(folder.Path(), error).IsHeld()) << error;
  }
}

}  // namespace fs_folder_lock_tests
