#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "ExecutableRuns.h"

namespace cloud_save_executable_tests {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

class CloudSaveExecutable : public executable_runs::ScratchFolderTest {
 protected:
  CloudSaveExecutable() : ScratchFolderTest("dromak_e2e_cloud_") {}
  ~CloudSaveExecutable() override {
    if (!appData.empty()) fs::remove_all(appData);
  }

  // The shipped data with a local cloud storage that takes 0.4 s to answer each request, as a network
  // would: an upload is still under way a few frames after it started.
  std::string SlowStorageAppData() {
    const fs::path shipped = fs::canonical(fs::path(DROMAK_EXECUTABLE).parent_path() / "data");
    appData = folder + "_app";
    const fs::path copy = appData;
    fs::remove_all(copy);
    fs::create_directories(copy / "settings");
    const auto link = [](const fs::path& target, const fs::path& at) {
      if (fs::is_directory(target))
        fs::create_directory_symlink(target, at);
      else
        fs::create_symlink(target, at);
    };
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "settings") link(entry.path(), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "settings"))
      if (entry.path().filename() != "sdk.json") link(entry.path(), copy / "settings" / entry.path().filename());
    std::ifstream in(shipped / "settings" / "sdk.json");
    auto sdk = nlohmann::json::parse(in);
    sdk["cloud"]["storage"]["local"] = {{"minLatencyMs", 400}, {"maxLatencyMs", 400}};
    std::ofstream(copy / "settings" / "sdk.json") << sdk.dump(2);
    return appData;
  }

  // Every cloud file the local storage holds, under any bucket.
  std::vector<fs::path> CloudFiles() const {
    std::vector<fs::path> files;
    const fs::path root = fs::path(folder) / "sdk" / "storage";
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
  }

  std::string appData;
};

std::vector<std::smatch> AllMatches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

// "{0} B", or "{0:F1} KB" past 1023 bytes.
std::string FormatBytes(long long bytes) {
  char text[64];
  if (bytes > 1023)
    std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1024.0);
  else
    std::snprintf(text, sizeof text, "%lld B", bytes);
  return text;
}

// A clean install asks whether the player has a cloud copy when the cloud has not answered by the time the
// loading screen shows, as this storage's 0.4 s does not: a run that ends at the question settles nothing and
// uploads nothing. The next start asks again; once the player keeps the local data, the kiosks bought in one
// frame go up as one payload: the cloud file at users/<uid>/Dev/ is the compact array of every model, the
// last upload's bytes exactly.
TEST_F(CloudSaveExecutable, AnsweringTheCloudQuestionUploadsThePlayerDataOnceTheKiosksAreBoughtAndQuittingAtItNothing) {
  const std::string game = "--headless --app-data " + SlowStorageAppData() + " --data-dir " + folder;
  const auto first = executable_runs::RunDromak(game, "quit\\n", {}, 90);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("[UI] ModalPopupViewTemplate waits for the player: ButtonOk \"Load\", "
                                      "ButtonCancel \"Keep this one\""));
  EXPECT_THAT(first.output, Not(HasSubstr("Payload built")));
  EXPECT_THAT(first.output, Not(HasSubstr("[FileCloudSaveController]: Uploaded")));
  EXPECT_TRUE(CloudFiles().empty());

  // The quit comes right after the purchase, while the upload is under way: the quit waits for it.
  const auto second =
      executable_runs::RunDromak(game, "ui_press ButtonCancel\\nkiosks_unlock_all\\nquit\\n", {}, 90);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string& log = second.output;
  EXPECT_THAT(log, Not(HasSubstr("[AppLifecycleCloudFlushController]: Cloud upload not finished")));

  std::smatch download;
  ASSERT_TRUE(std::regex_search(log, download,
                                std::regex("\\[FileCloudSaveController\\]: Downloading users/([^/]+)/Dev/gameData\\.json")))
      << log;
  const std::string uid = download[1];
  EXPECT_THAT(log, HasSubstr("[FileCloudSaveController]: Cloud save not found for this user (NotFound)."))
      << log;
  EXPECT_THAT(log, HasSubstr("[MapCheats]: Buyed 10 kiosks."));

  const auto built = AllMatches(log, std::regex("\\[CloudSyncController\\]: Payload built, raw=([0-9.]+ K?B), "));
  ASSERT_EQ(built.size(), 1u) << "the size line is written once in a run\n" << log;
  const auto uploads = AllMatches(log, std::regex("\\[FileCloudSaveController\\]: Uploaded ([0-9]+) bytes, md5=(\\S+)"));
  ASSERT_FALSE(uploads.empty()) << log;
  EXPECT_EQ(built[0][1].str(), FormatBytes(std::stoll(uploads[0][1].str()))) << "the first upload is the built payload";

  const auto files = CloudFiles();
  ASSERT_EQ(files.size(), 1u);
  const std::string expectedTail = "users/" + uid + "/Dev/gameData.json";
  EXPECT_EQ(files[0].generic_string().substr(files[0].generic_string().size() - expectedTail.size()), expectedTail);
  std::ifstream in(files[0], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::to_string(bytes.size()), uploads.back()[1].str());
  const auto md5 = executable_runs::Shell("openssl dgst -md5 -binary '" + files[0].string() + "' | base64");
  EXPECT_EQ(md5.output, uploads.back()[2].str() + "\n") << "the file holds the last upload's bytes";

  // Compact UTF-8 JSON: one array of every model, each named by its "$type".
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  const auto payload = nlohmann::json::parse(bytes);
  ASSERT_TRUE(payload.is_array());
  EXPECT_GT(payload.size(), 10u);
  bool tilesSaved = false;
  for (const auto& model : payload) {
    ASSERT_TRUE(model.is_object());
    ASSERT_TRUE(model.contains("$type")) << model.dump().substr(0, 200);
    if (model["$type"].get<std::string>().find("DistrictsTileModel") != std::string::npos) tilesSaved = true;
  }
  EXPECT_TRUE(tilesSaved);
}

