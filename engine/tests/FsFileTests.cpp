/*
 * Checks reading, writing, replacing, moving, copying and deleting files, with the exception type
 * each failure gives. The tests prepare and inspect files mostly with raw helpers, so a fault in
 * the functions under test is not hidden by using them on both sides. Much of the code is about
 * atomic replacement: the content goes to a temporary file beside the target, which then takes the
 * target's place, so a reader sees the old or the new content. Threads, a failing write callback
 * and substituted rename functions test that path.
 */
#include "engine/fs/File.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/fs/Directory.h"
#include "tests/support/CodecTestSupport.h"

namespace fs_file_tests {

namespace fs = engine::fs;
using codec_test::ReadRaw;
using codec_test::WriteRaw;

class FsFileTest : public ::testing::Test {
 protected:
  // Gives the full path of a name inside the temporary folder, which each test has to itself.
  std::string File(const std::string& name) const { return folder.File(name); }
  codec_test::TempFolder folder;
};

TEST_F(FsFileTest, ReadingTextHandlesByteOrderMarks) {
  // Each pair holds the bytes on disk and the UTF-8 text expected from them. FF FE marks
  // little-endian UTF-16 and FE FF big-endian. Strings with zero bytes carry an explicit length,
  // since construction from a plain literal would stop at the first zero. In the longest one, 2F
  // 04 is U+042F, and the surrogates D83D and DE00 join into U+1F600.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // one mark is dropped, not every one
      {std::string("\xFF\xFEh\0i\0", 6), "hi"},
      {std::string("\xFE\xFF\0h\0i", 6), "hi"},
      {std::string("\xFF\xFE\x2F\x04\x3D\xD8\x00\xDE", 8), "Я😀"},
      {std::string("\xFF\xFE\x3D\xD8h\0", 6), "\xEF\xBF\xBDh"},  // lone surrogate
      {std::string("\xFF\xFEh\0i", 5), "h\xEF\xBF\xBD"},         // odd byte at the end
      {"ok\xFF!", "ok\xEF\xBF\xBD!"},
      {"\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong: each byte replaced
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},                          // a cut sequence: one replacement
  };
  for (const auto& [bytes, text] : cases) {
    // Prints the bytes in escaped form, so a failing case can be recognised in the output.
    SCOPED_TRACE(testing::PrintToString(bytes));
    WriteRaw(File("t.txt"), bytes);
    EXPECT_EQ(fs::ReadAllText(File("t.txt")), text);
  }
}

// A stamp stays while the file is left alone and changes when it is replaced or written again, even to the
// same size within one clock tick.
TEST_F(FsFileTest, AStampTellsVersionsOfAFileApart) {
  const std::string path = File("state.json");
  // A missing path is no error here: it gives a stamp whose exists is false.
  EXPECT_FALSE(engine::fs::StampOf(path).exists);
  EXPECT_FALSE(engine::fs::StampOf(folder.File("")).exists) << "a folder";
  engine::fs::WriteAllText(path, "one");
  const engine::fs::FileStamp first = engine::fs::StampOf(path);
  EXPECT_TRUE(first.exists);
  EXPECT_EQ(engine::fs::StampOf(path), first);
  // Both contents are three bytes long, so the size alone cannot tell the two versions apart.
  engine::fs::ReplaceAtomically(path, std::string_view("two"), engine::fs::TemporaryName::Unique);
  const engine::fs::FileStamp replaced = engine::fs::StampOf(path);
  EXPECT_NE(replaced, first);
  engine::fs::DeleteFile(path);
  EXPECT_FALSE(engine::fs::StampOf(path).exists);
}

TEST_F(FsFileTest, WritesCreateOrTruncateWithoutAMark) {
  fs::WriteAllText(File("a.json"), "a much longer first content");
  // The new text takes 12 bytes and the old one 27, so a write that did not truncate would leave a
  // tail. The raw comparison would also show a byte order mark at the front.
  fs::WriteAllText(File("a.json"), "Привет");
  EXPECT_EQ(ReadRaw(File("a.json")), "Привет");
  const engine::Bytes bytes{0, 1, 0xFF, 0};
  fs::WriteAllBytes(File("b.bin"), bytes);
  EXPECT_EQ(fs::ReadAllBytes(File("b.bin")), bytes);
  // Writing no bytes still truncates, so the old four do not remain.
  fs::WriteAllBytes(File("b.bin"), {});
  EXPECT_TRUE(fs::ReadAllBytes(File("b.bin")).empty());
}

