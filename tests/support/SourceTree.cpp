/*
 * Redirects the app data path for one object's lifetime; nested ShippedData objects must end in
 * reverse order, since each restores the path it found.
 */
#include "tests/support/SourceTree.h"

#include "engine/Application.h"

namespace testing_support {

std::string ShippedDataFolder() { return std::string(DROMAK_SOURCE_DIR) + "/data"; }

ShippedData::ShippedData() : previous_(engine::Application::AppDataPath()) {
  engine::Application::Testing::SetAppDataPath(ShippedDataFolder());
}

ShippedData::~ShippedData() { engine::Application::Testing::SetAppDataPath(previous_); }

}  // namespace testing_support
