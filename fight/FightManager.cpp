/*
 * Runs a fight from set-up to result. Init copies the fight data, rolls the balance factors and
 * creates both sides; a change of selection rebuilds the allies. StartFight waits for the fighters
 * to load, pairs targets and sets them going, and Tick then drives fighters and camera. Health and
 * death callbacks keep the counters, and an emptied side leads through FinalizeFight to EndFight,
 * which grants experience and passes the result on. Clear raises _fightGeneration, by which
 * waiting coroutines notice that their fight is gone. The fallen leave `fighters` but stay in
 * `allies` and `enemies`.
 */
#include "fight/FightManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "board/IHeroController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/model/CharacterLayerController.h"
#include "characters/model/ICharacterModel.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/MEvent.h"
#include "core/MRandom.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "core/Utils.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/ModifierStack.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/json/Json.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "core/qa/QaTracePlatform.h"
#include "fight/BattleInfoData.h"
#include "fight/Fighter.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightEndController.h"
#include "fight/IFightSlots.h"
#include "fight/IFightSquad.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IFightingExperienceDataProvider.h"
#include "fight/ISuperpunchController.h"
#include "fight/QaTraceFight.h"
#include "fight/presentation/FightUIView.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/qa/QaTraceLayout.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// Average card level of a side, summed as double; levels 3 and 4 give 3.5. An empty side gives 0,
// which EndFight takes as the sign not to divide by it.
float Mean(const std::vector<Fighter*>& side) {
  if (side.empty()) return 0;
  double sum = 0;
  for (const Fighter* f : side) sum += f->level;
  return static_cast<float>(sum / static_cast<double>(side.size()));
}

// The shortest text that reads back as the same float, with a dot.
std::string ShortestFloat(float value) { return fmt::format("{}", value); }

}  // namespace

// Each service is optional. The methods test a service before using it and fall back to a neutral
// value, such as fight speed 1 or hero level 1, so a new use needs the same test.
void FightManager::Construct(engine::di::Optional<IAllySlotsController> slotsController,
                             engine::di::Optional<IEnemySlotsController> enemySlotsController,
                             engine::di::Optional<IAllySelectionController> selectionController,
                             engine::di::Optional<IFightSquadRouter> squadRouter,
                             engine::di::Optional<IFightAllyResultsController> resultsController,
                             engine::di::Optional<IAllyDragInput> dragInput,
                             engine::di::Optional<IHeroController> heroController,
                             engine::di::Optional<IDromaksStorage> dromaksStorage,
                             engine::di::Optional<IDistrictsStorage> districtsStorage,
                             engine::di::Optional<IUserSettingsStorage> userSettingsStorage,
                             engine::di::Optional<IFightingExperienceDataProvider> fightingExperienceDataProvider,
                             engine::di::Optional<IFightDataProvider> fightDataProvider,
                             engine::di::Optional<IDromakRarityDetailsProvider> dromakRarityDetailsProvider,
                             engine::di::Optional<ISuperpunchController> superpunchController,
                             engine::di::Optional<IFightEndController> fightEndController) {
  _slotsController = std::move(slotsController);
  _enemySlotsController = std::move(enemySlotsController);
  _selectionController = std::move(selectionController);
  _squadRouter = std::move(squadRouter);
  _resultsController = std::move(resultsController);
  _dragInput = std::move(dragInput);
  _heroController = std::move(heroController);
  _dromaksStorage = std::move(dromaksStorage);
  _districtsStorage = std::move(districtsStorage);
  _userSettingsStorage = std::move(userSettingsStorage);
  _fightingExperienceDataProvider = std::move(fightingExperienceDataProvider);
  _fightDataProvider = std::move(fightDataProvider);
  _dromakRarityDetailsProvider = std::move(dromakRarityDetailsProvider);
  _superpunchController = std::move(superpunchController);
  _fightEndController = std::move(fightEndController);
}

void FightManager::OnEnable() {
  inst = engine::Ref<FightManager>(this);
  CacheCameraDefaultsIfNeeded();
  // The request flag is set before loading starts, so enabling the object again while the icons
  // are still on their way does not start a second load.
  if (_fightIconsRequested || fightSpriteAtlas || !fightIconsRef.RuntimeKeyIsValid()) return;
  _fightIconsRequested = true;
  _fightIconsLoad = LoadFightIconsAsync(engine::Ref<FightManager>(this));
}

// Takes a reference instead of using this, because the manager can be destroyed while the load is
// awaited. Whoever ends up with the loaded asset owes its release: this coroutine when the atlas
// cannot be handed over, OnDestroy once it has been.
engine::Task<> FightManager::LoadFightIconsAsync(engine::Ref<FightManager> self) {
  const auto assets = LocatedService<IRemoteAssetsManager>();
  if (!assets) co_return;
  // Copied before the wait, since the release below may be needed when the manager's own field no
  // longer exists.
  const AssetReference reference = self->fightIconsRef;
  engine::Task<std::shared_ptr<engine::Object>> load = assets->LoadDataAsync(reference, false, &ReadFightIcons);
  const std::shared_ptr<engine::Object> loaded = co_await load;
  if (!loaded) co_return;
  auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(loaded);
  if (!self || !atlas) {
    assets->ReleaseAsset(reference);
    co_return;
  }
  self->fightSpriteAtlas = std::move(atlas);
  // Tells OnDestroy that there is an asset to give back. Without a finished load the flag stays
  // false and nothing is released.
  self->_fightIconsHeld = true;
}

// Builds the atlas from a JSON object. A missing name is accepted and becomes empty text, but
// "sprites" must be a list of non-empty strings; anything else throws InvalidData. An empty list
// is valid and gives an atlas without icons.
std::shared_ptr<engine::Object> FightManager::ReadFightIcons(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("the fight icons are an object");
  const auto* name = engine::json::Find(content, "name");
  auto atlas = std::make_shared<engine::SpriteAtlas>(name && name->is_string() ? name->get<std::string>() : "");
  const auto* sprites = engine::json::Find(content, "sprites");
  if (!sprites || !sprites->is_array()) throw engine::InvalidData("the fight icons have no \"sprites\" list");
  for (const auto& entry : *sprites) {
    if (!entry.is_string() || entry.get<std::string>().empty())
      throw engine::InvalidData("a fight icon is a sprite name");
    atlas->Add(entry.get<std::string>(), engine::Sprites::Get(entry.get<std::string>()));
  }
  return atlas;
}

void FightManager::OnDestroy() {
  if (_fightIconsHeld) {
    _fightIconsHeld = false;
    fightSpriteAtlas.reset();
    if (const auto assets = LocatedService<IRemoteAssetsManager>()) assets->ReleaseAsset(fightIconsRef);
  }
  if (_selectionController && _selectionToken) _selectionController->OnSelectionChanged().Unsubscribe(_selectionToken);
  // A newer manager may already have put itself into inst; its entry must not be wiped by the old
  // one's end.
  if (inst.get() == this) inst.Reset();
}

