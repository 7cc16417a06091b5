/*
 * Declares two coroutines, one for each end of a PvP fight, which share a private helper for the
 * player's card. The intro is returned as data for the caller to show, while the end animation is
 * drawn straight into a view found under the given object.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationData.h"

// Builds the PvP fight intro with the player's own profile card and draws the fight end animation; keeps no
// state between calls.
class PvpFightVisualProvider final : public IPvpFightVisualProvider {
 public:
  // Filled by RewardText, which passes the points as argument 0; the placeholder must stay valid
  // for an integer.
  static constexpr const char* RewardTextFormat = "+<style=IconPvp>{0}";

  using Inject = engine::di::Deps<IDromakVisualProvider, IDromakLocalizationProvider, IHeroStorage, IHeroController,
                                  engine::di::Lazy<IPvpFightController>>;
  using Interfaces = engine::di::Implements<IPvpFightVisualProvider>;

  PvpFightVisualProvider(std::shared_ptr<IDromakVisualProvider> visuals,
                         std::shared_ptr<IDromakLocalizationProvider> localization,
                         std::shared_ptr<IHeroStorage> heroStorage, std::shared_ptr<IHeroController> heroController,
                         engine::di::Lazy<IPvpFightController> fights);

  // playerPowerSum goes into both the player's profile and the encounter's power sum, so the two
  // agree.
  engine::Task<std::shared_ptr<const FightEncounterData>> BuildBeginAsync(
      std::shared_ptr<const DromakProfileData> enemyProfile, std::shared_ptr<engine::Sprite> enemySprite,
      std::int32_t playerPowerSum, std::int32_t enemyPower) override;
  engine::Task<bool> ShowEndAnimationAsync(engine::GameObject* stateUi, const FightData& fightData) override;

  // The points text of a won fight; empty below 1 point.
  static std::string RewardText(std::int32_t points);

 private:
  // What one load of the player's side yields; BuildBeginAsync moves the pointers on into the
  // encounter.
  struct PlayerProfile {
    std::shared_ptr<const DromakProfileData> profile;
    std::shared_ptr<engine::Sprite> portrait;
    bool flip = false;
  };
  engine::Task<PlayerProfile> BuildPlayerProfileAsync(std::int32_t playerPower);

  std::shared_ptr<IDromakVisualProvider> _visuals;
  std::shared_ptr<IDromakLocalizationProvider> _localization;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IHeroController> _heroController;
  // Resolved when an end animation is shown, not in the constructor; a null controller is accepted
  // and gives no reward points.
  engine::di::Lazy<IPvpFightController> _fights;
};
