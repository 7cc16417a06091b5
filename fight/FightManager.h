#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/IFightTicker.h"
#include "characters/DromakCard.h"
#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "fight/AllyAfterFightDifference.h"
#include "fight/EPerkType.h"
#include "fight/FightData.h"
#include "fight/FightFraming.h"
#include "platform/AnalyticsDetails.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Fighter;
class IAllyDragInput;
class IAllySelectionController;
class IAllySlotsController;
class IDistrictsStorage;
class IDromakRarityDetailsProvider;
class IDromaksStorage;
class IEnemySlotsController;
class IFightAllyResultsController;
class IFightDataProvider;
class IFightEndController;
class IFightSquadRouter;
class IFightingExperienceDataProvider;
class IHeroController;
class ISuperpunchController;
class IUserSettingsStorage;

// The spine of one fight, on the fight scene's root: it turns a fight request into the two columns of
// fighters, starts them, ticks them, keeps both sides' health, decides the result when a side is empty,
// grants the squad's experience and hands the end to the fight end controller. Main thread only.
class FightManager final : public engine::Component, public IFightTicker {
 public:
  static constexpr const char* AnalyticsStatusRun = "Run";
  static inline engine::Ref<FightManager> inst;

  engine::Ref<engine::Transform> _fightersParent;
  FightData fightData;
  engine::Template allyTemplate, enemyTemplate, bossTemplate;
  std::int32_t teamSize = 5;
  std::int32_t alliesCount = 0;
  std::int32_t enemiesCount = 0;
  float fightEndDelay = 2.5f;
  float allyMoveTime = 0.3f;
  // Easing of an ally's move to a new place, over t in [0, 1].
  float (*allyMoveCurve)(float) = nullptr;
  float _fighterSpacing = 1.7f;
  float _allyXPosition = -1;
  float _enemyXPosition = 5;
  // The content entry of the fight icons, loaded into fightSpriteAtlas once the manager is first enabled;
  // until it has come, GetIcon answers none and popups go without their icon.
  AssetReference fightIconsRef;
  std::shared_ptr<engine::SpriteAtlas> fightSpriteAtlas;
  engine::Color EnemyDamageColor, EnemyHealingColor, EnemyArmourColor, AllyDamageColor, AllyHealingColor,
      AllyArmourColor;
  // The delay after the fight start before a fighter is unlocked.
  float _intervalMin = 0.1f;
  float _intervalMax = 0.4f;
  std::vector<DromakCard> dromakCards;
  std::vector<Fighter*> fighters;
  std::vector<Fighter*> deadFighters;
  std::vector<Fighter*> allies;
  std::vector<Fighter*> enemies;
  std::int32_t startAllyHealth = 0, startEnemyHealth = 0, allyHealth = 0, enemyHealth = 0;
  float maxStartDelay = 0.8f;
  float maxEndDelay = 1.5f;
  float maxShowOffAnimSlowdown = 0.25f;
  engine::Vector2 damageFactorRange{1, 1};
  engine::Vector2 healthFactorRange{1, 1};
  float positionDelta = 1.7f;
  bool hasInitFighters = false;
  bool hasFinished = false;
  // While set (the superpunch's zoom), the framing leaves the camera alone; the fight area still grows.
  bool superpunchCameraOverride = false;

  // The camera rig the framing moves and sizes, the overlay camera shown while an ally is dragged (it takes
  // the fight camera's size) and the dimming shown with it; the last two are optional.
  engine::Ref<engine::Transform> fightCameraParent;
  engine::Ref<engine::Camera> fightCamera;
  engine::Ref<engine::Camera> fightCameraTop;
  engine::Ref<engine::GameObject> screenDimming;
  // The fight area's corners relative to the manager, on the fight plane (y stands for the world z).
  engine::Vector2 fightAreaMin{-2.5f, -4.5f};
  engine::Vector2 fightAreaMax{8.5f, 4.5f};
  // The area's corners as world points: set by Init, grown by the fighters and never shrunk in a fight.
  engine::Vector3 topLeft, bottomRight;
  // The orthographic size the framing stays within.
  float minCameraSize = 4.5f;
  float maxCameraSize = 8.5f;
  // The size per world unit of half the framed box's diagonal: 1 / the camera's aspect, set by Init.
  float cameraSizeFactor = 1;

