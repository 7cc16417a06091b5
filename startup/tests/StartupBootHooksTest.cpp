/*
 * Checks two start-up diagnostics: the crumbs left by the engine hooks while the player boots, and
 * the summary of objects that survive scene changes. The first is read back from captured log
 * lines, so hooks must be registered before the boot. The second is checked against a hand-built
 * hierarchy with known counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "startup/StartupBootHooks.h"
#include "startup/StartupDiPhaseProbe.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"

namespace startup_boot_hooks_test {

using ::testing::ElementsAre;
using testing_support::Harness;

// Keeps the text between the "[BlackBox] " prefix and " t_ms=", so "[BlackBox] engine_subsystem
// t_ms=5" gives "engine_subsystem". Lines without the prefix at their very start are skipped.
std::vector<std::string> Stages(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.Lines()) {
    if (line.rfind("[BlackBox] ", 0) != 0) continue;
    const auto start = std::string("[BlackBox] ").size();
    out.push_back(line.substr(start, line.find(" t_ms=") - start));
  }
  return out;
}

class StartupBootTest : public ::testing::Test {
 protected:
  // The black box keeps static state, so it is reset on both sides of each test.
  StartupBootTest() { StartupBlackBox::Testing::Reset(); }
  ~StartupBootTest() override { StartupBlackBox::Testing::Reset(); }
  engine::TestDataFolder folder;
  engine::LogCapture log;
  Harness h;
};

TEST_F(StartupBootTest, EngineHooksLeaveTheirCrumbsInTheEnginesOrder) {
  StartupBootHooks::Register(h.player());
  h.player().SetBootScene([] { engine::GameObject::Create("boot_root"); });
  h.Boot();
  EXPECT_THAT(Stages(log), ElementsAre("engine_subsystem", "engine_assemblies", "engine_before_splash",
                                       "engine_before_scene", "engine_after_scene"));
}

TEST_F(StartupBootTest, PersistentRootsListRootsWithHeavyChildrenAndCountObjectsWithoutTheProbe) {
  h.Boot();
  EXPECT_EQ(StartupDiPhaseProbe::DescribePersistentRoots().objectCount, 0) << "only the probe: nothing else";

  auto& app = engine::GameObject::Create("App");
  engine::Object::DontDestroyOnLoad(app);
  auto& pools = engine::GameObject::Create("Pools");
  auto& heavy = engine::GameObject::Create("Heavy", &pools.transform());
  for (int i = 0; i < 9; ++i) engine::GameObject::Create("item", &heavy.transform());
  auto& light = engine::GameObject::Create("Light", &pools.transform());
  engine::GameObject::Create("item", &light.transform());
  engine::Object::DontDestroyOnLoad(pools);

  const auto roots = StartupDiPhaseProbe::DescribePersistentRoots();
  // Counts include the object itself. Heavy is 1 + 9 = 10, Light is 1 + 1 = 2, and Pools is 1 + 10
  // + 2 = 13; with App that makes 14. Heavy gets its own entry while Light appears only within the
  // total of Pools.
  EXPECT_EQ(roots.description, "App:1,Pools:13,  Heavy:10");
  EXPECT_EQ(roots.objectCount, 14);
  EXPECT_EQ(engine::GameObject::Find(StartupDiPhaseProbe::ProbeObjectName), nullptr) << "the probe is gone";
}

}  // namespace startup_boot_hooks_test
