#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Task.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/Harness.h"

namespace sdk_cloud_tests {

// A fresh device (data folder) with a running player on the virtual clock. Worker and network threads
// deliver in real time, so awaiting pumps frames within a wall-clock cap.
class CloudTest : public ::testing::Test {
 protected:
  CloudTest() { h.Boot(); }

  static std::shared_ptr<const sdk::SdkSettings> Settings(nlohmann::json cloud = nlohmann::json::object()) {
    return sdk::SdkSettings::FromJson({{"cloud", std::move(cloud)}});
  }

  template <typename T>
  bool Pump(const engine::Task<T>& task, double capSeconds = 5.0) {
    return h.PumpRealTime([&task] { return task.IsCompleted(); }, capSeconds);
  }

  // The task's result; fails the test when it does not end in time.
  template <typename T>
  auto Await(engine::Task<T> task) {
    if (!Pump(task)) throw std::runtime_error("the task did not complete in time");
    if constexpr (std::is_void_v<T>) {
      task.Result();
    } else {
      return std::decay_t<decltype(task.Result())>(task.Result());
    }
  }

  // The failure of the task as E; empty (and a test failure) when it succeeded or failed otherwise.
  template <typename E, typename T>
  std::optional<E> AwaitError(engine::Task<T> task) {
    if (!Pump(task)) {
      ADD_FAILURE() << "the task did not complete in time";
      return std::nullopt;
    }
    try {
      task.Result();
    } catch (const E& e) {
      return e;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "another failure: " << e.what();
      return std::nullopt;
    }
    ADD_FAILURE() << "the task succeeded";
    return std::nullopt;
  }

  engine::TestDataFolder data;
  testing_support::Harness h;
};

}  // namespace sdk_cloud_tests
