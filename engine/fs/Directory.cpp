/*
 * Folder queries and changes on top of POSIX stat calls and `std::filesystem`, with failures
 * passed as errno values to `ThrowOsError`. `GetFiles` and `GetDirectories` share `List`, which
 * filters names through `MatchesPattern` and sorts them before building paths.
 */
#include "engine/fs/Directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/fs/Path.h"
#include "engine/fs/detail/OsError.h"
#include "engine/text/Utf.h"

namespace engine::fs {
namespace {

using detail::Missing;
using detail::ThrowOsError;

std::vector<std::string> List(const std::string& path, std::string_view pattern, bool folders) {
  std::error_code ec;
  std::filesystem::directory_iterator it(path, ec);
  if (ec) ThrowOsError(ec.value(), "Cannot list", path, Missing::Directory);
  std::vector<std::string> names;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    // Kept apart from `ec`, which reports the iteration itself. An entry whose type cannot be read
    // counts as neither kind and is skipped.
    std::error_code typeError;
    const bool isFolder = it->is_directory(typeError);
    const bool isFile = it->is_regular_file(typeError);
    if (folders ? !isFolder : !isFile) continue;
    std::string name = it->path().filename().string();
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  // A failed increment makes the iterator equal to `end`, so the loop just stops; without this
  // check a partial listing would look complete.
  if (ec) ThrowOsError(ec.value(), "Cannot list", path, Missing::Directory);
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const auto& name : names) paths.push_back(Combine(path, name));
  return paths;
}

}  // namespace

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CreateDirectory(const std::string& path) {
  // The common case, a folder already there, costs one stat and builds no path objects.
  if (DirectoryExists(path)) return;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) ThrowOsError(ec.value(), "Cannot create folder", path, Missing::Directory);
  // A file of that name is no folder, whatever the library thought.
  if (!DirectoryExists(path)) ThrowOsError(EEXIST, "Cannot create folder", path);
}

void DeleteDirectory(const std::string& path) {
  struct stat info {};
  // `lstat` looks at a link itself, so a link to a folder is refused with ENOTDIR. The check also
  // reports a missing folder, which `remove_all` would accept silently.
  if (::lstat(path.c_str(), &info) != 0)
    ThrowOsError(errno, "Cannot delete folder", path, Missing::Directory);
  if (!S_ISDIR(info.st_mode)) ThrowOsError(ENOTDIR, "Cannot delete folder", path);
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec) ThrowOsError(ec.value(), "Cannot delete folder", path, Missing::Directory);
}

std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern) {
  return List(path, pattern, false);
}

std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern) {
  return List(path, pattern, true);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point: the latest "*" and where its run ends so far.
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      // Steps over a whole UTF-8 character, so "?" matches "é" although it takes two bytes.
      n += text::Utf8CharLength(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Lets the latest "*" swallow one more character and retries the rest. With "a*b" and
      // "aXbYb", the first "b" matches too early; the star then grows to "XbY" and the last "b"
      // fits.
      p = starP + 1;
      starN += text::Utf8CharLength(name, starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so anything left but stars fails: "a?" does not match "a".
  return p == pattern.size();
}

}  // namespace engine::fs
