#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "board/IHeroController.h"
#include "board/MapTile_Kiosk.h"
#include "board/tests/TileWorld.h"
#include "board/windows/AttackWindow.h"
#include "board/windows/GangWindow.h"
#include "board/windows/NewLevelWindow.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "fight/FightLocalizationProvider.h"
#include "tests/support/FakeLocalization.h"
#include "ui/IFightLocalizationProvider.h"

namespace board_windows_tests {

// The hero at level `level` with the maximum energy of each level.
class Levels final : public IHeroController {
 public:
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return level; }
  HeroLevelInfoData GetHeroInfo(std::int32_t at) const override {
    HeroLevelInfoData info;
    info.Level = at;
    const auto found = maxEnergy.find(at);
    info.MaxEnergy = found == maxEnergy.end() ? 0 : found->second;
    return info;
  }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(level); }
  std::int32_t GetHeroLevelsCount() const override { return 10; }
  std::int32_t level = 5;
  std::map<std::int32_t, std::int32_t> maxEnergy;
};

// A window of type W on its own content root, with a text for each of the two given fields.
template <class W>
W& MakeWindow(engine::Ref<engine::ui::Text> W::*first, engine::Ref<engine::ui::Text> W::*second) {
  auto& object = engine::GameObject::CreateUI(typeid(W).name());
  auto& window = object.AddComponent<W>();
  auto& root = engine::GameObject::CreateUI("Content", &object.transform());
  root.SetActive(false);
  window.contentRootT = root.rectTransform();
  window.*first = &engine::GameObject::CreateUI("First", &root.transform()).AddComponent<engine::ui::Text>();
  window.*second = &engine::GameObject::CreateUI("Second", &root.transform()).AddComponent<engine::ui::Text>();
  return window;
}

class BoardWindowsTest : public board_testing::TileWorldTest {
 protected:
  BoardWindowsTest() {
    localization->terms[DeviceLanguage::English] = {{"Main/attack", "ATTACK!"},
                                                    {"Main/attack.desc", "Gangs took: {0}"},
                                                    {"Main/max.rolls", "Max rolls"}};
    container.BindInstance(std::static_pointer_cast<IFightLocalizationProvider>(
        std::make_shared<FightLocalizationProvider>(localization)));
  }
  std::shared_ptr<FakeLocalization> localization =
      std::make_shared<FakeLocalization>();
};

// The attack window lists the captured kiosks by name, joined by a comma and a blank with nothing after the
// last, under the attack title; a record without a kiosk does not open it.
TEST_F(BoardWindowsTest, TheAttackWindowListsTheCapturedKiosksAndDoesNotOpenWithoutOne) {
  AttackWindow& window = MakeWindow<AttackWindow>(&AttackWindow::nameText, &AttackWindow::descriptionText);
  {
    engine::LogCapture log;
    window.Open(AttackWindowData{});
    EXPECT_FALSE(window.rootIsActive());
    EXPECT_TRUE(log.ContainsPart("[AttackWindow] No captured kiosk"));
  }
  AttackWindowData one;
  one.capturedKiosks = {&Kiosk(1)};
  window.Open(one);
  ASSERT_TRUE(window.rootIsActive());
  EXPECT_EQ(window.nameText->text(), "ATTACK!");
  EXPECT_EQ(window.descriptionText->text(), "Gangs took: T1_01");
  window.Show(false);

  AttackWindowData two;
  two.capturedKiosks = {&Kiosk(3), &Kiosk(1)};
  window.Open(two);
  EXPECT_EQ(window.descriptionText->text(), "Gangs took: T1_02, T1_01");
}

// The level-up window shows the new level and the maximum energy it adds in green; the controller's
// maxima already carry the premium's multiplier, so the difference is taken after it.
TEST_F(BoardWindowsTest, TheLevelUpWindowShowsTheNewLevelAndTheAddedRolls) {
  const auto levels = std::make_shared<Levels>();
  NewLevelWindow& window = MakeWindow<NewLevelWindow>(&NewLevelWindow::levelText, &NewLevelWindow::valuesText);
  window.Construct(levels, localization);
  const struct {
    std::int32_t before, after;
    const char* values;
  } cases[] = {{30, 35, "Max rolls <color=green>+5</color>"},
               {45, 52, "Max rolls <color=green>+7</color>"},
               {30, 30, "Max rolls <color=green>+0</color>"}};
  for (const auto& c : cases) {
    levels->maxEnergy = {{4, c.before}, {5, c.after}};
    NewLevelWindowData data;
    data.prevLevel = 4;
    window.Open(data);
    EXPECT_EQ(window.levelText->text(), "5");
    EXPECT_EQ(window.valuesText->text(), c.values);
    window.Show(false);
  }
}

}  // namespace board_windows_tests
