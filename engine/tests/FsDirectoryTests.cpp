/*
 * Checks creating, deleting and listing folders, and the name patterns that listing uses. The
 * folder tests work on real files below a temporary folder, so each test builds its own tree first
 * and then compares what the functions report or throw. The pattern test needs no files and calls
 * the matcher directly with name and pattern pairs.
 */
#include "engine/fs/Directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "tests/support/CodecTestSupport.h"

namespace fs_directory_tests {

namespace fs = engine::fs;

class FsDirectoryTest : public ::testing::Test {
 protected:
  // Turns a name relative to the temporary folder into the full path that the functions under test
  // take.
  std::string File(const std::string& name) const { return folder.File(name); }
  codec_test::TempFolder folder;
};

TEST_F(FsDirectoryTest, CreateAndDeleteFolders) {
  fs::CreateDirectory(File("a/b/c"));
  EXPECT_TRUE(fs::DirectoryExists(File("a/b/c")));
  fs::CreateDirectory(File("a/b/c"));  // present: no error
  fs::CreateDirectory(File("a/b/d/"));
  EXPECT_TRUE(fs::DirectoryExists(File("a/b/d")));

  codec_test::WriteRaw(File("a/file"), "x");
  EXPECT_FALSE(fs::DirectoryExists(File("a/file")));
  // A file in the way is an error both as the folder itself and as a parent on the path. Only an
  // existing folder is accepted silently.
  EXPECT_THROW(fs::CreateDirectory(File("a/file")), engine::IOError);
  EXPECT_THROW(fs::CreateDirectory(File("a/file/below")), engine::IOError);

  codec_test::WriteRaw(File("a/b/c/deep.json"), "{}");
  // Deletes the whole tree: a/b still holds the folders c and d, and c holds a file.
  fs::DeleteDirectory(File("a/b"));
  EXPECT_FALSE(fs::DirectoryExists(File("a/b")));
  EXPECT_TRUE(fs::FileExists(File("a/file")));
  EXPECT_THROW(fs::DeleteDirectory(File("a/b")), engine::DirectoryNotFound);
  EXPECT_THROW(fs::DeleteDirectory(File("a/file")), engine::IOError);
  EXPECT_TRUE(fs::FileExists(File("a/file"))) << "a file is not deleted as a folder";
}

TEST_F(FsDirectoryTest, ListsDirectEntriesByPatternInOrdinalOrder) {
  // Written out of order on purpose, so a sorted result cannot come from the order of creation.
  for (const char* name :
       {"save_backup_20240102", "save_backup_20231231", "Save_backup_x", "data.json", "data.json.tmp",
        "a_quests.List_QuestDataRaw.bin", "b_quests.List_QuestDataRaw.bin.old", "x", "é.txt"}) {
    codec_test::WriteRaw(File(name), "");
  }
  fs::CreateDirectory(File("save_backup_folder"));
  codec_test::WriteRaw(File("save_backup_folder/save_backup_inside"), "");

  // Checks that each path starts with the listed folder and a slash, then cuts that prefix off so
  // the bare names can be compared.
  const auto names = [&](const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) {
      EXPECT_EQ(p.rfind(folder.Path() + "/", 0), 0u) << p;
      out.push_back(p.substr(folder.Path().size() + 1));
    }
    return out;
  };
  using Names = std::vector<std::string>;
  // Ordinal order compares bytes: capital S comes before the small letters, a name comes before
  // its own extension, and é, whose first UTF-8 byte is above the ASCII range, comes last.
  EXPECT_EQ(
      names(fs::GetFiles(folder.Path())),
      (Names{"Save_backup_x", "a_quests.List_QuestDataRaw.bin", "b_quests.List_QuestDataRaw.bin.old",
             "data.json", "data.json.tmp", "save_backup_20231231", "save_backup_20240102", "x", "é.txt"}));
  EXPECT_EQ(names(fs::GetFiles(folder.Path(), "save_backup_*")),
            (Names{"save_backup_20231231", "save_backup_20240102"}))
      << "case-sensitive, folders and nested files left out";
  EXPECT_EQ(names(fs::GetFiles(folder.Path(), "*_quests.List_QuestDataRaw.bin")),
            (Names{"a_quests.List_QuestDataRaw.bin"}));
  EXPECT_EQ(names(fs::GetFiles(folder.Path(), "?")), (Names{"x"}));
  // The question mark stands for one character, not one byte: é takes two bytes in UTF-8.
  EXPECT_EQ(names(fs::GetFiles(folder.Path(), "?.txt")), (Names{"é.txt"}));
  EXPECT_EQ(names(fs::GetFiles(folder.Path(), "d??a.json")), (Names{"data.json"}));
  EXPECT_TRUE(fs::GetFiles(folder.Path(), "*.JSON").empty());
  EXPECT_EQ(names(fs::GetDirectories(folder.Path())), (Names{"save_backup_folder"}));
  EXPECT_TRUE(fs::GetDirectories(folder.Path(), "data*").empty());

  EXPECT_THROW(fs::GetFiles(File("missing")), engine::DirectoryNotFound);
  // A path that names a file is reported just like a missing folder.
  EXPECT_THROW(fs::GetFiles(File("x")), engine::DirectoryNotFound);
}

TEST(FsPatternTest, StarAndQuestionMarkMatchTheWholeName) {
  // In "abcbd" with "a*bd" the star has to take "bc", because the first b is not followed by d; a
  // matcher that settled on the first b would fail. A star may also take nothing, as in "ab" with
  // "a*b*".
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"", "*", true},         {"", "", true},           {"a", "", false},        {"", "?", false},
      {"abc", "abc", true},    {"abc", "ab", false},     {"abc", "a*", true},     {"abc", "*c", true},
      {"abc", "*b", false},    {"abc", "a*b*c", true},   {"aXbYb", "*a*b", true}, {"ab", "a*b*", true},
      {"abcbd", "a*bd", true}, {"abcbe", "a*bd", false}, {"abc", "???", true},    {"abc", "????", false},
      {"abc", "a?c", true},    {"a.c", "*.*", true},     {"ac", "*.*", false},    {"é", "?", true},
      {"é", "??", false},      {"xé", "x?", true},       {"ABC", "abc", false},   {"a*c", "a*c", true},
  };
  for (const auto& [name, pattern, match] : cases) {
    SCOPED_TRACE(std::string(name) + " ~ " + pattern);
    EXPECT_EQ(fs::MatchesPattern(name, pattern), match);
  }
}

}  // namespace fs_directory_tests
