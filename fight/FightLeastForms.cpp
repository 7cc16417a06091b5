#include "fight/FightLeastForms.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"

void FightEndLeastForm::OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) {
  engine::Log::Info(fmt::format("[FightEndController] Fight ended: {0}, status {1}, health left {2}",
                                engine::Enum::ToString(fightData.result), fightDetails.Status.value_or(""),
                                fightDetails.HealthLeft.value_or("")));
}