// The shipped local cloud answers before the loading screen shows: a clean install finds no cloud copy,
// asks nothing and uploads from its first launch. The player's saves then go (the save folder only, not the
// local services' own) and the next start is a first launch that finds the uploaded copy and offers it.
class CloudRestoreExecutable : public executable_runs::ScratchFolderTest {
 protected:
  CloudRestoreExecutable() : ScratchFolderTest("dromak_e2e_restore_") {}

  std::string Game() const { return "--headless --data-dir " + folder; }

  // Plays a clean install to ten kiosks bought and their upload, then loses the save folder.
  void PlayAndLoseTheSaves() {
    const auto first = executable_runs::RunDromak(Game(), "kiosks_unlock_all\\nquit\\n", {}, 90);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_THAT(first.output, Not(HasSubstr("[UI] ModalPopupViewTemplate"))) << "nothing is asked";
    ASSERT_THAT(first.output, HasSubstr("[MapCheats]: Buyed 10 kiosks."));
    ASSERT_THAT(first.output, HasSubstr("[FileCloudSaveController]: Uploaded "));
    ASSERT_TRUE(fs::exists(fs::path(folder) / "PlayerData" / "DistrictCurrentTileDataModel.save"));
    fs::remove_all(fs::path(folder) / "PlayerData");
  }

  // The next start's offer, answered by `button`, then the kiosks bought by the run after it.
  std::string AnswerTheOfferAndBuyTheKiosks(const std::string& button) {
    const auto offered = executable_runs::RunDromak(Game(), "ui_press " + button + "\\nquit\\n", {}, 90);
    EXPECT_EQ(offered.exitCode, 0) << offered.output;
    EXPECT_THAT(offered.output, HasSubstr("[UI] ModalPopupViewTemplate waits for the player: ButtonOk \"Load from "
                                          "the cloud\", ButtonCancel \"Keep local progress\""));
    EXPECT_THAT(offered.output, HasSubstr("Pressed " + button + " on ModalPopupViewTemplate."));
    EXPECT_TRUE(fs::exists(fs::path(folder) / "PlayerData" / "DistrictCurrentTileDataModel.save"));
    const auto later = executable_runs::RunDromak(Game(), "kiosks_unlock_all\\nquit\\n", {}, 90);
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_THAT(later.output, Not(HasSubstr("[UI] ModalPopupViewTemplate"))) << "the offer is settled";
    return later.output;
  }
};

TEST_F(CloudRestoreExecutable, APlayerWhoLostTheSavesLoadsTheCloudCopyAndFindsTheKiosksBought) {
  PlayAndLoseTheSaves();
  EXPECT_THAT(AnswerTheOfferAndBuyTheKiosks("ButtonOk"), HasSubstr("[MapCheats]: All kiosks are bought already."));
}

TEST_F(CloudRestoreExecutable, APlayerWhoLostTheSavesAndKeepsLocalProgressStartsAfresh) {
  PlayAndLoseTheSaves();
  EXPECT_THAT(AnswerTheOfferAndBuyTheKiosks("ButtonCancel"), HasSubstr("[MapCheats]: Buyed 10 kiosks."));
}

}  // namespace cloud_save_executable_tests
