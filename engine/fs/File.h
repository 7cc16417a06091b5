#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

// Whole-file operations. Failures raise the IOError family (FileNotFound, DirectoryNotFound) or
// UnauthorizedAccess / NotSupported, with the path and the OS message. Stateless: safe on any thread.
namespace engine::fs {

// UTF-8 text. A UTF-8 byte-order mark is dropped, UTF-16 (LE or BE) with its mark is decoded, and bytes
// that are not UTF-8 come back as U+FFFD.
std::string ReadAllText(const std::string& path);
Bytes ReadAllBytes(const std::string& path);

// Creates or truncates the file. Text is written as its bytes (UTF-8, no byte-order mark).
void WriteAllText(const std::string& path, std::string_view text);
void WriteAllBytes(const std::string& path, ByteView bytes);

// The temporary file of ReplaceAtomically.
enum class TemporaryName {
  // "<path>.tmp", where the name belongs to the file's format; a leftover of that name is overwritten.
  // Only for files that one writer at a time replaces.
  Fixed,
  // "<path>.<process id>.<count>.tmp", new for every write, so that writers of one file never share a
  // temporary file.
  Unique,
};

// What a replaced file survives. Device: a power loss too (the content and the folder are synced, two
// flushes to the device). Process: a crash or kill of the process, which leaves the page cache to the OS
// (no flush, a few microseconds).
enum class Durability { Device, Process };

// Sequential writes into the file being produced by ReplaceAtomically.
class OutputFile {
 public:
  void Write(ByteView bytes);
  void Write(std::string_view text) { Write(AsBytes(text)); }

 private:
  friend void ReplaceAtomically(const std::string&, const std::function<void(OutputFile&)>&, TemporaryName,
                                Durability);
  OutputFile(int fd, const std::string& path) : fd_(fd), path_(path) {}
  int fd_;
  const std::string& path_;
};

// Replaces the file so that readers see the old content or the new one, never a mix: the content goes
// to a temporary file (see TemporaryName), reaches the disk (see Durability), then is renamed over
// `path`. Where the rename is refused with an IO or not-supported error, the temporary file is copied
// over the target and deleted. When anything before the rename fails, including `write` throwing, the
// target is untouched, the temporary file removed and the error passed on.
void ReplaceAtomically(const std::string& path, const std::function<void(OutputFile&)>& write,
                       TemporaryName name = TemporaryName::Fixed, Durability durability = Durability::Device);
void ReplaceAtomically(const std::string& path, ByteView bytes, TemporaryName name = TemporaryName::Fixed,
                       Durability durability = Durability::Device);
inline void ReplaceAtomically(const std::string& path, std::string_view text,
                              TemporaryName name = TemporaryName::Fixed,
                              Durability durability = Durability::Device) {
  ReplaceAtomically(path, AsBytes(text), name, durability);
}

// A regular file (or a link to one); false for folders, empty paths and on any error.
bool FileExists(const std::string& path);
// What tells one version of a regular file from another without reading it: a file replaced by a rename or
// written again gets another stamp (inode, size, change time to the nanosecond). A missing file, a folder or
// an error gives the stamp with `exists` false. Allocates nothing.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t changeSeconds = 0;
  std::int64_t changeNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path) noexcept;
// No error when the file is missing.
void DeleteFile(const std::string& path);
// IOError when `to` exists. Across file systems the file is copied, then the source deleted.
void MoveFile(const std::string& from, const std::string& to);
// IOError when `to` exists and `overwrite` is false.
void CopyFile(const std::string& from, const std::string& to, bool overwrite = false);

namespace detail {
// Renames `from` over `to`; answers 0 or an errno value.
using RenameFunction = int (*)(const char* from, const char* to);
// The last step of ReplaceAtomically, with the rename given, so that the fallback can be exercised. The
// folder is synced after a rename unless `syncFolder` is false.
void CommitReplace(const std::string& temp, const std::string& target, RenameFunction rename,
                   bool syncFolder = true);
}  // namespace detail

}  // namespace engine::fs
