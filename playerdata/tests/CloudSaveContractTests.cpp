/*
 * Fixes what callers of the cloud save interface can count on: a load result carries bytes only
 * when its status is Loaded, and the offline controller returns tasks that are already complete,
 * so nothing here has to wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "playerdata/ICloudSaveController.h"

namespace cloud_save_contract_tests {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

TEST(CloudLoadResult, FactoriesCarryBytesOnlyWhenLoaded) {
  const Bytes bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
  const CloudLoadResult loaded = CloudLoadResult::LoadedResult(bytes);
  EXPECT_EQ(loaded.Status, CloudLoadStatus::Loaded);
  // Compares pointers, so the result must share the given buffer; an equal copy would fail.
  EXPECT_EQ(loaded.Bytes, bytes);
  const CloudLoadResult notFound = CloudLoadResult::NotFoundResult();
  EXPECT_EQ(notFound.Status, CloudLoadStatus::NotFound);
  EXPECT_EQ(notFound.Bytes, nullptr);
  const CloudLoadResult failed = CloudLoadResult::FailedResult();
  EXPECT_EQ(failed.Status, CloudLoadStatus::Failed);
  EXPECT_EQ(failed.Bytes, nullptr);
}

// The offline cloud save answers every member at once, storing and loading nothing.
TEST(MockCloudSaveController, AnswersWithoutACloud) {
  MockCloudSaveController mock;
  mock.SetupSaveId("uid-1");
  EXPECT_FALSE(mock.IsUploading());
  EXPECT_TRUE(mock.IsCloudLoadVerified());
  EXPECT_FALSE(mock.RequiresSignIn());
  EXPECT_FALSE(mock.IsCloudAvailable());
  const Bytes bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'[', ']'});

  const engine::Task<bool> save = mock.TrySaveToCloudAsync(bytes);
  // Completion is asserted before the result is read, as nothing in this test would drive a
  // pending task to its end.
  ASSERT_TRUE(save.IsCompleted());
  EXPECT_FALSE(save.Result());
  const engine::Task<bool> apply = mock.UploadToGamedataSilent(bytes);
  ASSERT_TRUE(apply.IsCompleted());
  // Applying reports success, unlike the save above, which reports false.
  EXPECT_TRUE(apply.Result());
  const engine::Task<CloudLoadResult> load = mock.LoadFromCloudWithStatusAsync();
  ASSERT_TRUE(load.IsCompleted());
  // NotFound and not Failed: a definite answer, in line with the load counting as verified above.
  EXPECT_EQ(load.Result().Status, CloudLoadStatus::NotFound);
  EXPECT_EQ(load.Result().Bytes, nullptr);
  const engine::Task<Bytes> tryLoad = mock.TryLoadFromCloudAsync();
  ASSERT_TRUE(tryLoad.IsCompleted());
  EXPECT_EQ(tryLoad.Result(), nullptr);
}

}  // namespace cloud_save_contract_tests
