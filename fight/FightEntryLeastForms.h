#pragma once

#include <functional>

#include "engine/task/TaskFwd.h"
#include "fight/IFightBeginController.h"

// Least form until FightBeginController exists. There is no intro to show: it is ready at once, and played it
// opens the fight scene straight away.
class FightIntroLeastForm final : public IFightBeginController {
 public:
  engine::Task<> PrewarmIntroAsync() override;
  void PlayIntro(const FightData& fight, std::function<void()> loadFightScene) override;
  void ReleaseIntroViews() override {}
};
