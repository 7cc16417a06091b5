/*
 * Builds the two fight visuals that take their name from a record they cannot do without, and
 * implements the non-virtual helpers of the character provider interface. Each helper awaits one
 * of the virtual visual loads and picks a single part of the result, so an implementation supplies
 * only the loads.
 */
#include "economy/visuals/DromakVisual.h"

#include "characters/DromakCardDrawerData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/task/Task.h"

#include "engine/Exception.h"
#include "fight/FightData.h"
#include "ui/DromakProfileData.h"

namespace {

// Lets a base initialiser read from a pointer that may be null: the throw comes before any
// dereference. The returned reference is borrowed, valid only while the caller holds the record.
template <class T>
const T& Required(const std::shared_ptr<const T>& value, const char* paramName) {
  if (!value) throw engine::ArgumentNull(paramName);
  return *value;
}

}  // namespace

// The base is initialised before the members, so the name is read from enemyLeader before the move
// empties it.
FightBeginVisual::FightBeginVisual(std::shared_ptr<const DromakProfileData> enemyLeader,
                                   std::int32_t playerPowerSum, std::int32_t enemyPowerSum)
    : VisualRecord(Required(enemyLeader, "EnemyLeader").name, EItemType::ConcreteDromak),
      EnemyLeader(std::move(enemyLeader)),
      PlayerPowerSum(playerPowerSum),
      EnemyPowerSum(enemyPowerSum) {}

// Only endData is checked; a null rewards list is stored as it is.
FightEndVisual::FightEndVisual(std::shared_ptr<const FightData> endData, ItemCommonVisualDataListRef rewards)
    : VisualRecord(engine::Enum::ToString(Required(endData, "EndData").result), EItemType::ConcreteDromak),
      EndData(std::move(endData)),
      Rewards(std::move(rewards)) {}

engine::Task<IDromakVisualProvider::SpriteRef> IDromakVisualProvider::GetConcreteDromakCardSprite(const std::string& id) {
  engine::Task<DromakVisualRef> load = GetConcreteDromakVisualData(id);
  const DromakVisualRef visual = co_await load;
  co_return visual && visual->CardDrawerData ? visual->CardDrawerData->DromakSprite : nullptr;
}

engine::Task<IDromakVisualProvider::SpriteRef> IDromakVisualProvider::GetHeroDromakCardSprite() {
  engine::Task<DromakVisualRef> load = GetHeroDromakVisualData();
  const DromakVisualRef visual = co_await load;
  co_return visual && visual->CardDrawerData ? visual->CardDrawerData->DromakSprite : nullptr;
}

// The drawer data is passed on unchecked, so the result is also null for a visual that has none.
engine::Task<std::shared_ptr<const DromakCardDrawerData>> IDromakVisualProvider::GetConcreteDromakCardData(
    const std::string& id) {
  engine::Task<DromakVisualRef> load = GetConcreteDromakVisualData(id);
  const DromakVisualRef visual = co_await load;
  co_return visual ? visual->CardDrawerData : nullptr;
}
