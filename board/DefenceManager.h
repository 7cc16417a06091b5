#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class BattleInfoData;
class Game;
class MapTile_Kiosk;

// Every few laps enemy gangs take some of the player's kiosks: the scheduler keeps the total lap count of the
// next attack (in the fight save) and, when that lap comes, puts fresh defence gangs on randomly chosen
// acquired kiosks and captures them. The current district's Defence balance row says how often and how many;
// without one nothing is scheduled. Its services are reached through the service locator at each use.
class DefenceManager : public engine::Component {
 public:
  static inline engine::Ref<DefenceManager> inst;

  // Played when an attack captures kiosks.
  std::optional<AssetReference> newAttackSoundRef;

  // Each kiosk an attack captured, by its kiosk id.
  engine::rx::Observable<std::string> OnKioskCaptured() const { return _onKioskCaptured.AsObservable(); }
  // The total lap count of the next attack; 0 while none is scheduled.
  std::int32_t NextLapCount() const;
  void SetNextLapCount(std::int32_t lap);

  // Registers the scheduler, attaches the lap handler once and keeps or draws the next attack lap.
  void Init();
  void OnLapCompleted();
  // One attack on the acquired kiosks, within the board's limit of captured ones.
  void GenerateEnemyAttack();
  // At least `count` kiosks are the player's.
  bool IsEnemyAttackAvailable(std::int32_t count) const;
  // The captured kiosks, in board order.
  std::vector<MapTile_Kiosk*> GetCapturedKiosks() const;
  bool IsAnyCapturedKiosk() const { return !GetCapturedKiosks().empty(); }
  // After a change of the battle balance: every captured kiosk gets a new defence gang.
  void RegenerateDefenceGangs();
  int DefenceRegenerations() const { return defenceRegenerations_; }

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<const BattleInfoData> DefenceRow() const;
  void DrawNextAttackLap(const BattleInfoData& row);

  engine::rx::Subject<std::string> _onKioskCaptured;
  engine::Ref<Game> _lapSource;
  engine::SubscriptionToken _lapToken = 0;
  int defenceRegenerations_ = 0;
};
