/*
 * Checks how RuntimeModule finds the code of a module: from a given shared object, from a file
 * beside the executable, or from an address registered as built in. Entry points come back as
 * untyped pointers that the caller casts to the right function type, and a failure is a null
 * pointer plus an optional one-sentence error. The tests use real files, a fixture module and a
 * temporary folder.
 */
#include "engine/RuntimeModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/WindowModule.h"

namespace runtime_module_tests {

using engine::RuntimeModule;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

int BuiltInAnswer() {
  return 7;
}

TEST(RuntimeModule, LoadsAModuleFileOnceAndAnswersItsEntry) {
  std::string error;
  void* first = RuntimeModule::EntryFrom(DROMAK_FIXTURE_MODULE, "DromakFixtureAnswer", &error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(reinterpret_cast<int (*)()>(first)(), 42);
  // The same address on a second call is what shows that the module was not loaded anew.
  EXPECT_EQ(RuntimeModule::EntryFrom(DROMAK_FIXTURE_MODULE, "DromakFixtureAnswer"), first) << "loaded once";
}

// Each way a module can fail to be there is one sentence naming the file, and no crash.
TEST(RuntimeModule, AMissingBrokenOrEntrylessModuleAnswersNullWithOneSentence) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("dromak_modules_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string notAModule = (folder / "text.so").string();
  std::ofstream(notAModule) << "not a shared object\n";
  const std::string missing = (folder / "missing.so").string();

  const struct {
    const char* name;
    std::string path;
    const char* entry;
    // Matched as a substring. For the file that does not load it stops at the opening bracket, so
    // the reason given after it is left unchecked.
    std::string said;
  } cases[] = {
      {"missing file", missing, "DromakFixtureAnswer", "the module " + missing + " is missing"},
      {"a folder", folder.string(), "DromakFixtureAnswer", "the module " + folder.string() + " is missing"},
      {"not a shared object", notAModule, "DromakFixtureAnswer", "the module " + notAModule + " does not load ("},
      {"no such entry", DROMAK_FIXTURE_MODULE, engine::IWindowModule::kEntry,
       std::string("the module ") + DROMAK_FIXTURE_MODULE + " has no entry DromakWindowModule"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(RuntimeModule::EntryFrom(c.path, c.entry, &error), nullptr);
    EXPECT_THAT(error, HasSubstr(c.said));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The error argument may be left out, and the failure is then reported by the null result
    // alone.
    EXPECT_EQ(RuntimeModule::EntryFrom(c.path, c.entry), nullptr) << "no error wanted: still null";
  }
  // The checks above are EXPECTs, which do not leave the test, so a failed one still reaches this
  // cleanup.
  fs::remove_all(folder);
}

TEST(RuntimeModule, ModulesAreLookedForBesideTheExecutableOnlyUnlessBuiltIn) {
  const std::string folder = RuntimeModule::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(fs::path(folder) / fs::path(::program_invocation_name).filename())) << folder;

  std::string error;
  // This lookup has to come before BuiltIn registers the same name. It also shows that an earlier
  // miss does not block a later built-in registration.
  EXPECT_EQ(RuntimeModule::Entry("dromak-no-such-module", "Entry", &error), nullptr);
  EXPECT_EQ(error, "the module " + folder + "/dromak-no-such-module.so is missing");

  // A program that links a module's code has it without a file.
  RuntimeModule::BuiltIn("dromak-no-such-module", reinterpret_cast<void*>(&BuiltInAnswer));
  void* entry = RuntimeModule::Entry("dromak-no-such-module", "Entry", &error);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(entry)(), 7);
  // This program links the window module's code, so it is built in here.
  EXPECT_NE(engine::IWindowModule::Load(), nullptr);
}

}  // namespace runtime_module_tests
