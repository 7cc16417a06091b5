#pragma once

#include <string>

namespace engine::fs {

// Copies the folder `from` with everything inside to `to`, which must not exist
// yet; errors as in engine/fs/File.h (DirectoryNotFound when `from` is missing,
// IOError when `to` exists).
void CopyDirectory(const std::string& from, const std::string& to);

}  // namespace engine::fs
