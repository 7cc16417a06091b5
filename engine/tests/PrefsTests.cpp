/*
 * Exercises the preference store through its static interface, with a temporary data folder behind
 * it. Values are set in memory, written by an explicit save or by the player's pause and quit, and
 * then loaded again from the folder so that later reads reflect the file. Further cases put broken
 * or hand-written JSON at the same path, or block the temporary file, and look at the files and
 * the log afterwards.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "tests/support/Harness.h"

namespace prefs_tests {

using engine::Prefs;
namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  // Binary mode keeps line endings untranslated, so the comparisons with earlier contents are byte
  // for byte.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // caller goes on to load it.
  std::ofstream(path, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
 protected:
  // The fixture's folder must be the one the store saves to; the tests find the main file, its
  // ".tmp" and its ".bad" through this path.
  std::string File() const { return folder.Path() + "/prefs.json"; }
  engine::TestDataFolder folder;
};

TEST_F(PrefsTest, ReadsAnswerTheDefaultForMissingKeysAndOtherTypes) {
  Prefs::SetInt("coins", 5);
  Prefs::SetFloat("speed", 1.5f);
  Prefs::SetString("name", "Вася");

  EXPECT_EQ(Prefs::GetInt("coins", 2), 5);
  // Numbers are not converted between types: the stored int 5 answers a float read with the
  // default 2.0, and the float 1.5 below does the same to an int read.
  EXPECT_EQ(Prefs::GetFloat("coins", 2.0f), 2.0f);
  EXPECT_EQ(Prefs::GetString("coins", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("speed", 2), 2);
  EXPECT_EQ(Prefs::GetFloat("speed", 2.0f), 1.5f);
  EXPECT_EQ(Prefs::GetString("name"), "Вася");
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  EXPECT_EQ(Prefs::GetInt("missing", 2), 2);
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  // The type of the default picks the typed read: 2 reads an int, 0.0f a float and "d" a string.
  EXPECT_EQ(Prefs::Get("coins", 2), 5);
  EXPECT_EQ(Prefs::Get("speed", 0.0f), 1.5f);
  EXPECT_EQ(Prefs::Get("name", "d"), "Вася");

  // A key holds one type: setting another replaces it.
  Prefs::SetString("coins", "many");
  EXPECT_EQ(Prefs::GetInt("coins", 2), 2);
  EXPECT_EQ(Prefs::GetString("coins"), "many");
  EXPECT_TRUE(Prefs::HasKey("coins"));
  EXPECT_FALSE(Prefs::HasKey("missing"));
}

TEST_F(PrefsTest, SavedValuesComeBackWithTheirTypes) {
  Prefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
  Prefs::SetInt("max", std::numeric_limits<std::int32_t>::max());
  Prefs::SetFloat("tenth", 0.1f);
  Prefs::SetFloat("whole", 3.0f);
  // JSON has no number literal for NaN or infinity, so these two need a form of their own in the
  // file to survive.
  Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Prefs::SetFloat("cold", -std::numeric_limits<float>::infinity());
  Prefs::SetString("text", "Привет, \"мир\"\n\t!");
  Prefs::SetString("", "empty key");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::HasUnsavedChanges());

  // Loading replaces the values in memory, so the reads below test what was written and not what
  // was set.
  Prefs::Load(folder.Path());
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1) << "a whole float stays a float";
  // NaN compares unequal even to itself, so equality could not check it.
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
  EXPECT_EQ(Prefs::GetFloat("cold"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(Prefs::GetString("text"), "Привет, \"мир\"\n\t!");
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_EQ(Prefs::GetString("max", "d"), "d") << "an int stays an int";
}

TEST_F(PrefsTest, DeletionsPersist) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::Save();
  Prefs::DeleteKey("a");
  EXPECT_FALSE(Prefs::HasKey("a"));
  Prefs::Save();
  Prefs::Load(folder.Path());
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("b"), 2);

  Prefs::DeleteAll();
  // Clearing the store counts as a change; the save below must write it out, or "b" would return
  // on loading.
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  Prefs::Save();
  Prefs::Load(folder.Path());
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, AFailedSaveLeavesTheOldFileWhole) {
  Prefs::SetInt("level", 4);
  ASSERT_TRUE(Prefs::Save());
  // A successful save leaves no temporary file behind.
  EXPECT_FALSE(fs::exists(File() + ".tmp"));
  const auto before = ReadFile(File());

  // The temporary file cannot be created.
  fs::create_directory(File() + ".tmp");
  engine::LogCapture capture;
  Prefs::SetInt("level", 5);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(ReadFile(File()), before);
  // The new value 5 is still pending after the failure, so a later save can retry it.
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(capture.ContainsPart("[Prefs] Save failed: Cannot open '" + File() + ".tmp'"))
      << capture.Dump();
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideAndTheValuesStartEmpty) {
  // Three ways to be unreadable: broken syntax, a root that is not an object, and an "int" section
  // that is not an object.
  for (const std::string bad : {"{not json", "[1, 2]", R"({"int": 5})"}) {
    WriteFile(File(), bad);
    engine::LogCapture capture;
    Prefs::Load(folder.Path());
    EXPECT_FALSE(Prefs::HasKey("int")) << bad;
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 1u) << bad;
    EXPECT_EQ(ReadFile(File() + ".bad"), bad);
    // The bad file is moved, not copied, which keeps its contents at ".bad" and frees the path for
    // the next save.
    EXPECT_FALSE(fs::exists(File()));
  }
}

TEST_F(PrefsTest, LoadsFromTheDataFolderOnFirstUse) {
  WriteFile(
      File(),
      R"({"int": {"coins": 40, "huge": 3000000000}, "float": {"volume": 0.25}, "string": {"lang": "ru"}})");
  Prefs::Load("");
  EXPECT_EQ(Prefs::GetInt("coins"), 40);
  // 3000000000 exceeds 2147483647; just that entry is dropped, while "coins" beside it still
  // loads.
  EXPECT_FALSE(Prefs::HasKey("huge")) << "out of the int32 range";
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("lang"), "ru");
  EXPECT_EQ(Prefs::FilePath(), File());
}

TEST_F(PrefsTest, ChangesAreWrittenWhenTheAppPausesAndWhenItQuits) {
  testing_support::Harness harness;
  harness.RunFrames(1);
  Prefs::SetInt("coins", 5);
  // Setting a value touches memory alone; nothing reaches the disk until the pause.
  EXPECT_FALSE(fs::exists(File()));

  harness.Background(1.0);
  Prefs::Load(folder.Path());
  EXPECT_EQ(Prefs::GetInt("coins"), 5);

  // Nothing changed since: a pause writes nothing.
  fs::remove(File());
  // With the file removed, even a rewrite of identical values would show up as a new file.
  harness.Background(1.0);
  EXPECT_FALSE(fs::exists(File()));

  Prefs::SetInt("coins", 6);
  // The quit is carried out by the next frame, so a frame has to run before the file is read.
  engine::Application::Quit();
  harness.RunFrames(1);
  ASSERT_TRUE(harness.player().HasQuit());
  Prefs::Load(folder.Path());
  EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

}  // namespace prefs_tests
