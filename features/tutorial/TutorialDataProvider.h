#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialDataProvider.h"
#include "features/tutorial/TutorialDataRaw.h"
#include "startup/foundation/Initializables.h"

// Reads the tutorials and their steps once, in the configuration phase: Tutorial3 and TutorialSteps3, or
// the older pair Tutorial and TutorialSteps when either is missing. Names that match no member are logged
// with their row; such a step row keeps its place and is marked invalid.
class TutorialDataProvider final : public ITutorialDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<ITutorialDataProvider, IConfigDataProviderInitializer>;

  explicit TutorialDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  std::optional<TutorialStepData> GetStep(const std::string& stepId) override;
  std::optional<std::string> FindTutorialNameByStepId(const std::string& stepId) override;
  std::string EntryTutorialName() override;
  std::optional<TutorialData> GetTutorialData(const std::string& tutorialId) override;
  std::vector<EventTrackerInfo> GetTutorialTriggers() override;

  // The ids of a `Steps` text: split at every comma, empty pieces dropped, the rest trimmed.
  static std::vector<std::string> SplitStepIds(const std::string& steps);

 private:
  template <class Rows>
  std::shared_ptr<const Rows> Read(ERemoteConfigs config);
  void ReadSteps(const std::vector<TutorialStepDataRaw>& rows);
  void ReadTutorials(const std::vector<TutorialDataRaw>& rows);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<TutorialStepData> _tutorialSteps;
  std::vector<TutorialData> _tutorials;
};
