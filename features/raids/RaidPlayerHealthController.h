/*
 * Declares the controller that keeps no health itself but reads and writes it through the raid
 * storage, and tells listeners about changes through two events it owns.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidPlayerHealthController.h"

// Forward declarations are enough here because the class holds these only through shared pointers;
// the source file includes the full types.
class IPlayerDeckController;
class IRaidMainDataProvider;
class IRaidStorage;

// The units' raid health, kept in their raid records.
class RaidPlayerHealthController final : public IRaidPlayerHealthController {
 public:
  using Inject = engine::di::Deps<IRaidStorage, IRaidMainDataProvider, IPlayerDeckController>;
  using Interfaces = engine::di::Implements<IRaidPlayerHealthController>;

  RaidPlayerHealthController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidMainDataProvider> main,
                             std::shared_ptr<IPlayerDeckController> deck);

  // Carries the unit id, the previous health and the new health, both as fractions from 0 to 1.
  engine::Event<std::int32_t, float, float>& OnDromakHealthChanged() override { return _onHealthChanged; }
  engine::Event<std::int32_t>& OnDromakRevived() override { return _onRevived; }
  void HealAllDromaks() override;
  void ReviveDromak(std::int32_t id) override;
  float GetDromakHealth(std::int32_t id) const override;
  void SetDromakHealth(std::int32_t id, float value) override;
  // In hit points from the copied card's HP stat, unlike the other health values here, which are
  // fractions.
  float GetDromakMaxHealth(std::int32_t id) const override;
  bool HasAnyDamagedDromak() const override;

 private:
  static void LogMissing(std::int32_t id);

  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidMainDataProvider> _main;
  std::shared_ptr<IPlayerDeckController> _deck;
  engine::Event<std::int32_t, float, float> _onHealthChanged;
  engine::Event<std::int32_t> _onRevived;
};
