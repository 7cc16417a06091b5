#include "tests/support/SourceTree.h"

namespace testing_support {

std::string ShippedDataFolder() { return std::string(DROMAK_SOURCE_DIR) + "/data"; }

}  // namespace testing_support
