#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/IJailRollView.h"
#include "board/MapTile.h"

namespace engine {
class Animator;
}

class IDiceRollStateMachine;

// The jail tile: stopping on it locks the hero in until a double or the paid release. The visit's tries
// left and escape flag live in the tile's record; the jail roll state reads and writes them through the
// view and asks for the visuals of each step.
class MapTile_Jail : public MapTile, public IJailRollView {
 public:
  static constexpr const char* LockState = "JailCage_Lock";
  static constexpr const char* UnlockState = "JailCage_Unlock";
  static const int LockStateHash;
  static const int UnlockStateHash;

  std::int32_t maxDiceRolls = 3;
  // Sound names; an empty one is not played.
  std::string jailedSound;
  std::string escapeSound;
  std::string failedSound;
  engine::Ref<engine::Animator> cageAnimator;
  // Handed over by the board when it places the tile.
  IDiceRollStateMachine* diceRollStateMachine = nullptr;

  ETileType type() const override { return ETileType::Jail; }
  // An escaped visit does nothing; else the dice switch to the jail with this tile as the view, then the
  // plain stop runs.
  void OnStopBy(bool afterFight) override;
  // The next visit starts with all its tries and no escape.
  void OnLeave() override;

  std::int32_t MaxDiceRolls() const override { return maxDiceRolls; }
  std::int32_t DiceRolls() const override;
  void SetDiceRolls(std::int32_t value) override;
  bool HasEscaped() const override;
  void SetHasEscaped(bool value) override;
  void PlayLockVisualsAndPanel() override;
  void PlayEscape() override;
  void PlayFail(std::int32_t failStep, std::int32_t diceRollsLeft) override;
  void SetPanelAttempts(std::int32_t left, std::int32_t max) override;
  engine::Task<> PlayPayAndUnlock(Currency price) override;

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<JailTileData>(); }

 private:
  void PlayCage(int stateHash);
  static void PlaySound(const std::string& name);
};
