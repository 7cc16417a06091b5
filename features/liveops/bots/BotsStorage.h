#pragma once

#include <map>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/bots/BotsModel.h"
#include "features/liveops/bots/IBotsStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps every bot in one save. A loaded bot whose countdown or period is no finite number is reset to a
// full 60-second period with a warning.
class BotsStorage final : public AbstractPlayerDataStorage<BotsModel>, public IBotsStorage {
 public:
  using Interfaces = engine::di::Implements<IBotsStorage, IPlayerDataStorage, engine::IDisposable>;

  const std::map<std::string, Bot>& AllBots() const override;
  void Add(const Bot& bot) override;
  Bot* Find(const std::string& botId) override;
  bool TryGet(const std::string& botId, Bot& bot) const override;
  void SetEnabled(const std::string& botId, bool value) override;
  void Remove(const std::string& botId) override;
  void SaveBots() override;

 protected:
  void OnValidateData() override;

 private:
  BotsModel& Ensure();
};
