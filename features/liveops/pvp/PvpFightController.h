#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpOpponents.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "fight/IFightEndController.h"
#include "fight/IFightEntrance.h"
#include "startup/foundation/Initializables.h"
#include "ui/IBlockingUiState.h"

// Starts ticket fights and revenges in the ordinary fight scene and books their results: points for a win,
// a history record, a fresh opponent after an attack, and the PvP screen again once the fight has closed.
// The paid fight is saved until its result is booked, so a run that ends inside it gives the ticket back
// at the next start.
class PvpFightController final : public IPvpFightController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* FightGoal = "Pvp_Fight";
  static constexpr const char* RevengeGoal = "Pvp_Revenge";
  static constexpr const char* ReturnBlockingId = "PvpFightReturn";

  using Inject = engine::di::Deps<IPvpAttackController, IPvpHistoryController, IPvpOpponentFactory,
                                  IPvpTicketsController, IPvpPointsController, engine::di::Lazy<IPvpScreenUIController>,
                                  IFightEndController, IBlockingUiState, IFightEntrance, IPvpAttackStorage>;
  using Interfaces = engine::di::Implements<IPvpFightController, IInitializable, engine::IDisposable>;

  PvpFightController(std::shared_ptr<IPvpAttackController> attacks, std::shared_ptr<IPvpHistoryController> history,
                     std::shared_ptr<IPvpOpponentFactory> factory, std::shared_ptr<IPvpTicketsController> tickets,
                     std::shared_ptr<IPvpPointsController> points, engine::di::Lazy<IPvpScreenUIController> screen,
                     std::shared_ptr<IFightEndController> fightEnd, std::shared_ptr<IBlockingUiState> blockingUi,
                     std::shared_ptr<IFightEntrance> fightEntrance, std::shared_ptr<IPvpAttackStorage> storage);
  ~PvpFightController() override;

  const PvpOpponent* PendingOpponent() const override { return _pendingOpponent ? &*_pendingOpponent : nullptr; }
  bool StartFight(const std::string& opponentId) override;
  bool StartRevenge(const std::string& opponentId) override;

  void Initialize() override;
  void Dispose() override;

  // A finished fight of the given type and result, as the fight's play event reports it.
  void OnFightFinished(EFightType type, EFightResult result);

 private:
  bool Enter(const PvpOpponent& opponent, const std::string& goal, bool isRevenge);
  void RefundUnbookedFight();
  void OnFightTransitionEnded();

  std::shared_ptr<IPvpAttackController> _attacks;
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<IPvpOpponentFactory> _factory;
  std::shared_ptr<IPvpTicketsController> _tickets;
  std::shared_ptr<IPvpPointsController> _points;
  engine::di::Lazy<IPvpScreenUIController> _screen;
  std::shared_ptr<IFightEndController> _fightEnd;
  std::shared_ptr<IBlockingUiState> _blockingUi;
  std::shared_ptr<IFightEntrance> _fightEntrance;
  std::shared_ptr<IPvpAttackStorage> _storage;

  std::optional<std::string> _pendingOpponentId;
  std::optional<PvpOpponent> _pendingOpponent;
  bool _pendingRevenge = false;
  bool _returnToScreen = false;
  EPvpScreenTab _returnTab = EPvpScreenTab::Fight;
  bool _subscribed = false;
};
