/*
 * Forwards the raid's calls to whichever fight manager is current, through one stateless adapter
 * that the provider owns. Callers ask the provider first and use the adapter only when it is not
 * null, because the adapter does not check for a manager itself. Fight data, flags and positions
 * stay in the manager, so whatever is set here is lost with it.
 */
#include "startup/RaidFightSurface.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"

// Reads the singleton anew on every call, so a reloaded scene's manager is the one driven.
class RaidFightSurfaceProvider::Surface final : public IRaidFightSurface {
 public:
  // Requires a live singleton: every member below dereferences it through this method.
  FightManager& M() const { return *FightManager::inst; }

  engine::Event<const FightData&, const Analytics::Data::FightDetails&>& OnFightEnding() override {
    return M().OnFightEnding;
  }
  // Points into the manager's own member, so writes change the fight directly and the pointer must
  // not outlive that manager.
  FightData* CurrentFightData() override { return &M().fightData; }
  bool HasInitFighters() const override { return M().hasInitFighters; }
  bool HasFinished() const override { return M().hasFinished; }
  engine::Vector2 FightAreaMin() const override { return M().fightAreaMin; }
  engine::Vector2 FightAreaMax() const override { return M().fightAreaMax; }
  void SetSkipDefaultEndHandler(bool skip) override { M().SkipDefaultEndHandler = skip; }
  engine::Ref<engine::Transform> Transform() const override { return engine::Ref<engine::Transform>(&M().transform()); }
  engine::Ref<engine::Transform> CameraParent() const override { return M().fightCameraParent; }
  engine::Vector3 WorldPosition() const override { return M().transform().position(); }
  void SetWorldPosition(engine::Vector3 position) override { M().transform().SetPosition(position); }
  void SetCameraParentLocalPosition(engine::Vector3 position) override {
    // Without a camera parent the move is silently dropped; the size reset below treats a missing
    // camera the same way.
    if (const auto parent = M().fightCameraParent) parent->SetLocalPosition(position);
  }
  void ResetCameraSizeToMinimum() override {
    if (const auto camera = M().fightCamera) camera->orthographicSize = M().minCameraSize;
  }
  void SetPerks(const std::map<EPerkType, float>& perks) override { M().SetPerks(perks); }
  void Init(const FightData& data) override { M().Init(data); }
  // Only overwrites the stored data and does not run the manager's initialization, unlike Init.
  void KeepFightData(const FightData& data) override { M().fightData = data; }
  engine::Task<> StartFight() override { return M().StartFight(); }
  void EndFight() override { M().EndFight(); }
  void Clear() override { M().Clear(); }
  void CreateEnemies(const std::vector<DromakCard>& cards) override { M().CreateEnemies(cards); }
  std::map<const DromakCard*, engine::Transform*> GetSlotsPositions() override { return M().GetSlotsPositions(); }
  void ShowAllHpBars() override { M().ShowAllHpBars(); }
  void HideAllHpBars() override { M().HideAllHpBars(); }
  // Takes the first non-enemy entry whose card has this id, and copies its stats as they are at
  // the call. Later changes to the fighter do not reach the returned copy. The result is empty if
  // no ally matches.
  std::optional<RaidFighterStats> AllyFighterStats(std::int32_t dromakId) const override {
    for (const Fighter* ally : M().allies) {
      if (!ally || ally->isEnemy || ally->DromakCard.ID != dromakId) continue;
      return RaidFighterStats{ally->maxHealth.value,        ally->damage.value,
                              ally->attackCooldown.value,   ally->attackCritChance.value,
                              ally->attackCritFactor.value, ally->evadeChance.value};
    }
    return std::nullopt;
  }
};

RaidFightSurfaceProvider::RaidFightSurfaceProvider() : _surface(std::make_unique<Surface>()) {}
// Defined here, where Surface is a complete type, as the unique pointer needs for deleting it.
RaidFightSurfaceProvider::~RaidFightSurfaceProvider() = default;

// Hands out the same adapter for every manager, so an unchanged pointer does not mean an unchanged
// fight scene. Ask again before use once the scene may have been unloaded.
IRaidFightSurface* RaidFightSurfaceProvider::Current() { return FightManager::inst ? _surface.get() : nullptr; }
