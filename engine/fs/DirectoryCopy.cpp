/*
 * Copies a folder tree depth first, after checking both ends so that a refused call creates
 * nothing.
 */
#include "engine/fs/DirectoryCopy.h"

#include "engine/Exception.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"

namespace engine::fs {

namespace {

std::string LastName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The target folder is created before its contents, so empty folders are copied too. Entries that
// neither listing returns, such as sockets, are left out.
void CopyInto(const std::string& from, const std::string& to) {
  CreateDirectory(to);
  for (const std::string& file : GetFiles(from)) CopyFile(file, to + "/" + LastName(file));
  for (const std::string& folder : GetDirectories(from)) CopyInto(folder, to + "/" + LastName(folder));
}

}  // namespace

void CopyDirectory(const std::string& from, const std::string& to) {
  if (!DirectoryExists(from)) throw DirectoryNotFound("Could not find a part of the path '" + from + "'.");
  // A file or a folder at `to` refuses the copy; nothing is merged.
  if (DirectoryExists(to) || FileExists(to)) throw IOError("The destination '" + to + "' already exists.");
  CopyInto(from, to);
}

}  // namespace engine::fs
