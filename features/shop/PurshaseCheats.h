#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands that print and edit the store purchase history. Each answers its report as one log
// line; without purchase records they answer nothing.
class PurshaseCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit PurshaseCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void PrintPurchases();
  static void AddTestPurchase(const std::string& productId);
  static void ClearPurchases();
  static void PurchaseStats();
  static void PurchaseCount(const std::string& productId);
};
