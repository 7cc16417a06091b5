#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

namespace engine {
class Transform;
}
class EndRaidFightScreen;

// The raid screens by id. 14 is the end-of-fight view, which is handed out apart from the map.
DROMAK_ENUM(ERaidScreenType, std::int32_t, None = 0, LaunchScreen = 1, BeforeFightScreen = 2, FightScreen = 3,
            RewardScreen = 4, PerksScreen = 5, PerksSelectionScreen = 6, EnemyInfoScreen = 7, PerksForAdScreen = 8,
            ReviveScreen = 9, HealForAdScreen = 10, AboutRaid = 11, Loading = 12, CompleteRaidScreen = 13,
            EndFight = 14)

// The one way the raid opens, closes, finds and awaits its screens.
class IRaidScreenController {
 public:
  virtual ~IRaidScreenController() = default;
  // Raised after a registered screen has closed, whatever closed it.
  virtual engine::Event<ERaidScreenType>& OnScreenClosed() = 0;
  virtual bool IsReady() const = 0;
  virtual bool HasOpenScreens() const = 0;
  // None while the screens are not loaded.
  virtual engine::Ref<EndRaidFightScreen> EndFightScreen() const = 0;
  // The parent of extra raid windows; none while the screens are not loaded.
  virtual engine::Ref<engine::Transform> RaidUiRoot() const = 0;
  virtual engine::Task<> ShowScreenAndWaitClose(ERaidScreenType type) = 0;
  virtual void ShowScreen(ERaidScreenType type) = 0;
  virtual void CloseScreen(ERaidScreenType type) = 0;
  // The screen registered for the type; none when there is none.
  virtual engine::Ref<UIScreen> FindScreen(ERaidScreenType type) const = 0;
  virtual void ResetScreens() = 0;

  // The screen of the type as a T; none when it has none or its screen is not a T.
  template <typename T>
  engine::Ref<T> GetScreen(ERaidScreenType type) const {
    return FindScreen(type).template As<T>();
  }
};