// Fighters' places are 2D, relative to the manager: x stays x and y becomes world z. With the
// manager at (10, 0, 5), place (2, 3) is the point (12, 0, 8).
engine::Vector3 FightManager::WorldPoint(engine::Vector2 place) const {
  const engine::Vector3 origin = transform().position();
  return {origin.x + place.x, origin.y, origin.z + place.y};
}

// Slot 0 stands at the top of the column and each further slot one positionDelta lower. With a
// half span of 3 and a delta of 2, slots 0, 1 and 2 have y 3, 1 and -1.
engine::Vector2 FightManager::AllyPlace(std::int32_t slot) const {
  return {_allyXPosition, HalfSpan() - positionDelta * static_cast<float>(slot)};
}

// Keeps the order of the ids. A fight-only card wins over a roster card with the same id, and an
// id found in neither is dropped, so the result can be shorter than the input.
std::vector<DromakCard> FightManager::OwnedCardsOf(const std::vector<std::int32_t>& ids) const {
  std::vector<DromakCard> cards;
  const auto& only = fightData.FightOnlyAllies;
  for (std::int32_t id : ids) {
    auto byId = [id](const DromakCard& c) { return c.ID == id; };
    if (auto copy = std::find_if(only.begin(), only.end(), byId); copy != only.end()) {
      cards.push_back(*copy);
      continue;
    }
    if (!_dromaksStorage) continue;
    const auto& owned = _dromaksStorage->DromakCards();
    if (auto it = std::find_if(owned.begin(), owned.end(), byId); it != owned.end()) cards.push_back(*it);
  }
  return cards;
}

bool FightManager::IsFightOnly(const DromakCard& card) const {
  const auto& only = fightData.FightOnlyAllies;
  return std::any_of(only.begin(), only.end(), [&card](const DromakCard& c) { return c.ID == card.ID; });
}

// Order matters here: the camera is reset before SetUpFightArea computes a new size from it, the
// balance ranges are known before enemies roll their factors, and the selection is reset before
// CreateAllies asks it for slots.
void FightManager::Init(const FightData& data) {
  inst = engine::Ref<FightManager>(this);
  _fighterInitializationTasks.clear();
  CacheCameraDefaultsIfNeeded();
  // A raid has put the camera where it wants it.
  if (data.mobData.type == EFightType::Raid)
    superpunchCameraOverride = false;
  else
    ResetCameraStateToDefaults();
  fightData = data;
  // A flee flag left over in the given data would make CreateFightDetails report an ordinary
  // defeat as a run.
  fightData.didFlee = false;
  enemiesCount = static_cast<std::int32_t>(fightData.mobData.mobsters.size());
  if (fightData.mobData.type != EFightType::Raid) {
    // Not awaited: the picture may arrive after the fighters do, and SetEnvironmentAsync copes
    // with the fight having started or been cleared by then.
    engine::Task<> environment = SetEnvironment();
    environment.Forget();
  }
  SetUpFightArea();

  dromakCards = fightData.mobData.mobsters;
  for (const DromakCard& card : OwnedCardsOf(fightData.SelectedAllies)) dromakCards.push_back(card);
  positionDelta = _fighterSpacing;
  // A range of 1 to 1 leaves the stats alone. Raids and both PvP types keep it, as does a fight
  // whose balance row is missing.
  damageFactorRange = healthFactorRange = engine::Vector2{1, 1};
  const EFightType type = fightData.mobData.type;
  // Claim fights have no lookup of their own: they use the Attack rows. The error below still
  // names the real type.
  const EFightType balanceType = type == EFightType::Claim ? EFightType::Attack : type;
  if (type != EFightType::Raid && type != EFightType::Pvp && type != EFightType::PvpDefence) {
    const std::int32_t district = _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
    const auto row = _fightDataProvider ? _fightDataProvider->GetBattleInfo(district, balanceType) : nullptr;
    if (row) {
      damageFactorRange = row->DamageFactorRange();
      healthFactorRange = row->HealthFactorRange();
    } else {
      engine::Log::Error(
          fmt::format("No battle info found of type {0} for level {1}!", engine::Enum::ToString(type), district));
    }
  }
  std::vector<DromakCard> enemyCards;
  // Only cards marked as enemies become enemies; dromakCards also holds the player's selection at
  // this point.
  for (const DromakCard& card : dromakCards)
    if (card.isEnemy) enemyCards.push_back(card);
  const std::vector<DromakCard> allyCards = OwnedCardsOf(fightData.SelectedAllies);

  if (_selectionController) {
    // Without this, a second Init would leave two handlers, and each change of selection would
    // rebuild the allies twice.
    if (_selectionToken) _selectionController->OnSelectionChanged().Unsubscribe(_selectionToken);
    _selectionToken = _selectionController->OnSelectionChanged().Subscribe([this] { OnSelectionChangedHandler(); });
    _selectionController->Reset(fightData.SelectedAllies, teamSize);
  }
  if (_dragInput) _dragInput->Activate();
  const bool anyOwned = _dromaksStorage &&
                        std::any_of(_dromaksStorage->DromakCards().begin(), _dromaksStorage->DromakCards().end(),
                                    [](const DromakCard& c) { return !c.isEnemy; });
  if (!anyOwned)
    engine::Log::Error(
        "FightManager: вход в бой без единого дромака игрока — окно выбора пустое (стартовый дромак '-1' "
        "отсутствует?).");
  CreateEnemies(enemyCards);
  CreateAllies(allyCards);
  // Drawn last, when the health totals and the powers of both sides are already filled in.
  if (FightUIView* view = FightUIView::inst.get()) view->Draw(fightData.mobData);
}

// Places the object under the fighters' parent, or under the manager if none is set. A template
// without a Fighter component gets one added. The card is stored before returning because the
// callers run Init on the fighter next.
Fighter* FightManager::CreateFighter(const engine::Template& tmpl, const DromakCard& card, engine::Vector2 place) {
  engine::Transform* parent = _fightersParent ? _fightersParent.get() : &transform();
  engine::GameObject& object = engine::Instantiate(tmpl, WorldPoint(place), engine::Quaternion::identity(), parent);
  auto* fighter = object.GetComponent<Fighter>();
  if (!fighter) fighter = &object.AddComponent<Fighter>();
  fighter->DromakCard = card;
  return fighter;
}

