#pragma once

#include <string>
#include <string_view>

// Path text with "/" separators; nothing here touches the disk.
namespace engine::fs {

// `a` + "/" + `b`, with no doubled separator; an empty part gives the other, and a rooted `b` wins.
std::string Combine(std::string_view a, std::string_view b);
std::string Combine(std::string_view a, std::string_view b, std::string_view c);

// The part after the last "/" ("" when the path ends with one).
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);
// From the last "." of the file name, dot included (".json"); "" when the name has none or ends with it.
std::string GetExtension(std::string_view path);
// The folder part without its trailing "/" ("/a/b" -> "/a", "/a" -> "/"); "" for a root or a bare name.
std::string GetDirectoryName(std::string_view path);
// GetDirectoryName as a part of `path` itself, which it must outlive.
std::string_view DirectoryNameOf(std::string_view path);

}  // namespace engine::fs
