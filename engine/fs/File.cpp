#include "engine/fs/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/Exception.h"
#include "engine/fs/Directory.h"
#include "engine/fs/FileWriter.h"
#include "engine/fs/Path.h"
#include "engine/fs/detail/OsError.h"
#include "engine/text/Utf.h"

namespace engine::fs {
namespace {

using detail::Missing;
using detail::ThrowOsError;

// Closes on scope exit unless released.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }
  // Closes now, answering errno or 0.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

void WriteAll(int fd, ByteView bytes, const std::string& path) {
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno, "Cannot write", path);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

int OpenForWrite(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    // Creating a file: a missing entry can only be the folder.
    ThrowOsError(error, "Cannot open", path, error == ENOENT ? Missing::Directory : Missing::File);
  }
  return fd;
}

std::string DecodeText(const Bytes& bytes) {
  const auto at = [&](std::size_t i) { return bytes[i]; };
  if (bytes.size() >= 2 && ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF))) {
    const bool little = at(0) == 0xFF;
    std::u16string units;
    units.reserve(bytes.size() / 2);
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
      units += static_cast<char16_t>(little ? at(i) | (at(i + 1) << 8) : (at(i) << 8) | at(i + 1));
    }
    // A dangling odd byte is an incomplete unit.
    if (i < bytes.size()) units += u'\xFFFD';
    return text::Utf16ToUtf8(units);
  }
  return text::ToValidUtf8(
      text::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // best effort: the rename has happened either way
  ::fsync(fd);
  ::close(fd);
}

void SyncFolderOf(const std::string& path) {
  // The folder's path goes into a buffer of the thread kept from call to call, so that a replace of the
  // same file builds no path; nothing below calls back out while it is in use.
  thread_local std::string folder;
  folder.assign(DirectoryNameOf(path));
  SyncFolder(folder);
}

int SystemRename(const char* from, const char* to) {
  return ::rename(from, to) == 0 ? 0 : errno;
}

}  // namespace

