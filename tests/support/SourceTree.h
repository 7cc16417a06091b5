#pragma once

#include <string>

namespace testing_support {

// The repository's shipped data folder (data/), found from the source tree the tests were configured
// from. Compilers and caches may shorten __FILE__ to a relative path, so tests never derive it from
// their own file name.
std::string ShippedDataFolder();

// Points the app's shipped data at the repository's data/ while it lives.
class ShippedData {
 public:
  ShippedData();
  ~ShippedData();
  ShippedData(const ShippedData&) = delete;
  ShippedData& operator=(const ShippedData&) = delete;

 private:
  std::string previous_;
};

}  // namespace testing_support
