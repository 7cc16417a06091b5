#pragma once

#include "engine/Application.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"

// A fresh data folder for one test, so the start-up black box writes its trail there and starts empty.
class TestDataFolder {
 public:
  TestDataFolder() {
    engine::Application::Testing::SetPersistentDataPath(folder_.Path());
    StartupBlackBox::Testing::Reset();
  }
  ~TestDataFolder() {
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }
  const std::string& Path() const { return folder_.Path(); }

 private:
  codec_test::TempFolder folder_;
};
