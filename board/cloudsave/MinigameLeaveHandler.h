#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/ICloudSaveTrigger.h"

class IMinigameHubController;

// Asks for an immediate cloud save each time the player leaves a mini-game and the board is back.
class MinigameLeaveHandler final : public ICloudSaveTrigger, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMinigameHubController>;
  using Interfaces = engine::di::Implements<ICloudSaveTrigger, engine::IDisposable>;

  explicit MinigameLeaveHandler(std::shared_ptr<IMinigameHubController> minigameHubController);
  ~MinigameLeaveHandler() override;

  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }
  void Dispose() override;

 private:
  void OnMinigameLeaved();

  std::shared_ptr<IMinigameHubController> minigameHubController;
  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
