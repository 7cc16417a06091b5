#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine

// Bursts banknotes from the container's point: each bill flies up and out, then falls swaying and turning
// and fades out at the end of its fall, then is destroyed. A group spawns its bills one by one with short
// random pauses while the effect's object stays active.
class PaperMoneyEffect : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> moneyPrefabs;
  engine::Ref<engine::RectTransform> container;
  float burstRadius = 200;
  float minBurstDuration = 0.02f;
  float maxBurstDuration = 0.08f;
  int moneyCount = 20;
  float fallDistance = 1200;
  float fallDuration = 4;
  float swayAmplitude = 70;
  engine::Color clearWhite{1, 1, 1, 0};
  engine::Color halfWhite{1, 1, 1, 0.5f};

  // A group of `moneyCount` bills, only while the effect's object and the container are both switched on.
  void SpawnGroup();
  void SpawnGroup(int count);
  void TestGroup() { SpawnGroup(); }
  void TestGroupMany() { SpawnGroup(35); }

 private:
  engine::Routine Group(int count);
  void SpawnBill();
};
