#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "content/RandomColorPreset.h"
#include "engine/LogCapture.h"
#include "engine/math/Vector3.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "worldmap/WorldManager.h"
#include "worldmap/scene/MaterialColors.h"
#include "worldmap/scene/TrafficManager.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSystemManager.h"
#include "worldmap/scene/TrafficVehicleController.h"

namespace traffic_in_game_test {

using engine::GameObject;
using engine::Vector3;
// Runs on the first district's board, whose one world drives the traffic.
class TrafficInGameTest : public BootedGameRuns {
 protected:
  // Boots to the board and finds its world and the traffic's drive in it.
  void BootToTheTraffic() {
    h = Boot(start);
    WorldManager* worlds = WorldManager::inst.get();
    ASSERT_TRUE(worlds && worlds->spawnedWorlds.size() == 1u) << log.Dump();
    world = &*worlds->spawnedWorlds[0];
    drive = world->GetComponentInChildren<TrafficSystemManager>();
    ASSERT_NE(drive, nullptr) << log.Dump();
  }

  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  GameObject* world = nullptr;
  TrafficSystemManager* drive = nullptr;
};

std::vector<TrafficVehicleController*> OnRoute(const TrafficSystemManager& drive, const char* route) {
  std::vector<TrafficVehicleController*> vehicles;
  const engine::Transform* object = drive.transform().Find(route);
  if (!object) return vehicles;
  for (const auto& vehicle : object->gameObject().GetComponent<TrafficRoute>()->vehicleCollection)
    if (vehicle) vehicles.push_back(vehicle.get());
  return vehicles;
}

// The first district's board drives its shipped traffic for two minutes of play: cars start spread along the
// loop and move on, stopping at its lights; the side street's cars turn at its ends; the train's wagons keep
// their spacing; parked cars stand on their own bays; the home hides all of it while it is open.
TEST_F(TrafficInGameTest, TheBoardsTrafficDrivesSpreadOutParkedCarsStandAndTheHomeHidesIt) {
  ASSERT_NO_FATAL_FAILURE(BootToTheTraffic());
  auto* parking = world->GetComponentInChildren<TrafficManager>();
  ASSERT_NE(parking, nullptr);
  ASSERT_TRUE(h->RunUntil([&] {
    return OnRoute(*drive, "Boulevard").size() == 4u && OnRoute(*drive, "SideStreet").size() == 2u &&
           OnRoute(*drive, "Rails").size() == 3u && parking->spawnedObjects.size() >= 2u;
  }, 600)) << log.Dump();
  const auto loop = OnRoute(*drive, "Boulevard");
  const auto street = OnRoute(*drive, "SideStreet");
  const auto train = OnRoute(*drive, "Rails");
  std::vector<TrafficVehicleController*> all = loop;
  all.insert(all.end(), street.begin(), street.end());
  all.insert(all.end(), train.begin(), train.end());

  // Spread along the loop from the start.
  for (std::size_t i = 0; i < loop.size(); ++i)
    for (std::size_t j = i + 1; j < loop.size(); ++j)
      EXPECT_GT(Vector3::Distance(loop[i]->transform().position(), loop[j]->transform().position()), 0.5f) << i << j;
  // Parked on bays of their own, under them.
  std::set<const engine::Transform*> bays;
  std::vector<Vector3> parked;
  for (const auto& car : parking->spawnedObjects) {
    ASSERT_TRUE(car);
    bays.insert(car->transform().parent());
    parked.push_back(car->transform().position());
  }
  EXPECT_EQ(bays.size(), parking->spawnedObjects.size());

  std::map<TrafficVehicleController*, Vector3> from;
  std::map<TrafficVehicleController*, float> farthest;
  for (auto* vehicle : all) from[vehicle] = vehicle->transform().position();
  bool stoppedAtTheLights = false;
  bool turnedInTheStreet = false;
  float widest = 0, closest = 100;
  for (int frame = 0; frame < 120 * 60; ++frame) {
    h->RunFrames(1);
    for (auto* vehicle : all)
      farthest[vehicle] = std::max(farthest[vehicle], Vector3::Distance(from[vehicle], vehicle->transform().position()));
    for (auto* car : loop) stoppedAtTheLights |= car->currentSpeed == 0 && car->stopping;
    for (auto* car : street) turnedInTheStreet |= car->manualReverse;
    for (std::size_t i = 0; i + 1 < train.size(); ++i) {
      const float gap = Vector3::Distance(train[i]->transform().position(), train[i + 1]->transform().position());
      widest = std::max(widest, gap);
      closest = std::min(closest, gap);
    }
  }
  for (auto* vehicle : all) EXPECT_GT(farthest[vehicle], 2) << vehicle->gameObject().name();
  EXPECT_TRUE(stoppedAtTheLights);
  EXPECT_TRUE(turnedInTheStreet);
  // Wagons of 1.4 joined link to hook keep that spacing along the rails (a little less straight across a bend).
  EXPECT_GT(closest, 1.1f);
  EXPECT_LT(widest, 1.45f);
  for (std::size_t i = 0; i < parked.size(); ++i)
    EXPECT_EQ(parking->spawnedObjects[i]->transform().position(), parked[i]) << "parked cars stand";

  // The home hides the traffic while it is open, and the board shows it again after.
  std::vector<engine::Renderer*> renderers = drive->gameObject().GetComponentsInChildren<engine::Renderer>(true);
  const auto parkedRenderers = parking->gameObject().GetComponentsInChildren<engine::Renderer>(true);
  renderers.insert(renderers.end(), parkedRenderers.begin(), parkedRenderers.end());
  ASSERT_EQ(renderers.size(), all.size() + parking->spawnedObjects.size());
  for (auto* renderer : renderers) ASSERT_TRUE(renderer->enabled());
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  auto home = std::dynamic_pointer_cast<HomeController>(Service<IHomeController>());
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
  Tap(*h, *hud->homeButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return home->Visible(); }, 60)) << log.Dump();
  h->RunFor(1);
  for (auto* renderer : renderers) EXPECT_FALSE(renderer->enabled());
  HomeUIView& homeHud = *home->View()->HomeUI();
  // The first visit's tutorial, tapped through, then back to the board.
  for (int step = 0; step < 2 && homeHud.tutorialGroup->activeSelf(); ++step) Tap(*h, *homeHud.tutorialButton);
  h->RunFor(1);
  ASSERT_TRUE(h->RunUntil([&] { return homeHud.rootGroup->interactable; }, 300));
  Tap(*h, *homeHud.backButton);
  h->RunFrames(3);
  ASSERT_FALSE(home->Visible());
  for (auto* renderer : renderers) EXPECT_TRUE(renderer->enabled());
  Quit(*h);
}