TEST_F(FsFileTest, ErrorsNameTheirKindThePathAndTheOsReason) {
  fs::CreateDirectory(File("sub"));
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* type;
    // Owns its string, because File returns a temporary that would be gone by the time the loop
    // runs.
    std::string path;
    const char* reason;
  };
  // The system gives the same reason for a missing file and a missing folder. The exception type
  // tells them apart: none.json lies in an existing folder, while the parent of gone/x is missing.
  // Using a folder as a file counts as unauthorized access.
  const Case cases[] = {
      {"read missing file", [&] { fs::ReadAllText(File("none.json")); }, "FileNotFoundException",
       File("none.json"), "No such file or directory"},
      {"read in missing folder", [&] { fs::ReadAllBytes(File("gone/x")); }, "DirectoryNotFoundException",
       File("gone/x"), "No such file or directory"},
      {"write in missing folder", [&] { fs::WriteAllText(File("gone/x"), "x"); },
       "DirectoryNotFoundException", File("gone/x"), "No such file or directory"},
      {"read a folder", [&] { fs::ReadAllText(File("sub")); }, "UnauthorizedAccessException", File("sub"),
       "Is a directory"},
      {"write over a folder", [&] { fs::WriteAllBytes(File("sub"), {}); }, "UnauthorizedAccessException",
       File("sub"), "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const engine::Exception& e) {
      EXPECT_EQ(e.TypeName(), c.type);
      const std::string message = e.what();
      // The quotes are part of the search, so the message has to hold the full path as given and
      // not just a piece of it.
      EXPECT_NE(message.find("'" + c.path + "'"), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

TEST_F(FsFileTest, AFileWithoutPermissionIsUnauthorized) {
  // Mode 0 takes the read right from the owner too, but root is not bound by mode bits, so the
  // read below would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads everything";
  WriteRaw(File("locked"), "x");
  ::chmod(File("locked").c_str(), 0);
  EXPECT_THROW(fs::ReadAllText(File("locked")), engine::UnauthorizedAccess);
}

TEST_F(FsFileTest, AtomicReplaceWritesThroughTheTemporaryName) {
  const std::string target = File("data.json");
  fs::ReplaceAtomically(target, std::string_view("{\"v\":1}"));
  EXPECT_EQ(ReadRaw(target), "{\"v\":1}") << "no target yet: created";
  EXPECT_FALSE(fs::FileExists(target + ".tmp"));

  // A leftover of an interrupted save, longer than the new content, is overwritten whole.
  WriteRaw(target + ".tmp", std::string(500, '#'));
  // The leftover is 500 characters and the new content 7. If the temporary file were opened
  // without truncation, 493 of the old characters would end up in the target.
  fs::ReplaceAtomically(target, std::string_view("{\"v\":2}"));
  EXPECT_EQ(ReadRaw(target), "{\"v\":2}");
  EXPECT_FALSE(fs::FileExists(target + ".tmp"));

  // The callback form takes the content in pieces, as text or as bytes. They are joined in the
  // order written, and the target is replaced after the callback returns.
  fs::ReplaceAtomically(target, [](fs::OutputFile& out) {
    out.Write(std::string_view("{\"v\":"));
    out.Write(engine::AsBytes("3}"));
  });
  EXPECT_EQ(ReadRaw(target), "{\"v\":3}");
  EXPECT_EQ(fs::GetFiles(folder.Path()).size(), 1u) << "nothing but the target is left";
}

TEST_F(FsFileTest, UniqueTemporaryNamesLetWritersOfOneFileRunAtOnce) {
  const std::string target = File("cache");
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    // The number w is copied, because the loop changes its variable while the thread runs. The
    // rest is shared by reference, which holds because the threads are joined in this function.
    writers.emplace_back([&, w] {
      for (int i = 0; i < 100; ++i) {
        try {
          fs::ReplaceAtomically(target, std::string_view("writer " + std::to_string(w)),
                                fs::TemporaryName::Unique);
        } catch (const std::exception&) {
          // An exception that left the thread function would end the process, so it is counted
          // here and checked after the joins.
          ++failures;
        }
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures.load(), 0) << "one writer moved another's temporary file away";
  // Any of the four writers may have been last, so only the common start of the content is
  // certain.
  EXPECT_EQ(ReadRaw(target).rfind("writer ", 0), 0u);
  EXPECT_EQ(fs::GetFiles(folder.Path()).size(), 1u) << "nothing but the target is left";
  // A failed write removes its own temporary file as well.
  EXPECT_THROW(
      fs::ReplaceAtomically(
          target, [](fs::OutputFile&) { throw std::runtime_error("no"); }, fs::TemporaryName::Unique),
      std::runtime_error);
  EXPECT_EQ(fs::GetFiles(folder.Path()).size(), 1u);
}

// The temporary file's path is built in a buffer the thread keeps; a replace started from another one's
// write callback builds its own, so both files land with their content and no temporary file stays.
TEST_F(FsFileTest, AReplaceInsideAnotherOnesWriteLandsBothFiles) {
  // Both naming schemes are run, and the inner replace uses the same scheme as the outer one.
  for (const fs::TemporaryName name : {fs::TemporaryName::Fixed, fs::TemporaryName::Unique}) {
    const std::string outer = File(name == fs::TemporaryName::Fixed ? "outer-fixed.json" : "outer-unique.json");
    const std::string inner = File("nested/" + std::string(name == fs::TemporaryName::Fixed ? "fixed" : "unique"));
    fs::CreateDirectory(File("nested"));
    fs::ReplaceAtomically(
        outer,
        [&](fs::OutputFile& out) {
          out.Write(std::string_view("outer "));
          // Runs while the outer file is half written. If it disturbed the outer file or its
          // temporary path, the text on either side of this call or the final rename would show
          // it.
          fs::ReplaceAtomically(inner, std::string_view("inner"), name);
          out.Write(std::string_view("done"));
        },
        name);
    EXPECT_EQ(ReadRaw(outer), "outer done");
    EXPECT_EQ(ReadRaw(inner), "inner");
  }
  // Listing does not go into subfolders, so the two inner files are counted apart on the next
  // line.
  EXPECT_EQ(fs::GetFiles(folder.Path()).size(), 2u) << "nothing but the two outer files is left";
  EXPECT_EQ(fs::GetFiles(File("nested")).size(), 2u);
}

TEST_F(FsFileTest, AFailedReplaceLeavesTheTargetAsItWas) {
  const std::string target = File("save.json");
  WriteRaw(target, "old complete content");
  // A type of its own proves that the callback's exception reaches the caller unchanged and is not
  // turned into another error.
  struct DiskFull : std::runtime_error {
    DiskFull() : std::runtime_error("disk full") {}
  };
  EXPECT_THROW(fs::ReplaceAtomically(target,
                                     [](fs::OutputFile& out) {
                                       // Writes something before throwing, so there is a partial
                                       // temporary file to clean up.
                                       out.Write(std::string_view("new half"));
                                       throw DiskFull();
                                     }),
               DiskFull);
  EXPECT_EQ(ReadRaw(target), "old complete content");
  EXPECT_FALSE(fs::FileExists(target + ".tmp")) << "the partial file is removed";

  // A replace does not create missing folders, neither for the target nor for its temporary file.
  EXPECT_THROW(fs::ReplaceAtomically(File("gone/save.json"), std::string_view("x")),
               engine::DirectoryNotFound);
  EXPECT_FALSE(fs::DirectoryExists(File("gone")));
}

TEST_F(FsFileTest, ReadersNeverSeeATornFile) {
  const std::string target = File("prefs.json");
  const std::string small = "{\"a\":1}";
  const std::string large = "{\"a\":\"" + std::string(200'000, 'x') + "\"}";
  // The target has to exist before the reader starts, or its first read would throw inside the
  // thread.
  fs::ReplaceAtomically(target, std::string_view(small));
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::string seen = fs::ReadAllText(target);
      // The two contents differ greatly in length, 7 and 200,008 bytes, so a cut or mixed read
      // equals neither of them.
      if (seen != small && seen != large) ++torn;
      ++reads;
    }
  });
  // Even rounds write the large text and odd rounds the small one. The file starts small, so each
  // round really changes the content.
  for (int i = 0; i < 150; ++i) fs::ReplaceAtomically(target, std::string_view(i % 2 ? small : large));
  while (reads.load() < 20) std::this_thread::yield();
  // Set only after at least 20 reads, so that zero torn reads cannot come from a reader that
  // hardly ran.
  done = true;
  reader.join();
  EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
}

// Takes the place of rename and returns the error code itself. EXDEV is what the system reports
// when both paths lie on different file systems, where a rename cannot work but a copy can.
int RefuseAcrossDevices(const char*, const char*) {
  return EXDEV;
}
// Refuses for lack of permission, a case in which no copy may be tried.
int RefuseAccess(const char*, const char*) {
  return EACCES;
}

TEST_F(FsFileTest, ARefusedRenameFallsBackToCopyOnlyForIoErrors) {
  const std::string target = File("data.json");
  WriteRaw(target, "old");
  WriteRaw(target + ".tmp", "new");
  // The rename function is passed in, so the refusal can be produced without a second file system.
  fs::detail::CommitReplace(target + ".tmp", target, &RefuseAcrossDevices);
  EXPECT_EQ(ReadRaw(target), "new");
  EXPECT_FALSE(fs::FileExists(target + ".tmp"));

  WriteRaw(target + ".tmp", "newer");
  EXPECT_THROW(fs::detail::CommitReplace(target + ".tmp", target, &RefuseAccess), engine::UnauthorizedAccess);
  // Still "new" and not "newer": the refused commit left the target alone, yet it removed the
  // temporary file.
  EXPECT_EQ(ReadRaw(target), "new");
  EXPECT_FALSE(fs::FileExists(target + ".tmp"));
}

TEST_F(FsFileTest, ExistsDeleteMoveAndCopy) {
  fs::CreateDirectory(File("folder"));
  WriteRaw(File("a"), "A");
  WriteRaw(File("b"), "B");
  EXPECT_TRUE(fs::FileExists(File("a")));
  EXPECT_FALSE(fs::FileExists(File("folder")));
  EXPECT_FALSE(fs::FileExists(File("none")));
  EXPECT_FALSE(fs::FileExists(""));

  fs::DeleteFile(File("none"));  // no error
  fs::DeleteFile(File("b"));
  EXPECT_FALSE(fs::FileExists(File("b")));
  // Deleting a missing file is accepted, but a folder is refused rather than removed.
  EXPECT_THROW(fs::DeleteFile(File("folder")), engine::UnauthorizedAccess);

  fs::MoveFile(File("a"), File("folder/a2"));
  EXPECT_FALSE(fs::FileExists(File("a")));
  EXPECT_EQ(ReadRaw(File("folder/a2")), "A");

  WriteRaw(File("c"), "C");
  try {
    // A move never overwrites: the target exists, so both files must keep their content.
    fs::MoveFile(File("c"), File("folder/a2"));
    ADD_FAILURE() << "moved over an existing file";
  } catch (const engine::IOError& e) {
    // The catch would also accept classes derived from IOError, so the name is compared to make
    // sure it is the plain kind.
    EXPECT_EQ(e.TypeName(), "IOException");
  }
  EXPECT_EQ(ReadRaw(File("c")), "C");
  EXPECT_EQ(ReadRaw(File("folder/a2")), "A");
  EXPECT_THROW(fs::MoveFile(File("none"), File("n2")), engine::FileNotFound);
  // The source exists here, so the error is about the target's folder; in the line above it is
  // about the source.
  EXPECT_THROW(fs::MoveFile(File("c"), File("gone/c")), engine::DirectoryNotFound);

  EXPECT_THROW(fs::CopyFile(File("c"), File("folder/a2")), engine::IOError);
  EXPECT_EQ(ReadRaw(File("folder/a2")), "A");
  // The third argument allows overwriting. Without it the same copy has just been refused and the
  // target kept its content.
  fs::CopyFile(File("c"), File("folder/a2"), true);
  EXPECT_EQ(ReadRaw(File("folder/a2")), "C");
  fs::CopyFile(File("c"), File("d"));
  EXPECT_EQ(ReadRaw(File("d")), "C");
  EXPECT_EQ(ReadRaw(File("c")), "C");
  EXPECT_THROW(fs::CopyFile(File("none"), File("e")), engine::FileNotFound);
}

}  // namespace fs_file_tests