  engine::Event<const Analytics::Data::DromaksDetails&> OnDromakChanged;
  engine::Event<const FightData&, const Analytics::Data::FightDetails&> OnFightEnding;
  bool SkipDefaultEndHandler = false;
  // The renderer the fight's backdrop is faded on, and the one that shows the district's location picture.
  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::SpriteRenderer> _fightLocationSpriteRenderer;
  // The picture a fight is drawn on when its district gives none.
  std::string defaultFightLocationSprite;
  // The id of the board tile the hero stands on, none off the board; set by whoever builds the fight scene.
  std::function<std::optional<std::string>()> currentTileId;

  void Construct(engine::di::Optional<IAllySlotsController> slotsController,
                 engine::di::Optional<IEnemySlotsController> enemySlotsController,
                 engine::di::Optional<IAllySelectionController> selectionController,
                 engine::di::Optional<IFightSquadRouter> squadRouter,
                 engine::di::Optional<IFightAllyResultsController> resultsController,
                 engine::di::Optional<IAllyDragInput> dragInput, engine::di::Optional<IHeroController> heroController,
                 engine::di::Optional<IDromaksStorage> dromaksStorage,
                 engine::di::Optional<IDistrictsStorage> districtsStorage,
                 engine::di::Optional<IUserSettingsStorage> userSettingsStorage,
                 engine::di::Optional<IFightingExperienceDataProvider> fightingExperienceDataProvider,
                 engine::di::Optional<IFightDataProvider> fightDataProvider,
                 engine::di::Optional<IDromakRarityDetailsProvider> dromakRarityDetailsProvider,
                 engine::di::Optional<ISuperpunchController> superpunchController,
                 engine::di::Optional<IFightEndController> fightEndController);
  using InjectMethod = engine::di::Method<&FightManager::Construct>;

  void Init(const FightData& data) override;
  engine::Task<> StartFight();
  void Tick() override;
  void Clear() override;
  void SetPerks(const std::optional<std::map<EPerkType, float>>& perks);
  float GetPerkBonus(EPerkType type) const;
  void CreateEnemies(const std::vector<DromakCard>& cards);
  void CreateAllies(const std::vector<DromakCard>& cards);
  void OnFighterHealthChanged(Fighter& fighter, std::int32_t delta);
  void OnFighterDied(Fighter& fighter);
  // A fighter still not ready five seconds after its start was asked for.
  void OnFighterStartTimedOut(Fighter& fighter);
  void FinalizeFight(std::optional<float> customDelay = std::nullopt);
  void EndFight();
  Analytics::Data::FightDetails CreateFightDetails() const;
  Fighter* GetClosestEnemy(const Fighter& fighter) const;
  std::shared_ptr<engine::Sprite> GetIcon(std::string_view name) const;
  // The atlas a fight icons entry describes: its "name" and the art of every name in its "sprites".
  static std::shared_ptr<engine::Object> ReadFightIcons(const engine::Json& content);
  std::map<const DromakCard*, engine::Transform*> GetSlotsPositions();
  void ShowAllHpBars();
  void HideAllHpBars();
  void SaveGangPreset();
  // Puts the current district's location picture of the fight's location index behind the fight, dimmed.
  engine::Task<> SetEnvironment();
  // Dims the backdrop at once, or brightens it back over 0.2 s of unscaled time.
  void FadeBackground(bool fadeIn);
  std::int32_t allyPower() const;
  std::int32_t enemyPower() const;
  std::int32_t allyEDPS() const;
  std::int32_t enemyEDPS() const;
  // The fighters' initialisations not yet awaited by a fight start.
  std::size_t PendingInitializations() const { return _fighterInitializationTasks.size(); }