// The board's tinted car: every copy on the running board, the traffic's own and two more of its template,
// draws on a material of its own, tinted with a colour of the shipped "Cars" preset.
TEST_F(TrafficInGameTest, EveryTintedCarOnTheBoardWearsItsOwnColourOfTheCarsPreset) {
  ASSERT_NO_FATAL_FAILURE(BootToTheTraffic());
  ASSERT_TRUE(h->RunUntil([&] { return OnRoute(*drive, "Boulevard").size() == 4u; }, 600)) << log.Dump();
  const engine::Template tinted = engine::Templates::Find("TrafficCar_Tinted");
  ASSERT_TRUE(tinted.IsValid()) << "the board registers its tinted car";
  for (int copy = 0; copy < 2; ++copy) engine::Instantiate(tinted, &drive->transform());
  h->RunFrames(2);

  std::vector<engine::Color> cars;
  for (const auto& preset : RandomColorPreset::LoadShipped())
    if (preset && preset->presetName == "Cars") cars = preset->colors;
  ASSERT_FALSE(cars.empty());
  const auto tints = world->GetComponentsInChildren<RandomMaterialColors>(true);
  ASSERT_GE(tints.size(), 2u);
  std::set<const engine::Material*> materials;
  for (RandomMaterialColors* tint : tints) {
    ASSERT_TRUE(tint->_renderer && tint->_materialInstance) << log.Dump();
    const auto worn = tint->_renderer->sharedMaterial();
    EXPECT_EQ(worn, tint->_materialInstance) << "the renderer draws with the copy";
    EXPECT_NE(std::find(cars.begin(), cars.end(), worn->color()), cars.end()) << "a colour of the preset";
    materials.insert(worn.get());
  }
  EXPECT_EQ(materials.size(), tints.size()) << "each car tints a copy of its own";
  EXPECT_FALSE(log.ContainsPart("Color Preset")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("out of range")) << log.Dump();
  Quit(*h);
}

}  // namespace traffic_in_game_test