// Creates at most teamSize enemies, top to bottom; further cards get no fighter. Fighters are
// appended to `enemies`, so the previous fight must have been cleared before.
void FightManager::CreateEnemies(const std::vector<DromakCard>& cards) {
  startEnemyHealth = 0;
  enemiesCount = std::min(teamSize, static_cast<std::int32_t>(cards.size()));
  float y = HalfSpan();
  const float x = _enemyXPosition;
  for (std::int32_t i = 0; i < enemiesCount; ++i) {
    const DromakCard& card = cards[static_cast<std::size_t>(i)];
    Fighter* fighter = CreateFighter(card.Rarity() == ERarity::Boss ? bossTemplate : enemyTemplate, card, {x, y});
    RegisterFighterInitialization(fighter->Init(x, y));
    // Each enemy rolls its own two factors. They are set before GetMaxHealth is added to the
    // side's total, so that total counts the fighter as rolled.
    fighter->damageFactor = MRandom::Range(damageFactorRange);
    fighter->maxHealthFactor = MRandom::Range(healthFactorRange);
    enemies.push_back(fighter);
    startEnemyHealth += fighter->GetMaxHealth();
    y -= positionDelta;
  }
  enemyHealth = startEnemyHealth;
  for (Fighter* enemy : enemies) fighters.push_back(enemy);
  if (_enemySlotsController)
    _enemySlotsController->Rebuild(cards, teamSize, transform(), {_enemyXPosition, HalfSpan()}, positionDelta);
}

void FightManager::DestroyFighter(Fighter* fighter) { engine::Object::Destroy(&fighter->gameObject()); }

// Brings the allies in line with the cards instead of starting over, so those who stay keep their
// object. With A, B, C standing and cards C, A, D, B is destroyed, C and A are reordered and
// moved, and D is created. Afterwards the totals, the slots and the stored selection are computed
// anew.
void FightManager::CreateAllies(const std::vector<DromakCard>& cards) {
  alliesCount = std::min(teamSize, static_cast<std::int32_t>(cards.size()));
  auto holdsCard = [&cards](const Fighter* f) {
    return std::any_of(cards.begin(), cards.end(), [f](const DromakCard& c) { return c.ID == f->DromakCard.ID; });
  };
  // Runs backwards so that erasing an entry does not shift those still to be visited. The fighter
  // is taken out of the drag input and both lists before its object is destroyed.
  for (std::size_t i = allies.size(); i-- > 0;) {
    Fighter* ally = allies[i];
    if (holdsCard(ally)) continue;
    if (_dragInput) _dragInput->Untrack(*ally);
    std::erase(fighters, ally);
    allies.erase(allies.begin() + static_cast<std::ptrdiff_t>(i));
    DestroyFighter(ally);
  }
  std::vector<Fighter*> ordered;
  for (const DromakCard& card : cards)
    for (Fighter* ally : allies)
      if (ally->DromakCard.ID == card.ID && std::find(ordered.begin(), ordered.end(), ally) == ordered.end()) {
        // Each fighter is taken at most once, so a card id that appears twice does not list the
        // same fighter twice.
        ordered.push_back(ally);
        break;
      }
  allies = ordered;
  startAllyHealth = allyHealth = 0;
  for (std::int32_t i = 0; i < alliesCount; ++i) {
    const DromakCard& card = cards[static_cast<std::size_t>(i)];
    std::int32_t slot = i;
    // The player's chosen slot may differ from the card's index, since slots can have gaps. Should
    // the lookup fail, the index is used.
    if (_selectionController && !_selectionController->TryGetSlotIndex(card.ID, slot)) slot = i;
    const engine::Vector2 place = AllyPlace(slot);
    Fighter* fighter = nullptr;
    const auto index = static_cast<std::size_t>(i);
    if (index < allies.size() && allies[index]->DromakCard.ID == card.ID) {
      fighter = allies[index];
    } else {
      auto it = std::find_if(allies.begin(), allies.end(), [&card](Fighter* f) { return f->DromakCard.ID == card.ID; });
      if (it != allies.end()) {
        fighter = *it;
        allies.erase(it);
        // The index is capped at the list's size, because allies for earlier cards may not fill
        // the list up to it.
        allies.insert(allies.begin() + static_cast<std::ptrdiff_t>(std::min(index, allies.size())), fighter);
      }
    }
    if (fighter) {
      // A difference up to 0.01 counts as standing in place, so a rebuild that leaves an ally
      // where it was starts no walk.
      if (engine::Vector2::Distance(fighter->currentPosition, place) > 0.01f)
        StartRoutine(MoveAlly(engine::Ref<FightManager>(this), engine::Ref<Fighter>(fighter), place));
      if (!_activePerks.empty()) fighter->ApplyPerkBonuses(_activePerks);
      RegisterFighterInitialization(fighter->Init(place));
    } else {
      fighter = CreateFighter(allyTemplate, card, place);
      // Only a newly created fighter takes its factor from the fight data; one that was kept went
      // through this when it was made.
      if (auto it = fightData.InitialHealthFactors.find(card.ID); it != fightData.InitialHealthFactors.end())
        fighter->SetActualStatFactor(1, it->second);
      if (!_activePerks.empty()) fighter->ApplyPerkBonuses(_activePerks);
      RegisterFighterInitialization(fighter->Init(place));
      if (_dragInput) _dragInput->Track(*fighter);
      allies.insert(allies.begin() + static_cast<std::ptrdiff_t>(std::min(index, allies.size())), fighter);
      fighters.push_back(fighter);
    }
    startAllyHealth += fighter->GetMaxHealth();
    // Health follows from the maximum and the fighter's factor, with the fraction cut off: 333 at
    // factor 0.5 gives 166. Done on each rebuild, so a maximum changed by perks carries over.
    fighter->currentHealth =
        static_cast<std::int32_t>(static_cast<float>(fighter->GetMaxHealth()) * fighter->currentHealthFactor);
    allyHealth += fighter->currentHealth;
  }
  if (_slotsController && _selectionController)
    _slotsController->Rebuild(_selectionController->SlotAssignment(), cards, transform(), {_allyXPosition, HalfSpan()},
                              positionDelta);
  QA_TRACE(QaTraceLayout::Fight(this, _slotsController.get(), "allies"));
  // The selection and its power are rewritten from the fighters actually present, so ids without a
  // card no longer appear in the fight data.
  fightData.allyPower = 0;
  fightData.SelectedAllies.clear();
  for (const Fighter* ally : allies) {
    fightData.SelectedAllies.push_back(ally->DromakCard.ID);
    fightData.allyPower += ally->DromakCard.power();
  }
}

