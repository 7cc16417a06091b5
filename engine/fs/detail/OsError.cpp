/*
 * Maps errno values to engine exceptions and tells callers beforehand which values end in the
 * general ones.
 */
#include "engine/fs/detail/OsError.h"

#include <cerrno>
#include <system_error>

#include "engine/Exception.h"
#include "engine/fs/Directory.h"
#include "engine/fs/Path.h"

namespace engine::fs::detail {

void ThrowOsError(int error, std::string_view what, const std::string& path, Missing missing) {
  const std::string message = std::string(what) + " '" + path + "': " + std::system_category().message(error);
  switch (error) {
    case ENOENT: {
      if (missing == Missing::Directory) throw DirectoryNotFound(message);
      const std::string parent = GetDirectoryName(path);
      // For "/a/b.txt" with no "/a" the folder is what is missing; a bare name has no parent to
      // check.
      if (!parent.empty() && !DirectoryExists(parent)) throw DirectoryNotFound(message);
      throw FileNotFound(message);
    }
    case ENOTDIR:
      throw DirectoryNotFound(message);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder where a file was meant: reported as access denied, as logs have always shown
      throw UnauthorizedAccess(message);
    // Where both names have one value, as on Linux, a second case label would not compile.
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
      throw NotSupported(message);
    default:
      throw IOError(message);
  }
}

// The values listed are those ThrowOsError gives a more specific type, so the two switches must
// change together.
bool IsIoOrNotSupported(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return false;
    default:
      return true;
  }
}

}  // namespace engine::fs::detail
