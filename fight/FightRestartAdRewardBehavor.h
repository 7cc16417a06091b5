#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/offers/ICustomAdRewardBehaviour.h"

class IFightBoard;

// The reward of a watched fight restart ad: the kiosk the fight was lost on is no longer locked for this
// visit, its UI shows and its kiosk window opens, so the claim fight can start again at once.
class FightRestartAdRewardBehavor final : public ICustomAdRewardBehaviour {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IFightBoard>>;

  explicit FightRestartAdRewardBehavor(std::shared_ptr<IFightBoard> board) : _board(std::move(board)) {}
  void TakeReward() override;

 private:
  std::shared_ptr<IFightBoard> _board;
};
