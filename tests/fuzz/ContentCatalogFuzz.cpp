// The content catalogue: asset groups, labels and sizes.
#include <exception>
#include <string>

#include "content/ContentCatalog.h"
#include "tests/fuzz/FuzzSupport.h"

// Every seed goes through DataFile, which throws when the file is absent, so a moved data file
// stops the run at start-up.
std::vector<std::string> fuzz::Seeds() {
  return {DataFile("content/catalog.json"), DataFile("content/scene_references.json"),
          DataFile("content/layers.json")};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  // A std::exception is an accepted answer to malformed bytes; any other thrown type escapes the
  // target and ends the process.
  try {
    (void)ContentCatalog::Parse(fuzz::Text(data, size));
  } catch (const std::exception&) {
  }
  return 0;
}
