#pragma once

#include <string>
#include <string_view>
#include <vector>

// Folder operations; errors as in engine/fs/File.h.
namespace engine::fs {

bool DirectoryExists(const std::string& path);
// Creates the folder and any missing parents; no error when it is there already. IOError when a file
// stands in the way.
void CreateDirectory(const std::string& path);
// Deletes the folder with everything inside. DirectoryNotFound when it is missing.
void DeleteDirectory(const std::string& path);

// Paths (folder + "/" + name) of the files, or the folders, directly inside `path` whose names match
// `pattern` ("*" any run of characters, "?" exactly one, case-sensitive), in ordinal order of the names
// so that runs are repeatable. DirectoryNotFound when the folder is missing.
std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern = "*");
std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern = "*");

// Whether the whole name matches the pattern.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace engine::fs
