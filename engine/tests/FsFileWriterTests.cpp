#include "engine/fs/FileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/MainThread.h"
#include "engine/fs/File.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingFileLayer.h"

namespace fs_file_writer_tests {

namespace fs = engine::fs;
using codec_test::ReadRaw;
using codec_test::WriteRaw;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a done callback reports: "ok" or the failure's type and message.
std::string Outcome(const std::exception_ptr& failure) {
  if (!failure) return "ok";
  try {
    std::rethrow_exception(failure);
  } catch (const engine::Exception& e) {
    return e.TypeName() + ": " + e.Message();
  } catch (const std::exception& e) {
    return std::string("std: ") + e.what();
  }
}

class FileWriterTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder.File(name); }
  fs::FileWriter::Done Report(const std::string& name) {
    return [this, name](std::exception_ptr failure) { ends.push_back(name + " " + Outcome(failure)); };
  }

  codec_test::TempFolder folder;
  std::shared_ptr<testing_support::RecordingFileLayer> files =
      std::make_shared<testing_support::RecordingFileLayer>(folder.Path());
  std::vector<std::string> ends;
};

TEST_F(FileWriterTest, ABatchGoesThroughTemporaryFilesInOrderAndSyncsItsFolderOnce) {
  fs::FileWriter writer(files);
  files->HoldNextCreate();
  writer.Replace(File("a"), "a1", Report("a"));
  files->WaitUntilHeld();
  // Queued behind the write in progress, these make the next batch; a's second write follows its first.
  writer.Replace(File("b"), "b1", Report("b"));
  writer.Replace(File("a"), "a2", Report("a"));
  files->Release();
  writer.Flush();

  EXPECT_THAT(files->Calls(),
              ElementsAre("create a.tmp", "write a.tmp", "sync a.tmp", "close a.tmp", "rename a.tmp a",
                          "sync folder .",  //
                          "create b.tmp", "write b.tmp", "sync b.tmp", "close b.tmp", "rename b.tmp b",
                          "create a.tmp", "write a.tmp", "sync a.tmp", "close a.tmp", "rename a.tmp a",
                          "sync folder ."));
  EXPECT_THAT(ends, ElementsAre("a ok", "b ok", "a ok"));
  EXPECT_EQ(ReadRaw(File("a")), "a2");
  EXPECT_EQ(ReadRaw(File("b")), "b1");
  EXPECT_FALSE(fs::FileExists(File("a.tmp")));
}

// A file of which only the newest content matters: what queues while a write is in progress is written
// once, with the last content, and a write that only has to survive the process skips both syncs.
TEST_F(FileWriterTest, TheNewestContentOfAFileReplacesItsWaitingWriteAndProcessDurabilitySyncsNothing) {
  fs::FileWriter writer(files);
  files->HoldNextCreate();
  writer.Replace(File("a"), "a1", Report("a"));
  files->WaitUntilHeld();
  writer.ReplaceLatest(File("t"), "t1", Report("t1"), fs::Durability::Process);
  writer.ReplaceLatest(File("t"), "t2", Report("t2"), fs::Durability::Process);
  writer.Replace(File("b"), "b1", Report("b"));
  // Another file's write in between does not matter: t's waiting write takes the newest content.
  writer.ReplaceLatest(File("t"), "t3", Report("t3"), fs::Durability::Process);
  EXPECT_EQ(writer.Pending(File("t")), "t3");
  EXPECT_EQ(writer.PendingCount(), 3u);
  files->Release();
  writer.Flush();

  EXPECT_THAT(files->Calls(),
              ElementsAre("create a.tmp", "write a.tmp", "sync a.tmp", "close a.tmp", "rename a.tmp a",
                          "sync folder .",  //
                          "create t.tmp", "write t.tmp", "close t.tmp", "rename t.tmp t",  //
                          "create b.tmp", "write b.tmp", "sync b.tmp", "close b.tmp", "rename b.tmp b",
                          "sync folder ."));
  EXPECT_THAT(ends, ElementsAre("a ok", "t3 ok", "b ok"));
  EXPECT_EQ(ReadRaw(File("t")), "t3");

  // A write of the file that has begun is never changed: the next content follows it.
  files->ClearCalls();
  ends.clear();
  files->HoldNextCreate();
  writer.ReplaceLatest(File("t"), "t4", Report("t4"), fs::Durability::Process);
  files->WaitUntilHeld();
  writer.ReplaceLatest(File("t"), "t5", Report("t5"), fs::Durability::Process);
  files->Release();
  writer.Flush();
  EXPECT_THAT(ends, ElementsAre("t4 ok", "t5 ok"));
  EXPECT_EQ(ReadRaw(File("t")), "t5");

  // Alone in a batch, a write of the process's durability asks for no folder sync either.
  files->ClearCalls();
  writer.ReplaceLatest(File("t"), "t6", {}, fs::Durability::Process);
  writer.Flush();
  EXPECT_THAT(files->Calls(), ElementsAre("create t.tmp", "write t.tmp", "close t.tmp", "rename t.tmp t"));
  EXPECT_EQ(ReadRaw(File("t")), "t6");
}