Bytes ReadAllBytes(const std::string& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowOsError(errno, "Cannot open", path);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowOsError(errno, "Cannot read", path);
  if (S_ISDIR(info.st_mode)) ThrowOsError(EISDIR, "Cannot read", path);
  // The size is a hint only: a file that grows or shrinks while read is read to its end.
  Bytes bytes(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(file.Get(), bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno, "Cannot read", path);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return bytes;
}

std::string ReadAllText(const std::string& path) {
  return DecodeText(ReadAllBytes(path));
}

void WriteAllBytes(const std::string& path, ByteView bytes) {
  FileHandle file(OpenForWrite(path));
  WriteAll(file.Get(), bytes, path);
  if (const int error = file.Close()) ThrowOsError(error, "Cannot write", path);
}

void WriteAllText(const std::string& path, std::string_view text) {
  WriteAllBytes(path, AsBytes(text));
}

void OutputFile::Write(ByteView bytes) {
  WriteAll(fd_, bytes, path_);
}

namespace {

void AppendNumber(std::string& out, std::uint64_t value) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AssignTemporaryPath(std::string& out, const std::string& path, TemporaryName name) {
  out.assign(path);
  if (name == TemporaryName::Unique) {
    static std::atomic<std::uint64_t> count{0};
    out += '.';
    AppendNumber(out, static_cast<std::uint64_t>(::getpid()));
    out += '.';
    AppendNumber(out, count.fetch_add(1) + 1);
  }
  out += ".tmp";
}

// The calling thread's buffer for a temporary file's path, kept from write to write so that replacing a
// file builds no path once it has room. A replace started inside another one's write callback takes a
// buffer of its own.
class TemporaryPathBuffer {
 public:
  TemporaryPathBuffer() {
    thread_local Kept kept;
    if (!kept.lent) {
      kept.lent = true;
      kept_ = &kept;
    }
  }
  ~TemporaryPathBuffer() {
    if (kept_) kept_->lent = false;
  }
  TemporaryPathBuffer(const TemporaryPathBuffer&) = delete;
  TemporaryPathBuffer& operator=(const TemporaryPathBuffer&) = delete;

  std::string& Get() { return kept_ ? kept_->text : own_; }

 private:
  struct Kept {
    std::string text;
    bool lent = false;
  };
  Kept* kept_ = nullptr;
  std::string own_;
};

}  // namespace

void ReplaceAtomically(const std::string& path, const std::function<void(OutputFile&)>& write,
                       TemporaryName name, Durability durability) {
  TemporaryPathBuffer buffer;
  std::string& temp = buffer.Get();
  AssignTemporaryPath(temp, path, name);
  const bool device = durability == Durability::Device;
  {
    FileHandle file(OpenForWrite(temp));
    try {
      OutputFile out(file.Get(), temp);
      write(out);
      // The content must be on the disk before the rename makes it the file.
      if (device && ::fsync(file.Get()) != 0) ThrowOsError(errno, "Cannot write", temp);
      if (const int error = file.Close()) ThrowOsError(error, "Cannot write", temp);
    } catch (...) {
      if (file.Get() >= 0) file.Close();
      ::unlink(temp.c_str());
      throw;
    }
  }
  detail::CommitReplace(temp, path, &SystemRename, device);
}

void ReplaceAtomically(const std::string& path, ByteView bytes, TemporaryName name, Durability durability) {
  ReplaceAtomically(
      path, [bytes](OutputFile& out) { out.Write(bytes); }, name, durability);
}

void detail::CommitReplace(const std::string& temp, const std::string& target, RenameFunction rename,
                           bool syncFolder) {
  const int error = rename(temp.c_str(), target.c_str());
  if (error == 0) {
    if (syncFolder) SyncFolderOf(target);
    return;
  }
  if (!IsIoOrNotSupported(error)) {
    ::unlink(temp.c_str());
    ThrowOsError(error, "Cannot replace", target);
  }
  // Not atomic, but the platform left no other way; the temporary file stays until the copy is done.
  CopyFile(temp, target, true);
  DeleteFile(temp);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileStamp StampOf(const std::string& path) noexcept {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return FileStamp{.exists = true,
                   .device = static_cast<std::uint64_t>(info.st_dev),
                   .inode = static_cast<std::uint64_t>(info.st_ino),
                   .size = static_cast<std::int64_t>(info.st_size),
                   .changeSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec),
                   .changeNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

void DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    ThrowOsError(errno, "Cannot delete", path);
  }
}

void MoveFile(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  int error = errno;
  if (error == EINVAL) {
    // The file system cannot refuse to replace by itself; check first.
    if (::access(to.c_str(), F_OK) == 0) ThrowOsError(EEXIST, "Cannot move to", to);
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    error = errno;
  }
  if (error == EEXIST) ThrowOsError(EEXIST, "Cannot move to", to);
  if (error == EXDEV) {
    CopyFile(from, to, false);
    DeleteFile(from);
    return;
  }
  if (error == ENOENT && !FileExists(from)) ThrowOsError(error, "Cannot move", from);
  ThrowOsError(error, "Cannot move to", to, Missing::Directory);
}

void CopyFile(const std::string& from, const std::string& to, bool overwrite) {
  if (!FileExists(from)) {
    ThrowOsError(DirectoryExists(from) ? EISDIR : ENOENT, "Cannot copy", from);
  }
  std::error_code ec;
  const auto options =
      overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
  std::filesystem::copy_file(from, to, options, ec);
  if (ec)
    ThrowOsError(ec.value(), "Cannot copy to", to, ec.value() == ENOENT ? Missing::Directory : Missing::File);
}

// --- The system's file calls, as the file writer makes them ---

int FileLayer::Create(const std::string& path) {
  return OpenForWrite(path);
}

void FileLayer::Write(int fd, ByteView bytes, const std::string& path) {
  WriteAll(fd, bytes, path);
}

void FileLayer::Sync(int fd, const std::string& path) {
  if (::fsync(fd) != 0) ThrowOsError(errno, "Cannot write", path);
}

void FileLayer::Close(int fd, const std::string& path) {
  if (::close(fd) != 0) ThrowOsError(errno, "Cannot write", path);
}

void FileLayer::Rename(const std::string& from, const std::string& to) {
  detail::CommitReplace(from, to, &SystemRename, false);
}

void FileLayer::SyncFolder(const std::string& folder) {
  fs::SyncFolder(folder);
}

void FileLayer::Remove(const std::string& path) {
  DeleteFile(path);
}

}  // namespace engine::fs
