/*
 * Stands in for the remote configuration in tests: the calls only count or record what was asked,
 * and the accessors hand out the fake's own events for the test to raise. FetchRemoteConfigs
 * raises nothing, so code waiting for a fetch to end moves on only when the test raises the event
 * itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/task/Task.h"

// A configuration whose events the test raises; it holds no tables.
class FakeRemoteConfigs final : public IRemoteConfigs {
 public:
  engine::Event<>& OnFetchStarted() override { return started_; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done_; }
  engine::Event<>& OnBakedFallbackUsed() override { return baked_; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return progress_;
  }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override { ++fetches; }
  // The badge is taken by value, so the coroutine owns its string for as long as it runs.
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>,
                                          std::string badge) override {
    activatedBadges.push_back(badge);
    co_return activatesLocally;
  }
  // Null is the answer for every table, so code under test sees a configuration without data.
  std::shared_ptr<const void> GetData(ERemoteConfigs, const ConfigDataType&) override { return nullptr; }
  std::string GetRawConfig(ERemoteConfigs) override { return {}; }
  void ReleaseStartupCaches() override {}

  int fetches = 0;
  // What TryActivateFromLocal answers, and the badges it was asked with.
  bool activatesLocally = false;
  std::vector<std::string> activatedBadges;

 private:
  engine::Event<> started_;
  engine::Event<bool, std::int32_t> done_;
  engine::Event<> baked_;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> progress_;
};
