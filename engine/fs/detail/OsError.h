#pragma once

#include <string>
#include <string_view>

namespace engine::fs::detail {

// What a missing entry means for the operation that met it.
enum class Missing {
  File,       // FileNotFound, unless the folder is missing too
  Directory,  // DirectoryNotFound
};

// Raises the engine error for an errno value: "<what> '<path>': <OS message>".
[[noreturn]] void ThrowOsError(int error, std::string_view what, const std::string& path,
                               Missing missing = Missing::File);

// Whether the errno value maps to a plain IOError or NotSupported (the errors a caller may work around).
bool IsIoOrNotSupported(int error);

}  // namespace engine::fs::detail
