/*
 * Runs the path helpers over tables of literal paths and compares the returned text, with no file
 * or folder created.
 */
#include "engine/fs/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace fs_path_tests {

namespace fs = engine::fs;

TEST(FsPathTest, CombineJoinsWithOneSeparatorAndARootedPartWins) {
  // A second part starting with a slash replaces the first, and an empty part on either side adds
  // no separator.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/data", "data.json", "/data/data.json"},
      {"/data/", "data.json", "/data/data.json"},
      {"/data", "/etc/x", "/etc/x"},
      {"", "data.json", "data.json"},
      {"/data", "", "/data"},
      {"rel", "sub/file", "rel/sub/file"},
  };
  for (const auto& [a, b, joined] : cases) {
    SCOPED_TRACE(std::string(a) + " + " + b);
    EXPECT_EQ(fs::Combine(a, b), joined);
  }
  EXPECT_EQ(fs::Combine("/data", "backups", "save_1.json"), "/data/backups/save_1.json");
}

TEST(FsPathTest, NamePartsOfAPath) {
  struct Case {
    const char* path;
    const char* name;
    const char* stem;
    const char* extension;
    const char* parent;
  };
  // The last dot splits the name: "a.List_Quest.bin" gives ".bin", "file." loses its dot from both
  // parts, and ".hidden" is all extension with an empty stem. A dot in a folder name does not
  // count. The parent of "/file" is "/", while "/" itself has none.
  const Case cases[] = {
      {"/data/save.json", "save.json", "save", ".json", "/data"},
      {"/data/a.List_Quest.bin", "a.List_Quest.bin", "a.List_Quest", ".bin", "/data"},
      {"/data.d/file", "file", "file", "", "/data.d"},
      {"/file", "file", "file", "", "/"},
      {"file.", "file.", "file", "", ""},
      {".hidden", ".hidden", "", ".hidden", ""},
      {"dir/", "", "", "", "dir"},
      {"a//b", "b", "b", "", "a"},
      {"/", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fs::GetFileName(c.path), c.name);
    EXPECT_EQ(fs::GetFileNameWithoutExtension(c.path), c.stem);
    EXPECT_EQ(fs::GetExtension(c.path), c.extension);
    EXPECT_EQ(fs::GetDirectoryName(c.path), c.parent);
  }
}

}  // namespace fs_path_tests
