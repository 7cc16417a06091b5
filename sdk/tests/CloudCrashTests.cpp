/*
 * Checks that the local crash reporter writes each report as one JSON line in its own file, logs a
 * non-fatal exception as an error, and keeps lines whole when several threads report at once. Each
 * test makes its own data folder before the reporter and reads the file back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/tests/CloudTestSupport.h"

namespace cloud_crash_tests {

using sdk::cloud::LocalCrashReporter;

// Parsing throws on a torn or mixed line, so reading the file is itself a check that lines are
// whole.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(engine::fs::ReadAllText(path));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(CloudCrashTest, ReportsGoToTheirOwnFileAndOneErrorLine) {
  engine::TestDataFolder data;
  engine::LogCapture log;
  LocalCrashReporter crash;
  // Set first because the exception report below must carry this id.
  crash.SetUserId("u1");
  crash.RecordException("CloudStorageException", "http=404 code=-13010", "inner text");
  crash.Log("Exception caught: boom\nat frame");

  const auto lines = ReadLines(LocalCrashReporter::ReportsPath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["op"], "exception");
  EXPECT_EQ(lines[0]["type"], "CloudStorageException");
  EXPECT_EQ(lines[0]["message"], "http=404 code=-13010");
  EXPECT_EQ(lines[0]["inner"], "inner text");
  EXPECT_EQ(lines[0]["userId"], "u1");
  // JSON escapes the line break inside the text, so this report still takes up one line of the
  // file.
  EXPECT_EQ(lines[1]["text"], "Exception caught: boom\nat frame");

  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[sdk.Crash] non-fatal CloudStorageException: http=404 code=-13010"));
  // Nothing re-enters the engine log as an exception, so forwarding exceptions here cannot loop.
  EXPECT_TRUE(log.Lines(engine::LogType::Exception).empty());
}

TEST(CloudCrashTest, ReportsFromManyThreadsStayWholeLines) {
  engine::TestDataFolder data;
  LocalCrashReporter crash;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&crash, t] {
      // Messages of 200 characters make long lines, which mixed writes would be likely to break.
      // Four threads with 50 reports each give the 200 lines expected below.
      for (int i = 0; i < 50; ++i) crash.RecordException("E" + std::to_string(t), std::string(200, 'x'));
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(ReadLines(LocalCrashReporter::ReportsPath()).size(), 200u);
}

}  // namespace cloud_crash_tests