struct FailureCase {
  const char* name;
  const char* call;
  std::function<void()> thrower;
  const char* outcome;
};

TEST_F(FileWriterTest, AFailedWriteKeepsTheOldFileAndTheNextFileIsStillWritten) {
  const FailureCase cases[] = {
      {"full disk", "sync a.tmp", [] { throw engine::IOError("No space left on device"); },
       "IOException: No space left on device"},
      {"read-only folder", "create a.tmp",
       [] { throw engine::UnauthorizedAccess("Access to the path is denied."); },
       "UnauthorizedAccessException: Access to the path is denied."},
      {"refused rename", "rename a.tmp a", [] { throw engine::IOError("Device or resource busy"); },
       "IOException: Device or resource busy"},
      {"not an OS error", "write a.tmp", [] { throw std::runtime_error("out of luck"); }, "std: out of luck"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(File("a"), "old");
    ends.clear();
    files->FailOn(c.call, c.thrower);
    {
      fs::FileWriter writer(files);
      writer.Replace(File("a"), "new", Report("a"));
      writer.Replace(File("b"), std::string("b of ") + c.name, Report("b"));
      writer.Flush();
    }
    EXPECT_THAT(ends, ElementsAre(std::string("a ") + c.outcome, "b ok"));
    EXPECT_EQ(ReadRaw(File("a")), "old");
    EXPECT_FALSE(fs::FileExists(File("a.tmp")));
    EXPECT_EQ(ReadRaw(File("b")), std::string("b of ") + c.name);
  }
}

TEST_F(FileWriterTest, ReadsSeeTheLastContentOnItsWayUntilItsWriteEnds) {
  fs::FileWriter writer(files);
  files->HoldNextCreate();
  writer.Replace(File("a"), "first");
  files->WaitUntilHeld();
  writer.Replace(File("a"), "second");
  EXPECT_EQ(writer.Pending(File("a")), "second");
  EXPECT_EQ(writer.Pending(File("b")), std::nullopt);
  EXPECT_EQ(writer.PendingCount(), 2u);

  files->Release();
  writer.Flush();
  EXPECT_EQ(writer.Pending(File("a")), std::nullopt);
  EXPECT_EQ(writer.PendingCount(), 0u);
  EXPECT_EQ(ReadRaw(File("a")), "second");

  // A write that fails leaves the disk to answer.
  files->FailOn("sync a.tmp", [] { throw engine::IOError("No space left on device"); });
  writer.Replace(File("a"), "third");
  writer.Flush();
  EXPECT_EQ(writer.Pending(File("a")), std::nullopt);
  EXPECT_EQ(ReadRaw(File("a")), "second");
}

// A caller that fills one buffer for each write gets back, in exchange, the buffer of a write that ended.
TEST_F(FileWriterTest, ABufferHandedInIsSwappedForTheEmptiedBufferOfAWriteThatEnded) {
  fs::FileWriter writer(files);
  std::string buffer(4000, 'a');
  writer.ReplaceFromBuffer(File("a"), buffer, Report("a"));
  EXPECT_TRUE(buffer.empty()) << "no write had ended: nothing to give back";
  writer.Flush();

  buffer.assign("second");
  writer.ReplaceFromBuffer(File("a"), buffer, Report("a"));
  EXPECT_TRUE(buffer.empty());
  EXPECT_GE(buffer.capacity(), 4000u) << "the first write's buffer";
  EXPECT_EQ(writer.Pending(File("a")), "second");
  writer.Flush();
  EXPECT_EQ(ReadRaw(File("a")), "second");
  EXPECT_THAT(ends, ElementsAre("a ok", "a ok"));
}

// A caller whose writes outrun the disk: the file's waiting write takes each newer text in trade for its
// buffer, so a file has one write on the disk and one waiting however far the disk falls behind, and with
// the buffers made ahead for that many no hand-in allocates.
TEST_F(FileWriterTest,
       ANewerBufferTradesTextsWithItsFilesWaitingWriteAndKeptBuffersMakeHandingInAllocateNothing) {
  fs::FileWriter writer(files);
  writer.KeepBuffers(4, 100);
  const std::string paths[] = {File("a"), File("b")};
  // Made before counting: each callback holds only what fits in the function's own storage.
  std::vector<std::string> labels;
  for (int i = 0; i <= 9; ++i) {
    for (const char* name : {"a", "b"}) labels.push_back(name + std::to_string(i));
  }
  const auto reportOf = [this](const std::string* label) -> fs::FileWriter::Done {
    return [this, label](std::exception_ptr failure) { ends.push_back(*label + " " + Outcome(failure)); };
  };
  std::string buffer;
  // Each file's entry is made at its first write.
  for (int file = 0; file < 2; ++file) {
    buffer.assign(labels[file]);
    writer.ReplaceLatestFromBuffer(paths[file], buffer);
  }
  writer.Flush();
  EXPECT_GE(buffer.capacity(), 100u) << "a buffer made ahead";

  files->ClearCalls();
  files->HoldNextCreate();
  buffer.assign(labels[2]);
  EXPECT_FALSE(writer.ReplaceLatestFromBuffer(paths[0], buffer, reportOf(&labels[2])));
  files->WaitUntilHeld();
  std::vector<bool> tookWaiting;
  tookWaiting.reserve(labels.size());
  std::size_t allocations = 0;
  bool buffersCameBackEmpty = true;
  {
    testing_support::AllocationScope scope;
    for (std::size_t label = 3; label < labels.size(); ++label) {
      buffer.assign(labels[label]);
      tookWaiting.push_back(
          writer.ReplaceLatestFromBuffer(paths[label % 2], buffer, reportOf(&labels[label])));
      buffersCameBackEmpty = buffersCameBackEmpty && buffer.empty() && buffer.capacity() >= 100;
    }
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(buffersCameBackEmpty);
  // b1's write was the first of its file to wait, a2's the first behind a1 on the disk.
  EXPECT_THAT(tookWaiting, ElementsAre(false, false, true, true, true, true, true, true, true, true, true,
                                       true, true, true, true, true, true));
  EXPECT_EQ(writer.Pending(paths[0]), "a9");
  EXPECT_EQ(writer.PendingCount(), 3u);

  files->Release();
  writer.Flush();
  EXPECT_THAT(ends, ElementsAre("a1 ok", "b9 ok", "a9 ok"));
  EXPECT_EQ(ReadRaw(paths[0]), "a9");
  EXPECT_EQ(ReadRaw(paths[1]), "b9");
  const std::vector<std::string> calls = files->Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "create a.tmp"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "create b.tmp"), 1);
}

TEST_F(FileWriterTest, TheEndOfAWriteIsReportedOnTheMainThreadInALaterFrame) {
  testing_support::Harness h;
  h.Boot();
  fs::FileWriter writer(files);
  bool onMain = false;
  int calls = 0;
  writer.Replace(File("a"), "x", [&](std::exception_ptr failure) {
    onMain = engine::MainThread::IsMainThread() && !failure;
    ++calls;
  });
  EXPECT_EQ(calls, 0) << "never from inside Replace";
  ASSERT_TRUE(h.PumpRealTime([&] { return calls > 0; }, 10.0));
  EXPECT_TRUE(onMain);
  h.RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(FileWriterTest, GoingAwayFinishesEveryWriteHandedInWithoutRunningItsCallbacks) {
  {
    fs::FileWriter writer(files);
    files->HoldNextCreate();
    for (int i = 0; i < 20; ++i) writer.Replace(File("f" + std::to_string(i)), std::to_string(i), Report("f"));
    files->WaitUntilHeld();
    files->Release();
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ReadRaw(File("f" + std::to_string(i))), std::to_string(i));
  EXPECT_THAT(ends, IsEmpty());
}

}  // namespace fs_file_writer_tests
