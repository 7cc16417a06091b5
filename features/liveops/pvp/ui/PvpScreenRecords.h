#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "features/liveops/pvp/EPvpEnemyDifficulty.h"

namespace engine {
class Sprite;
}  // namespace engine

// What the PvP screen's header shows. Texts arrive formatted.
struct PvpScreenData {
  std::string TimerText;
  std::string DefencePowerText;
  // "held/maximum".
  std::string TicketsText;
  // Empty while the tickets are full.
  std::string TicketsTimerText;
  std::string RefreshPriceText;
  std::string PassProgressText;
  std::string PassLevelText;
  bool PassOnInfiniteLevel = false;
  float PassProgressNormalized = 0;
  bool PassHasUnclaimedReward = false;
};

// One opponent card of the Fight page.
struct PvpOpponentCardData {
  std::string OpponentId;
  EPvpEnemyDifficulty Difficulty = EPvpEnemyDifficulty::Green;
  std::string DifficultyText;
  std::string Name;
  std::shared_ptr<engine::Sprite> Avatar;
  std::string EdpsText;
  std::string RewardText;
};

// One history card: a fight or a defence, with its status or its revenge button.
struct PvpHistoryCardData {
  std::string OpponentId;
  EPvpEnemyDifficulty Difficulty = EPvpEnemyDifficulty::Green;
  std::string Name;
  std::shared_ptr<engine::Sprite> Avatar;
  std::string EdpsText;
  // Empty without points.
  std::string PointsText;
  std::string StatusText;
  std::string RevengeText;
  bool ShowRevenge = false;
};

struct PvpStartPopupData {
  std::string TimerText;
};

struct PvpWidgetData {
  std::string TimerText;
  bool HasNotification = false;
};

// One row of a card's colour table: the accent of the difficulty text and icon, and the frame's colour.
struct PvpDifficultyColorEntry {
  EPvpEnemyDifficulty Difficulty = EPvpEnemyDifficulty::Green;
  engine::Color Accent;
  engine::Color Frame;
};
