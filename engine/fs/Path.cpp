/*
 * Splits and joins path text by searching for the last separator, with GetDirectoryName copying
 * what DirectoryNameOf only views.
 */
#include "engine/fs/Path.h"

namespace engine::fs {

std::string Combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || b.front() == '/') return std::string(b);
  std::string out(a);
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

std::string Combine(std::string_view a, std::string_view b, std::string_view c) {
  // Joined left to right, so a rooted `c` discards both `a` and `b`.
  return Combine(Combine(a, b), c);
}

std::string GetFileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GetExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const auto dot = name.rfind('.');
  // A leading dot counts too: for ".json" the extension is the whole name and the name without it
  // is empty.
  if (dot == std::string::npos || dot + 1 == name.size()) return "";
  return name.substr(dot);
}

std::string GetFileNameWithoutExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetDirectoryName(std::string_view path) {
  return std::string(DirectoryNameOf(path));
}

// A trailing separator ends an empty name, so "/a/b/" gives "/a/b". "a//b" gives "a", "//a" gives
// "/" and "//" gives "".
std::string_view DirectoryNameOf(std::string_view path) {
  auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // Separators in a row count as one.
  auto end = slash;
  while (end > 0 && path[end - 1] == '/') --end;
  // Here the path starts with its separators: the root is its first character.
  if (end == 0) return path.size() > slash + 1 ? path.substr(0, 1) : std::string_view{};
  return path.substr(0, end);
}

}  // namespace engine::fs
