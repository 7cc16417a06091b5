#pragma once

#include <map>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidFightManager.h"
#include "fight/EPerkType.h"

class IAllySelectionController;
class IPerksController;
class IRaidFightSurface;
class IRaidFightSurfaceProvider;
class IRaidStorage;
struct FightData;
namespace Analytics::Data {
struct FightDetails;
}

// Drives the raid scene's fight manager; it keeps no fight state of its own, every read goes to the
// manager, which is absent while the raid scene is not loaded.
class RaidFightManager final : public IRaidFightManager, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPerksController, IRaidStorage, IAllySelectionController, IRaidFightSurfaceProvider>;
  using Interfaces = engine::di::Implements<IRaidFightManager, engine::IDisposable>;

  RaidFightManager(std::shared_ptr<IPerksController> perks, std::shared_ptr<IRaidStorage> storage,
                   std::shared_ptr<IAllySelectionController> selection,
                   std::shared_ptr<IRaidFightSurfaceProvider> surfaces);

  engine::Event<>& OnBattleStarted() override { return _onBattleStarted; }
  engine::Event<EFightResult>& OnBattleFinished() override { return _onBattleFinished; }
  FightData* GetFightData() override;
  bool IsBattleActive() const override;
  engine::Ref<engine::Transform> FightManagerTransform() const override;
  std::map<const DromakCard*, engine::Transform*> AlliesStartPositions() override;
  engine::Ref<engine::Transform> CameraParent() const override;
  engine::Vector2 FightAreaMin() const override;
  engine::Vector2 FightAreaMax() const override;
  engine::Task<> GenerateEnemy(const std::vector<DromakCard>& cards) override;
  void Initialize() override;
  void InitFight(const FightData& fightData) override;
  void AddAlly(const DromakCard& card) override;
  void RemoveAlly(const DromakCard& card) override;
  void EndFight() override;
  void StartBattle() override;
  void HideAllHpBars() override;
  void RemoveCorpses() override;
  std::optional<RaidFighterStats> GetAllyFighterStats(std::int32_t dromakId) const override;
  void Dispose() override;

  // The fight placement of a raid: the manager at the origin, the camera parent beside it.
  static constexpr engine::Vector3 kManagerPosition{0, 0, 0};
  static constexpr engine::Vector3 kCameraParentLocalPosition{-20, 0, 0};

 private:
  IRaidFightSurface* Surface() const;
  // The manager, or null after logging `action` as impossible without it.
  IRaidFightSurface* SurfaceFor(const char* action) const;
  void ApplyPerks(IRaidFightSurface& surface);
  void OnFightEnding(const FightData& data, const Analytics::Data::FightDetails& details);

  std::shared_ptr<IPerksController> _perks;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IAllySelectionController> _selection;
  std::shared_ptr<IRaidFightSurfaceProvider> _surfaces;
  // The manager whose end of fight this driver listens to, while it listens.
  IRaidFightSurface* _subscribed = nullptr;
  engine::Event<> _onBattleStarted;
  engine::Event<EFightResult> _onBattleFinished;
};
