#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class GameConfigSO;

// The debug console commands that read and set every value the offers' segments compare, and that start
// and show an offer; registered only where the build has a console. Each command finds its services when it
// runs.
class OfferConditionsCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;


  // Registers the commands only in a development build (Dev or Stage) that has a console.
  OfferConditionsCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static void Dump();
  static void SetAvgCheck(float value);
  static void SetMaxCheck(float value);
  static void SetDaysAfterLastPurchase(int days);
  static void SetFirstPurchase();
  static void RecordPurchase(float price, int window);
  static void SetStreak(int days);
  static void SetTotalDays(int days);
  static void SetLoseStreak(int fights);
  static void SetBossAttempts(int attempts, int bossMapId);
  static void SetOfferIdNonBuy(const std::string& offerId);
  static void SetOfferIdBuy(const std::string& offerId);
  static void ActivateAndShowOffer(const std::string& offerId);
  static void ResetPurchases();
  static void SetOfflineDays(int days);
  static void SetOfferGetDays(const std::string& offerId, int daysAgo);
  static void LogOfferState(const std::string& offerId);
  static void LogAllOfferStates();
};
