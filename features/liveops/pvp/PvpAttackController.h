#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpOpponents.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "startup/foundation/Initializables.h"

// The attack list: built anew at each season start (after a bag refill) and each granted refresh, emptied
// when the season is cancelled, and an opponent replaced after every fight against it.
class PvpAttackController final : public IPvpAttackController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr std::size_t ListSize = 5;

  using Inject = engine::di::Deps<IPvpRunController, IPvpRefreshController, IPvpEnemyTypesProvider, IPvpOpponentsBag,
                                  IPvpOpponentFactory, IPvpAttackStorage>;
  using Interfaces = engine::di::Implements<IPvpAttackController, IInitializable, engine::IDisposable>;

  PvpAttackController(std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpRefreshController> refresh,
                      std::shared_ptr<IPvpEnemyTypesProvider> enemyTypes, std::shared_ptr<IPvpOpponentsBag> bag,
                      std::shared_ptr<IPvpOpponentFactory> factory, std::shared_ptr<IPvpAttackStorage> storage);

  engine::Event<>& OnOpponentsChanged() override { return _onOpponentsChanged; }
  const std::vector<PvpOpponent>& Opponents() const override { return _storage->GetOpponents(); }
  void ReplaceOpponent(const std::string& opponentId) override;

  void Initialize() override;
  void Dispose() override;

  enum class GuaranteedCount { Start, Refresh };
  // Each row's guaranteed opponents in table order, then bag draws until the list is full or a draw fails.
  std::vector<PvpOpponent> BuildList(GuaranteedCount count);

 private:
  std::optional<PvpOpponent> CreateOpponent(EPvpEnemyDifficulty difficulty, const std::vector<PvpOpponent>& list);
  void Publish(const std::vector<PvpOpponent>& list);

  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpRefreshController> _refresh;
  std::shared_ptr<IPvpEnemyTypesProvider> _enemyTypes;
  std::shared_ptr<IPvpOpponentsBag> _bag;
  std::shared_ptr<IPvpOpponentFactory> _factory;
  std::shared_ptr<IPvpAttackStorage> _storage;
  engine::Event<> _onOpponentsChanged;
};