  // Stores the camera parent's local position and the camera's size, once per manager.
  void CacheCameraDefaultsIfNeeded();
  // Puts the camera rig back to the stored defaults and hands the camera back from the superpunch.
  void ResetCameraStateToDefaults();
  // Grows the fight area to hold the fighter's collider.
  void AdjustFightArea(Fighter& fighter);
  // Moves the camera parent toward the framed box's centre and the size toward the one that fits it,
  // scaled by the frame time.
  void AdjustCamera();
  // The fighters not dying and not held by a drag.
  std::vector<Fighter*> GetAliveFighters() const;
  // Shows or hides the drag overlay (dimming, overlay camera, the character on the overlay layer, the
  // slots' highlight); while active the dragged ally leaves the framing.
  void SetDragOverlay(bool active, Fighter* dragged);
  // The box the camera frames this frame: the active slots and the alive fighters, padded, or the fight
  // area when there are none.
  FightFraming CalculateDynamicBounds() const;
  // The orthographic size that fits `bounds`, within the camera size limits.
  float CalculateCameraSize(const FightFraming& bounds) const;

  // The ally column's and the enemy column's place of slot `index`.
  engine::Vector2 AllyPlace(std::int32_t slot) const;
  float HalfSpan() const { return positionDelta * static_cast<float>(teamSize - 1) * 0.5f; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static engine::Task<> StartFightAsync(engine::Ref<FightManager> self);
  static engine::Task<> LoadFightIconsAsync(engine::Ref<FightManager> self);
  static engine::Task<> SetEnvironmentAsync(engine::Ref<FightManager> self);
  static engine::Task<> WaitForFighterInitialization(engine::Task<> task);
  static engine::Routine MoveAlly(engine::Ref<FightManager> self, engine::Ref<Fighter> fighter,
                                  engine::Vector2 place);
  engine::Task<> WaitForFightersInitialization();
  void RegisterFighterInitialization(engine::Task<> task);
  Fighter* CreateFighter(const engine::Template& tmpl, const DromakCard& card, engine::Vector2 place);
  engine::Vector3 WorldPoint(engine::Vector2 place) const;
  void RemoveUninitializedFighters();
  void RemoveFighterWithoutVisual(Fighter& fighter);
  // Once either side is empty: the survivors go idle and show off, and the result is decided.
  void DecideWhenASideIsEmpty();
  void FinishFightWithEmptySide();
  void OnSelectionChangedHandler();
  // The fight-only card of each id, else the roster's; ids of neither are skipped.
  std::vector<DromakCard> OwnedCardsOf(const std::vector<std::int32_t>& ids) const;
  bool IsFightOnly(const DromakCard& card) const;
  void DestroyFighter(Fighter* fighter);
  bool IsFramed(const Fighter* fighter) const;
  void SetUpFightArea();

  std::shared_ptr<IAllySlotsController> _slotsController;
  std::shared_ptr<IEnemySlotsController> _enemySlotsController;
  std::shared_ptr<IAllySelectionController> _selectionController;
  std::shared_ptr<IFightSquadRouter> _squadRouter;
  std::shared_ptr<IFightAllyResultsController> _resultsController;
  std::shared_ptr<IAllyDragInput> _dragInput;
  std::shared_ptr<IHeroController> _heroController;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IUserSettingsStorage> _userSettingsStorage;
  std::shared_ptr<IFightingExperienceDataProvider> _fightingExperienceDataProvider;
  std::shared_ptr<IFightDataProvider> _fightDataProvider;
  std::shared_ptr<IDromakRarityDetailsProvider> _dromakRarityDetailsProvider;
  std::shared_ptr<ISuperpunchController> _superpunchController;
  std::shared_ptr<IFightEndController> _fightEndController;

  std::map<EPerkType, float> _activePerks;
  std::vector<engine::Task<>> _fighterInitializationTasks;
  std::int32_t _fightGeneration = 0;
  std::vector<AllyAfterFightDifference> _skippedAllyResults;
  std::uint64_t _selectionToken = 0;
  std::vector<Fighter*> _ticking;
  engine::Task<> _fightIconsLoad;
  bool _fightIconsRequested = false;
  bool _fightIconsHeld = false;
  engine::Vector3 _defaultCameraParentLocalPosition;
  float _defaultCameraOrthoSize = 0;
  bool _hasCachedCameraDefaults = false;
  engine::Ref<Fighter> _draggedFighter;
  // Counts the backdrop's fades; a brightening that a later fade overtook stops touching the tint.
  std::int32_t _backgroundFades = 0;
};
