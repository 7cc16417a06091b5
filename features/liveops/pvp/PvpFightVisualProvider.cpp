/*
 * Loads the portraits and fills the data for the PvP fight's intro and end animation. Both
 * coroutines get the player's side from BuildPlayerProfileAsync; the intro receives the enemy's
 * side ready made, while the end animation loads it from the fight's MobData. The end animation
 * also asks the fight controller for the pending opponent to learn the reward points. Values that
 * might not outlive a wait are copied before the first co_await.
 */
#include "features/liveops/pvp/PvpFightVisualProvider.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "characters/DromakManager.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "fight/FightData.h"
#include "fight/FightEncounterData.h"
#include "ui/DromakProfileData.h"

PvpFightVisualProvider::PvpFightVisualProvider(std::shared_ptr<IDromakVisualProvider> visuals,
                                               std::shared_ptr<IDromakLocalizationProvider> localization,
                                               std::shared_ptr<IHeroStorage> heroStorage,
                                               std::shared_ptr<IHeroController> heroController,
                                               engine::di::Lazy<IPvpFightController> fights)
    : _visuals(std::move(visuals)),
      _localization(std::move(localization)),
      _heroStorage(std::move(heroStorage)),
      _heroController(std::move(heroController)),
      _fights(std::move(fights)) {}

// 12 points put 12 in place of {0}; 0 or a negative count gives an empty string. With fmt::runtime
// the format is checked when this runs, so a malformed RewardTextFormat throws here instead of
// failing to compile.
std::string PvpFightVisualProvider::RewardText(std::int32_t points) {
  return points >= 1 ? fmt::format(fmt::runtime(RewardTextFormat), points) : std::string();
}

// The avatar id is read once, so portrait and flip flag belong to the same avatar even if the
// hero's choice changes during the waits. The power is the caller's number and is not computed
// here.
engine::Task<PvpFightVisualProvider::PlayerProfile> PvpFightVisualProvider::BuildPlayerProfileAsync(
    std::int32_t playerPower) {
  const std::int32_t avatar = _heroStorage->HeroAvatar();
  PlayerProfile player;
  engine::Task<std::shared_ptr<engine::Sprite>> portrait = _visuals->GetConcreteDromakCardSprite(std::to_string(avatar));
  player.portrait = co_await portrait;
  engine::Task<DromakSORef> asset = _visuals->GetDromakVisualData(avatar);
  const DromakSORef so = co_await asset;
  // Without visual data the portrait is simply not flipped.
  player.flip = so && so->FlipPortraitX;
  auto profile = std::make_shared<DromakProfileData>();
  profile->enemyId = -1;
  profile->name = _heroStorage->HeroName();
  profile->power = playerPower;
  // A missing hero controller gives level 0, just as a missing DromakManager gives 0 damage per
  // second below.
  profile->level = _heroController ? _heroController->GetCurrentHeroLevel() : 0;
  profile->profileIcon = player.portrait;
  profile->eDPS = DromakManager::inst ? DromakManager::inst->GetMaxPlayerEDPS() : 0;
  profile->exp = 0;
  player.profile = std::move(profile);
  co_return player;
}

// The pointers are taken by value, so the coroutine itself keeps the enemy's profile and portrait
// alive while the player's side loads.
engine::Task<std::shared_ptr<const FightEncounterData>> PvpFightVisualProvider::BuildBeginAsync(
    std::shared_ptr<const DromakProfileData> enemyProfile, std::shared_ptr<engine::Sprite> enemySprite,
    std::int32_t playerPowerSum, std::int32_t enemyPower) {
  engine::Task<PlayerProfile> building = BuildPlayerProfileAsync(playerPowerSum);
  PlayerProfile player = co_await building;
  auto encounter = std::make_shared<FightEncounterData>();
  encounter->EnemyLeader = std::move(enemyProfile);
  encounter->PlayerProfile = std::move(player.profile);
  encounter->EnemyPortrait = std::move(enemySprite);
  encounter->PlayerPortrait = std::move(player.portrait);
  encounter->PlayerPowerSum = playerPowerSum;
  encounter->EnemyPowerSum = enemyPower;
  encounter->FlipPlayerPortrait = player.flip;
  co_return encounter;
}

// Returns true only when the view was drawn: false means the view was not found under stateUi or
// was gone after loading.
engine::Task<bool> PvpFightVisualProvider::ShowEndAnimationAsync(engine::GameObject* stateUi,
                                                                 const FightData& fightData) {
  PvpFightEndAnimationView* view = stateUi ? stateUi->GetComponentInChildren<PvpFightEndAnimationView>(true) : nullptr;
  if (!view) {
    engine::Log::Error("[PvpFightVisualProvider] PVP end animation has no PvpFightEndAnimationView.");
    co_return false;
  }
  // The raw view pointer may dangle after a wait; this reference is what gets tested before
  // drawing.
  engine::Ref<PvpFightEndAnimationView> target(view);
  // fightData is a reference to the caller's object, so the enemy and the result are taken from it
  // before the first wait.
  const MobData mobData = fightData.mobData;
  const bool victory = fightData.result == EFightResult::Victory;
  const std::shared_ptr<IPvpFightController> fights = _fights.Value();
  // Points into the fight controller, whose pending opponent can be replaced by the next fight, so
  // the points are read at once and the pointer is not used after a wait.
  const PvpOpponent* pending = fights ? fights->PendingOpponent() : nullptr;
  // A loss, or no pending opponent, gives 0 and therefore an empty reward text.
  const std::int32_t points = victory && pending ? pending->RewardPoints : 0;
  engine::Task<PlayerProfile> building = BuildPlayerProfileAsync(DromakManager::GetMaxPlayerPower());
  const PlayerProfile player = co_await building;
  engine::Task<std::shared_ptr<engine::Sprite>> enemyLoad =
      _visuals->GetEnemyPortrait(std::make_shared<const MobData>(mobData));
  const std::shared_ptr<engine::Sprite> enemyPortrait = co_await enemyLoad;
  // The localized name wins when there is a key; otherwise the plain enemyName is shown.
  const std::string enemyName =
      mobData.enemyNameKey.empty() ? mobData.enemyName : _localization->GetName(mobData.enemyNameKey);
  PvpFightEndAnimationData data;
  data.PlayerPortrait = player.portrait;
  data.EnemyPortrait = enemyPortrait;
  data.WinnerPortrait = victory ? player.portrait : enemyPortrait;
  data.WinnerName = victory ? _heroStorage->HeroName() : enemyName;
  data.RewardText = RewardText(points);
  // The loads above may outlast the fight's UI, so the view is tested again right before it is
  // drawn.
  if (!target) co_return false;
  target->Draw(data);
  co_return true;
}
