#pragma once

#include <string>

namespace testing_support {

// The repository's shipped data folder (data/), found from the source tree the tests were configured
// from. Compilers and caches may shorten __FILE__ to a relative path, so tests never derive it from
// their own file name.
std::string ShippedDataFolder();

}  // namespace testing_support
