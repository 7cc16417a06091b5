// The start-up black box file: read at the first crumb of a launch, trimmed, written back.
#include <string>

#include "startup/foundation/StartupBlackBox.h"
#include "tests/fuzz/FuzzSupport.h"

std::vector<std::string> fuzz::Seeds() {
  return {
      R"({"deadStreak":2,"sessions":[{"attempt":1,"crumbs":[{"stage":"boot","unixMs":1700000000000,)"
      R"("sinceStartMs":0,"detail":""},{"stage":"save_load_failed","unixMs":1700000000100,"sinceStartMs":100,)"
      R"("detail":"InvalidData: x"}]},{"attempt":2,"crumbs":[]}]})",
      R"({"deadStreak":0,"sessions":[]})",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  // Never throws, by its contract.
  StartupBlackBox::Testing::Reset();
  fuzz::WriteFile(StartupBlackBox::FilePath(), fuzz::Text(data, size));
  StartupBlackBox::Record("fuzz_stage", "detail");
  StartupBlackBox::Testing::Reset();
  return 0;
}