// Moves an ally to its new place over allyMoveTime, along the curve or linearly without one. The
// fighter is checked on every frame because the next change of selection may destroy it. A move
// time of 0 skips the loop and places it at once.
engine::Routine FightManager::MoveAlly(engine::Ref<FightManager> self, engine::Ref<Fighter> fighter,
                                       engine::Vector2 place) {
  const engine::Vector3 from = self->WorldPoint(fighter->currentPosition);
  const engine::Vector3 to = self->WorldPoint(place);
  float t = 0;
  while (t < self->allyMoveTime) {
    if (!fighter) co_return;
    // Share of the time passed: 0.1 s of 0.4 s gives 0.25. The curve's result is clamped as well,
    // so the fighter cannot overshoot its target.
    const float x = std::clamp(t / self->allyMoveTime, 0.0f, 1.0f);
    const float w = std::clamp(self->allyMoveCurve ? self->allyMoveCurve(x) : x, 0.0f, 1.0f);
    fighter->transform().SetPosition(engine::Vector3::LerpUnclamped(from, to, w));
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  if (!fighter) co_return;
  // The loop usually ends a little short of the target, so the exact place is set at the end.
  fighter->transform().SetPosition(to);
  fighter->currentPosition = place;
}

void FightManager::OnSelectionChangedHandler() {
  if (_selectionController) CreateAllies(OwnedCardsOf(_selectionController->SelectedIds()));
}

// Drops only tasks that have already succeeded. A failed one is kept so that its error gets logged
// when the start waits for it.
void FightManager::RegisterFighterInitialization(engine::Task<> task) {
  if (task.IsCompleted() && task.IsSucceeded()) return;
  _fighterInitializationTasks.push_back(std::move(task));
}

// Swallows the error after logging it, so one failed fighter does not fail the whole wait. If it
// has no visual, RemoveUninitializedFighters takes it out afterwards.
engine::Task<> FightManager::WaitForFighterInitialization(engine::Task<> task) {
  try {
    co_await task;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Fighter initialization failed: {1}", "FightManager", e.what()));
  }
}

// Hands the pending tasks over to the returned one and empties the list, so a later call does not
// wait for them again. With nothing pending it returns a finished task.
engine::Task<> FightManager::WaitForFightersInitialization() {
  if (_fighterInitializationTasks.empty()) return engine::CompletedTask();
  std::vector<engine::Task<>> wrapped;
  for (auto& task : _fighterInitializationTasks) wrapped.push_back(WaitForFighterInitialization(task));
  _fighterInitializationTasks.clear();
  return engine::WhenAll(std::move(wrapped));
}

engine::Task<> FightManager::StartFight() { return StartFightAsync(engine::Ref<FightManager>(this)); }

engine::Task<> FightManager::StartFightAsync(engine::Ref<FightManager> self) {
  if (self->_enemySlotsController) self->_enemySlotsController->HideAll();
  // A raid's next stage starts without the fight screen being drawn anew: a superpunch left open goes.
  if (self->fightData.mobData.type == EFightType::Raid)
    if (FightUIView* view = FightUIView::inst.get()) view->ForceHideSuperpunch();
  if (self->_superpunchController) self->_superpunchController->ResetForNewFight();
  // Remembered before the wait: a different number afterwards means Clear ran in between, and the
  // fighters on the field are no longer those of this start.
  const std::int32_t generation = self->_fightGeneration;
  engine::Task<> initialization = self->WaitForFightersInitialization();
  co_await initialization;
  if (!self) co_return;
  if (generation != self->_fightGeneration) {
    engine::Log::Info("[FightManager] Fight was cleared while fighters were initializing, start skipped");
    co_return;
  }
  // Must come before the pairing, or someone could be given a target that is about to be
  // destroyed.
  self->RemoveUninitializedFighters();
  if (self->alliesCount == 0 || self->enemiesCount == 0) {
    self->FinishFightWithEmptySide();
    co_return;
  }
  auto& allies = self->allies;
  auto& enemies = self->enemies;
  if (!allies.empty() && !enemies.empty()) {
    // Pairs by index, and the surplus of the larger side goes for the last opponent. With 3 allies
    // and 2 enemies, allies 0 and 1 face enemies 0 and 1, and ally 2 also attacks enemy 1.
    const std::size_t paired = std::min(allies.size(), enemies.size());
    for (std::size_t i = 0; i < paired; ++i) {
      enemies[i]->SetTarget(allies[i]);
      allies[i]->SetTarget(enemies[i]);
    }
    for (std::size_t i = paired; i < allies.size(); ++i) {
      allies[i]->SetTarget(enemies.back());
      engine::Log::Info(fmt::format("ally {0} target {1}", i, enemies.size() - 1));
    }
    for (std::size_t i = paired; i < enemies.size(); ++i) {
      enemies[i]->SetTarget(allies.back());
      engine::Log::Info(fmt::format("enemy {0} target {1}", i, allies.size() - 1));
    }
  }
  self->ShowAllHpBars();
  for (Fighter* fighter : self->fighters) {
    // Each fighter starts after its own random delay, so they do not all move in step. It may be
    // destroyed before the delay is over, hence the checked reference.
    engine::Ref<Fighter> f(fighter);
    RoutineExt::Wait(
        *self, [f] {
          if (f) f->StartFight();
        },
        MRandom::Range(0.1f, self->maxStartDelay));
  }
  self->FadeBackground(false);
  QA_TRACE(QaTraceLayout::Fight(self.get(), self->_slotsController.get(), "start"));
  if (self->_slotsController) self->_slotsController->HideAll();
  if (self->_dragInput) self->_dragInput->Deactivate();
  // From here on a late backdrop picture no longer dims the scene; see the end of
  // SetEnvironmentAsync.
  self->hasInitFighters = true;
  const float speed = self->_userSettingsStorage ? self->_userSettingsStorage->FightSpeed() : 1.0f;
  // Applies the player's chosen speed to the whole game's time. FinalizeFight sets it back to 1.
  engine::Time::SetTimeScale(speed);
  QA_TRACE(QaTraceFight::FightStart(self.get()));
  QA_TRACE(QaTraceFight::Speed(speed, "start"));
  self->SaveGangPreset();
}

void FightManager::RemoveUninitializedFighters() {
  // Iterates over a copy, because RemoveFighterWithoutVisual erases from `fighters`.
  const std::vector<Fighter*> snapshot = fighters;
  for (Fighter* fighter : snapshot)
    if (fighter && !fighter->HasVisual()) RemoveFighterWithoutVisual(*fighter);
}

// Takes a fighter out as if it had not come: lists, counter and health totals shrink together so
// that the bars and the check for an empty side stay right. The object is destroyed last, since
// its card and health are read until then.
void FightManager::RemoveFighterWithoutVisual(Fighter& fighter) {
  const bool enemy = std::find(enemies.begin(), enemies.end(), &fighter) != enemies.end();
  const bool ally = std::find(allies.begin(), allies.end(), &fighter) != allies.end();
  engine::Log::Error(fmt::format("[{0}] SHOULD NEVER HAPPEN: {1} fighter for dromak {2} has no visual ", "FightManager",
                                 enemy ? "enemy" : ally ? "ally" : "unlisted", fighter.DromakCard.ID) +
                     "despite the skin preload gate — removed from fight (safety net)");
  QA_TRACE(QaTracePlatform::VisualMissing("fight", enemy ? "enemy" : ally ? "ally" : "unlisted",
                                          std::to_string(fighter.DromakCard.ID), "no_visual"));
  std::erase(fighters, &fighter);
  if (_dragInput) _dragInput->Untrack(fighter);
  const std::int32_t maximum = fighter.GetMaxHealth();
  if (enemy) {
    std::erase(enemies, &fighter);
    --enemiesCount;
    // The side's maximum shrinks first, as it is the upper limit for the clamp on the next line.
    // With a start total of 300 and a maximum of 100, both the total and full current health
    // become 200.
    startEnemyHealth = std::max(0, startEnemyHealth - maximum);
    enemyHealth = std::clamp(enemyHealth - maximum, 0, startEnemyHealth);
  } else if (ally) {
    std::erase(allies, &fighter);
    --alliesCount;
    startAllyHealth = std::max(0, startAllyHealth - maximum);
    // An ally can enter with less than full health, so its current health is subtracted and not
    // its maximum.
    allyHealth = std::clamp(allyHealth - fighter.currentHealth, 0, startAllyHealth);
    // EndFight walks `allies`, where this one is now missing. The entry keeps it in the results
    // with no experience and no level gained; a maximum below 1 gives a share of 0 instead of a
    // division by zero.
    _skippedAllyResults.push_back(
        {fighter.DromakCard.ID, 0, fighter.DromakCard.level, fighter.currentHealth,
         maximum < 1 ? 0.0f : static_cast<float>(fighter.currentHealth) / static_cast<float>(maximum), false});
  }
  if (FightUIView* view = FightUIView::inst.get()) view->UpdateHealth(enemy);
  DestroyFighter(&fighter);
}

// A fighter no longer in the list has died or been removed already; ignoring it keeps the side's
// counter from dropping twice.
void FightManager::OnFighterStartTimedOut(Fighter& fighter) {
  // A fighter that never became ready stays locked for good: it leaves the fight, so that its side can still
  // be emptied and the fight decided.
  if (std::find(fighters.begin(), fighters.end(), &fighter) == fighters.end()) return;
  RemoveFighterWithoutVisual(fighter);
  DecideWhenASideIsEmpty();
}

void FightManager::FinishFightWithEmptySide() {
  engine::Log::Error(std::string("[FightManager] SHOULD NEVER HAPPEN: ") + (alliesCount > 0 ? "enemy" : "ally") +
                     " side is empty after the visual check " +
                     fmt::format("(allies {0}, enemies {1}, fight type {2}) — fight finished early (safety net)",
                                 alliesCount, enemiesCount, engine::Enum::ToString(fightData.mobData.type)));
  FadeBackground(false);
  if (_slotsController) _slotsController->HideAll();
  if (_dragInput) _dragInput->Deactivate();
  // hasFinished keeps DecideWhenASideIsEmpty from ending the same fight a second time.
  hasInitFighters = hasFinished = true;
  // If both sides are empty, the player loses.
  fightData.result = alliesCount < 1 ? EFightResult::Defeat : EFightResult::Victory;
  RoutineExt::Wait_Frames(*this, [this] { FinalizeFight(); }, 1);
}

engine::Task<> FightManager::SetEnvironment() { return SetEnvironmentAsync(engine::Ref<FightManager>(this)); }

engine::Task<> FightManager::SetEnvironmentAsync(engine::Ref<FightManager> self) {
  // Set before the first early return, so FadeBackground has a renderer even when no picture
  // service exists.
  self->background = self->_fightLocationSpriteRenderer;
  const auto locations = LocatedService<IMapVisualProvider>();
  if (!locations) co_return;
  // Both values are copied before the wait, because a new Init may replace fightData meanwhile.
  const std::int32_t generation = self->_fightGeneration;
  const std::int32_t index = self->fightData.locationIndex;
  engine::Task<std::shared_ptr<engine::Sprite>> load = locations->GetFightLocationSprite(index);
  std::shared_ptr<engine::Sprite> sprite = co_await load;
  // A fight cleared while the picture loaded leaves the backdrop to the next one.
  if (!self || generation != self->_fightGeneration) co_return;
  if (!sprite) {
    const std::int32_t district = self->_districtsStorage ? self->_districtsStorage->DistrictIndex() : 0;
    engine::Log::Warning(fmt::format(
        "[FightManager] District {0} has no fight location picture {1}; the fight is drawn on the default one.",
        district, index));
    if (!self->defaultFightLocationSprite.empty()) sprite = engine::Sprites::Get(self->defaultFightLocationSprite);
  }
  if (self->_fightLocationSpriteRenderer) self->_fightLocationSpriteRenderer->SetSprite(sprite);
  // A picture that arrives after the start keeps the brightened backdrop of the running fight.
  if (!self->hasInitFighters) self->FadeBackground(true);
}

// With true the backdrop is darkened to half grey at once; with false it brightens gradually to
// white. Each call takes a new number, and a brightening that finds a newer number stops
// colouring, so a later call always has the last word.
void FightManager::FadeBackground(bool fadeIn) {
  const std::int32_t fade = ++_backgroundFades;
  if (!background) return;
  if (fadeIn) {
    background->color = {0.5f, 0.5f, 0.5f, 1};
    return;
  }
  auto tint = [renderer = background, self = engine::Ref<FightManager>(this), fade](float t) {
    if (!renderer || !self || self->_backgroundFades != fade) return;
    // Runs from 0.5 to 1: halfway through, at t 0.5, the grey is 0.75.
    const float grey = 0.5f + 0.5f * t;
    renderer->color = {grey, grey, grey, 1};
  };
  // On the app-wide host, so that the manager's Clear does not cut the brightening short.
  if (!RoutineUtils::inst) {
    tint(1);
    return;
  }
  RoutineUtils::ExecuteOnInstance(RoutineUtils::Lerp01(0.2f, true, tint));
}

void FightManager::Tick() {
  if (_dragInput) _dragInput->Tick();
  // Over a copy kept between frames: a hit that lands inside a tick takes its victim out of the list, and
  // every other fighter still gets its turn; the fallen one ignores its own.
  _ticking.assign(fighters.begin(), fighters.end());
  for (Fighter* fighter : _ticking)
    if (fighter) {
      AdjustFightArea(*fighter);
      fighter->Tick();
    }
  // After the fighters have ticked, so the framing uses their positions of this frame.
  AdjustCamera();
}

// Stores the camera's set-up values once. SetUpFightArea and AdjustCamera change the size later,
// so capturing again would take an altered value for the default.
void FightManager::CacheCameraDefaultsIfNeeded() {
  if (_hasCachedCameraDefaults || !fightCameraParent || !fightCamera) return;
  _defaultCameraParentLocalPosition = fightCameraParent->localPosition();
  _defaultCameraOrthoSize = fightCamera->orthographicSize;
  _hasCachedCameraDefaults = true;
}

// Gives each fight the same starting point. SetUpFightArea derives its size from the current one,
// and without this reset the sizes of successive fights would build on each other.
void FightManager::ResetCameraStateToDefaults() {
  if (!_hasCachedCameraDefaults || !fightCameraParent || !fightCamera) return;
  superpunchCameraOverride = false;
  fightCameraParent->SetLocalPosition(_defaultCameraParentLocalPosition);
  fightCamera->orthographicSize = _defaultCameraOrthoSize;
}

void FightManager::SetUpFightArea() {
  // The editor rectangle is drawn square to the camera's view: it is turned back by the camera's yaw.
  const float yaw = fightCamera ? fightCamera->transform().eulerAngles().y : 0.0f;
  const engine::Quaternion turn = engine::Quaternion::Euler(0, -yaw, 0);
  const engine::Vector3 origin = transform().position();
  topLeft = origin + turn * engine::Vector3(fightAreaMin.x, 0, fightAreaMax.y);
  bottomRight = origin + turn * engine::Vector3(fightAreaMax.x, 0, fightAreaMin.y);
  if (!fightCamera) return;
  const float aspect = fightCamera->aspect();
  // The half diagonal fills the camera's height on a square screen; a narrower one needs more height.
  cameraSizeFactor = 1 / aspect;
  // An aspect of 0.5 gives a cameraSizeFactor of 2 and passes 1 here; a square screen passes 0.5.
  // CalculateCameraSize reuses the same factor during the fight.
  fightCamera->orthographicSize =
      Utils::AdjustCameraSize(fightCamera->orthographicSize, aspect, cameraSizeFactor * 0.5f);
}

// Widens the fight area so that it holds the fighter's whole collider; it never shrinks. With the
// left edge at -5, a fighter at x -5.5 with a half width of 0.5 moves the edge to -6. Without a
// collider, only its position counts.
void FightManager::AdjustFightArea(Fighter& fighter) {
  const engine::Vector3 p = fighter.transform().position();
  engine::Vector3 extents;
  const engine::Collider* collider = fighter.trigger ? fighter.trigger.get() : fighter.GetComponent<engine::Collider>();
  if (collider) extents = collider->bounds().extents;
  topLeft.x = std::min(topLeft.x, p.x - extents.x);
  topLeft.z = std::max(topLeft.z, p.z + extents.z);
  bottomRight.x = std::max(bottomRight.x, p.x + extents.x);
  bottomRight.z = std::min(bottomRight.z, p.z - extents.z);
}

// A dying fighter no longer holds the camera, and a dragged one is left out so that the view does
// not follow the drag.
bool FightManager::IsFramed(const Fighter* fighter) const {
  return fighter && fighter->CurrentState() != FighterState::Dying && fighter != _draggedFighter.get();
}

std::vector<Fighter*> FightManager::GetAliveFighters() const {
  std::vector<Fighter*> alive;
  for (Fighter* fighter : fighters)
    if (IsFramed(fighter)) alive.push_back(fighter);
  return alive;
}

// Frames the shown slots and the living fighters; the fight area counts only if neither exists.
// Fighters at (-3, 4) and (3, -2) in x and z, padded by 2, give corners (-5, 6) and (5, -4) with
// centre (0, 1).
FightFraming FightManager::CalculateDynamicBounds() const {
  FightFraming bounds(topLeft, bottomRight);
  if (_slotsController)
    for (const engine::Transform* slot : _slotsController->ActiveSlotTransforms())
      if (slot) bounds.Add(slot->position());
  // The alive fighters, without building their list every frame.
  for (const Fighter* fighter : fighters)
    if (IsFramed(fighter)) bounds.Add(fighter->transform().position());
  bounds.PadWhenSeen(2);
  return bounds;
}

// Converts half the box's diagonal into an orthographic size. A 10 by 10 box has a half diagonal
// of about 7.07, which at factor 2 becomes about 14.1 before the limits apply.
float FightManager::CalculateCameraSize(const FightFraming& bounds) const {
  const float size = bounds.HalfDiagonal() * cameraSizeFactor;
  if (size < minCameraSize) return minCameraSize;
  return std::min(size, maxCameraSize);
}

void FightManager::AdjustCamera() {
  if (superpunchCameraOverride || !fightCameraParent || !fightCamera) return;
  const FightFraming bounds = CalculateDynamicBounds();
  const float target = CalculateCameraSize(bounds);
  // Scaled time, so the framing keeps pace with the fight speed.
  const float dt = engine::Time::deltaTime();
  // Covers a share of the remaining way each frame, which makes the movement slow down towards its
  // goal. At 0.02 s per frame that is 1 percent for the position and 2 percent for the size below.
  fightCameraParent->SetPosition(
      engine::Vector3::Lerp(fightCameraParent->position(), bounds.Centre(), engine::Mathf::Clamp01(dt * 0.5f)));
  fightCamera->orthographicSize = engine::Mathf::Lerp(fightCamera->orthographicSize, target, dt);
  // The top camera draws over the main one, so their sizes must match or a dragged fighter would
  // appear at a different scale.
  if (fightCameraTop && fightCameraTop->gameObject().activeSelf())
    fightCameraTop->orthographicSize = fightCamera->orthographicSize;
}

// Switches the drag display on or off: dimming, the top camera, the fighter's layers and the slot
// highlights. The dragged fighter is remembered only while active, so afterwards IsFramed counts
// it again.
void FightManager::SetDragOverlay(bool active, Fighter* dragged) {
  _draggedFighter = active ? engine::Ref<Fighter>(dragged) : engine::Ref<Fighter>();
  if (screenDimming) screenDimming->SetActive(active);
  if (fightCameraTop) {
    fightCameraTop->gameObject().SetActive(active);
    // AdjustCamera copies the size only while the top camera is active, so it may be out of date
    // when switched on.
    if (active && fightCamera) fightCameraTop->orthographicSize = fightCamera->orthographicSize;
  }
  if (dragged)
    if (auto* layers = dragged->GetComponentInChildren<CharacterLayerController>(true)) layers->SetOverlayState(active);
  if (_slotsController) {
    std::vector<DromakCard> cards;
    cards.reserve(allies.size());
    for (const Fighter* ally : allies) cards.push_back(ally->DromakCard);
    _slotsController->SetDragHighlight(active, dragged ? &dragged->DromakCard : nullptr, cards);
  }
}

// Adds a signed change to the side's total and keeps it between 0 and the starting total: 30 with
// a change of -50 becomes 0. The upper limit is raised to at least 0, since std::clamp needs its
// bounds in order.
void FightManager::OnFighterHealthChanged(Fighter& fighter, std::int32_t delta) {
  if (fighter.isEnemy)
    enemyHealth = std::clamp(enemyHealth + delta, 0, std::max(startEnemyHealth, 0));
  else
    allyHealth = std::clamp(allyHealth + delta, 0, std::max(startAllyHealth, 0));
  if (FightUIView* view = FightUIView::inst.get()) view->UpdateHealth(fighter.isEnemy);
}

// Moves the fighter from `fighters` to deadFighters, so it no longer ticks or gets chosen as a
// target, yet Clear can still destroy it. Its entry in `allies` or `enemies` remains because
// EndFight needs the whole line-up.
void FightManager::OnFighterDied(Fighter& fighter) {
  std::erase(fighters, &fighter);
  deadFighters.push_back(&fighter);
  if (fighter.isEnemy) {
    --enemiesCount;
    PlayEvent_EnemyDefeat defeat;
    defeat.defeatedCount = 1;
    defeat.battleType = fightData.mobData.type;
    MEvent::Trigger(defeat);
  } else {
    --alliesCount;
  }
  DecideWhenASideIsEmpty();
}

// Ends the fight once, as soon as either counter reaches 0. The remaining fighters go idle and
// celebrate after random delays.
void FightManager::DecideWhenASideIsEmpty() {
  if (hasFinished || (alliesCount != 0 && enemiesCount != 0)) return;
  for (Fighter* survivor : fighters) {
    survivor->TransitionToIdleState();
    engine::Ref<Fighter> f(survivor);
    const float slowdown = MRandom::Range(0.0f, maxShowOffAnimSlowdown);
    RoutineExt::Wait(
        *this,
        [f, slowdown] {
          if (!f || !f->HasVisual()) return;
          // Slows the animation by a random share, so a slowdown of 0.2 plays it at speed 0.8 and
          // the survivors do not move alike.
          f->dromak->SetAnimSpeed(DromakAnimationType::ShowOff, 1 - slowdown);
          f->dromak->Animate(DromakAnimationType::ShowOff);
        },
        MRandom::Range(0.0f, maxEndDelay));
  }
  hasFinished = true;
  fightData.result = alliesCount < 1 ? EFightResult::Defeat : EFightResult::Victory;
  FinalizeFight();
}

// Restores normal time, takes away the fight's controls and calls EndFight after fightEndDelay, or
// after the given delay if there is one. The wait runs on this manager, so Clear cancels it.
void FightManager::FinalizeFight(std::optional<float> customDelay) {
  engine::Time::SetTimeScale(1);
  if (FightUIView* view = FightUIView::inst.get()) {
    view->DisableSpeedButtons();
    view->ForceHideSuperpunch();
  }
  RoutineExt::Wait(*this, [this] { EndFight(); }, customDelay ? *customDelay : fightEndDelay);
}

void FightManager::EndFight() {
  const float avgEnemy = Mean(enemies);
  const float avgAlly = Mean(allies);
  const FightingExperienceData row = _fightingExperienceDataProvider
                                         ? _fightingExperienceDataProvider->GetData(
                                               _heroController ? _heroController->GetCurrentHeroLevel() : 1)
                                         : FightingExperienceData{};
  float base = static_cast<float>(row.Exp);
  // Stronger opponents give more: with average levels 12 against 8 and 100 experience in the row,
  // the base is 150. A loss with factor 0.5 and a gain of 1 then leaves 75. If either average is
  // 0, the row's value is used unchanged.
  if (avgEnemy > 0 && avgAlly > 0) base = avgEnemy / avgAlly * static_cast<float>(row.Exp);
  const float gain = ModifierStacksManager::GetModifierStack(std::make_shared<MSI_ExpGain>())->GetValue();
  float exp = base * (alliesCount == 0 ? row.LossFactor : 1.0f) * gain;
  const bool raid = fightData.mobData.type == EFightType::Raid;
  std::vector<AllyAfterFightDifference> differences;
  std::set<std::int32_t> seen;
  for (Fighter* ally : allies) {
    DromakCard& card = ally->DromakCard;
    seen.insert(card.ID);
    // Read before Upgrade, which may itself bring the card to the maximum; that last step should
    // still show its experience.
    const bool wasMax = _dromakRarityDetailsProvider && _dromakRarityDetailsProvider->IsMaxLevel(card);
    std::int32_t cap = 0;
    if (raid)
      exp = 0;
    else
      cap = _dromakRarityDetailsProvider ? _dromakRarityDetailsProvider->GetMaxLevelForRank(card) : card.level;
    const std::int32_t levelBefore = card.level;
    // A fight-only card is no card of the roster: it learns nothing, so nothing of it is stored.
    const bool fightOnly = IsFightOnly(card);
    // The fraction is cut off, so 74.9 grants 74.
    const auto granted = fightOnly ? 0 : static_cast<std::int32_t>(exp);
    // The order of the conditions matters: Upgrade has to run even if nobody listens, while the
    // event needs both a level gained or other change reported by Upgrade and a subscriber.
    if (!fightOnly && card.Upgrade(granted, cap) && OnDromakChanged.HasSubscribers()) {
      Analytics::Data::DromaksDetails details;
      details.MechanicName = EMechanicName::DromakUpgrade;
      details.MechanicDetail = EMechanicDetail::ByFight;
      details.UnitId = std::to_string(card.ID);
      details.UnitRarity = static_cast<std::int32_t>(card.Rarity());
      details.UnitLevel = card.level;
      details.UnitRank = card.rank;
      OnDromakChanged.Raise(details);
    }
    const std::int32_t maximum = ally->GetMaxHealth();
    // A card that was already at its maximum shows 0 experience. The last value tells whether the
    // level rose in this fight.
    differences.push_back({card.ID, wasMax ? 0 : granted, card.level, ally->currentHealth,
                           maximum < 1 ? 0.0f : static_cast<float>(ally->currentHealth) / static_cast<float>(maximum),
                           levelBefore < card.level});
  }
  // Adds allies removed for lack of a visual, then selected ids that had no fighter at all, with
  // zeros. `seen` ensures one entry per dromak.
  for (const AllyAfterFightDifference& skipped : _skippedAllyResults)
    if (seen.insert(skipped.DromakId).second) differences.push_back(skipped);
  if (_selectionController)
    for (std::int32_t id : _selectionController->SelectedIds())
      if (seen.insert(id).second) differences.push_back({id, 0, 0, 0, 0, false});
  if (_resultsController) _resultsController->SetDifferences(differences);
  const Analytics::Data::FightDetails details = CreateFightDetails();
  OnFightEnding.Raise(fightData, details);
  // The flag is read after OnFightEnding was raised, so a subscriber can set it and take over the
  // transition itself.
  if (!SkipDefaultEndHandler && _fightEndController) _fightEndController->OutFightTransition(fightData, details);
}

// Collects the analytics record of the fight. A boss fight is named by the boss's id, others by
// the current tile if a source for it is set. The power values cover the full line-up, including
// the fallen, while the health is what the allies have left.
Analytics::Data::FightDetails FightManager::CreateFightDetails() const {
  Analytics::Data::FightDetails details;
  if (fightData.mobData.type == EFightType::Bossfight) {
    const auto& mobsters = fightData.mobData.mobsters;
    auto boss = std::find_if(mobsters.begin(), mobsters.end(),
                             [](const DromakCard& c) { return c.Rarity() == ERarity::Boss; });
    if (boss != mobsters.end()) details.ObjectName = std::to_string(boss->ID);
  } else if (currentTileId) {
    details.ObjectName = currentTileId();
  }
  details.MechanicName = fightData.MechanicName;
  details.PowerEnemy = std::to_string(enemyEDPS());
  details.PowerPlayer = std::to_string(allyEDPS());
  // Fleeing is reported as its own status, but only together with a defeat; a victory stays a
  // victory.
  details.Status = fightData.result == EFightResult::Defeat && fightData.didFlee
                       ? std::string(AnalyticsStatusRun)
                       : engine::Enum::ToString(fightData.result);
  details.HealthLeft = std::to_string(allyHealth);
  details.SpeedUpCoef = ShortestFloat(_userSettingsStorage ? _userSettingsStorage->FightSpeed() : 1.0f);
  return details;
}

void FightManager::Clear() {
  // Comes first, because waiting routines such as a delayed start or EndFight would otherwise fire
  // on fighters that are destroyed below.
  StopAllRoutines();
  ++_fightGeneration;
  _fighterInitializationTasks.clear();
  // A fighter is in one of these two lists, never in both, as death moves it over. Going through
  // `allies` and `enemies` as well would destroy objects twice.
  for (Fighter* fighter : fighters) DestroyFighter(fighter);
  for (Fighter* fighter : deadFighters) DestroyFighter(fighter);
  fighters.clear();
  deadFighters.clear();
  allies.clear();
  enemies.clear();
  alliesCount = enemiesCount = 0;
  dromakCards.clear();
  _skippedAllyResults.clear();
  _activePerks.clear();
  if (_slotsController) _slotsController->Clear();
  if (_enemySlotsController) _enemySlotsController->Clear();
  if (_selectionController && _selectionToken) {
    _selectionController->OnSelectionChanged().Unsubscribe(_selectionToken);
    _selectionToken = 0;
  }
  // Also outdates a brightening still running on the app-wide host, which StopAllRoutines does not
  // reach.
  FadeBackground(true);
  if (background) background->SetSprite(nullptr);
  hasInitFighters = hasFinished = SkipDefaultEndHandler = superpunchCameraOverride = false;
  _draggedFighter.Reset();
  // A raid positions the camera itself.
  if (fightData.mobData.type != EFightType::Raid) ResetCameraStateToDefaults();
}

// Replaces the whole set; no value means no perks. Clear empties it and CreateAllies applies it,
// so it must be set between the two to have an effect.
void FightManager::SetPerks(const std::optional<std::map<EPerkType, float>>& perks) {
  _activePerks = perks.value_or(std::map<EPerkType, float>{});
  engine::Log::Info(fmt::format("[FightManager] Perks set: {0} active perks", _activePerks.size()));
}

float FightManager::GetPerkBonus(EPerkType type) const {
  const auto it = _activePerks.find(type);
  return it == _activePerks.end() ? 0.0f : it->second;
}

// Works for either side by comparing isEnemy. Only fighters still standing are considered, the
// first one wins at equal distance, and the result is null when the other side is empty.
Fighter* FightManager::GetClosestEnemy(const Fighter& fighter) const {
  Fighter* best = nullptr;
  float bestDistance = 0;
  for (Fighter* other : fighters) {
    if (!other || other->isEnemy == fighter.isEnemy) continue;
    const float d = engine::Vector2::Distance(fighter.currentPosition, other->currentPosition);
    if (!best || d < bestDistance) {
      best = other;
      bestDistance = d;
    }
  }
  return best;
}

std::shared_ptr<engine::Sprite> FightManager::GetIcon(std::string_view name) const {
  return fightSpriteAtlas ? fightSpriteAtlas->GetSprite(name) : nullptr;
}

// The keys point into the allies' own cards, so the map is valid only until an ally is destroyed.
// Allies without a slot are left out.
std::map<const DromakCard*, engine::Transform*> FightManager::GetSlotsPositions() {
  std::map<const DromakCard*, engine::Transform*> positions;
  if (!_slotsController) return positions;
  for (Fighter* ally : allies) {
    std::int32_t slot = 0;
    if (_slotsController->TryGetSlotIndexById(ally->DromakCard.ID, slot))
      positions[&ally->DromakCard] = _slotsController->GetSlotTransform(slot);
  }
  return positions;
}

void FightManager::ShowAllHpBars() {
  for (Fighter* fighter : fighters) fighter->ShowHPBar();
}

void FightManager::HideAllHpBars() {
  for (Fighter* fighter : fighters) fighter->HideHPBar();
}

void FightManager::SaveGangPreset() {
  // A squad with fight-only cards is not stored, since those cards do not belong to the roster and
  // could not be found again by a later fight.
  if (!fightData.FightOnlyAllies.empty()) return;
  if (_squadRouter && _selectionController)
    _squadRouter->Get(fightData.mobData.type).Save(_selectionController->SelectedIds());
}

// Sums over the whole line-up, so the value does not fall when an ally dies during the fight.
std::int32_t FightManager::allyPower() const {
  std::int32_t sum = 0;
  for (const Fighter* f : allies) sum += f->DromakCard.power();
  return sum;
}

std::int32_t FightManager::enemyPower() const {
  std::int32_t sum = 0;
  for (const Fighter* f : enemies) sum += f->DromakCard.power();
  return sum;
}

std::int32_t FightManager::allyEDPS() const {
  std::int32_t sum = 0;
  for (const Fighter* f : allies) sum += f->DromakCard.eDPS();
  return sum;
}

std::int32_t FightManager::enemyEDPS() const {
  std::int32_t sum = 0;
  for (const Fighter* f : enemies) sum += f->DromakCard.eDPS();
  return sum;
}
