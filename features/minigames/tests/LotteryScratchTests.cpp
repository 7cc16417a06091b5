#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/minigames/lottery/ErasableLayerView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "tests/support/Harness.h"
#include "ui/particles/ParticleView.h"

namespace lottery_scratch_tests {

// Stands in for the dust: records what the layer asks of it; the blow lasts its duration.
class FakeParticles final : public ParticleView {
 public:
  std::vector<bool> emission;
  int clears = 0;
  std::vector<std::pair<float, float>> blows;

  void HandleParticleEffect(bool shouldPlay) override { emission.push_back(shouldPlay); }
  void Clear() override { ++clears; }
  engine::Task<> PlayBlowEffect(float duration, float speed) override {
    blows.emplace_back(duration, speed);
    engine::Wait wait = engine::Delay(duration);
    co_await wait;
  }
};

std::shared_ptr<engine::Texture2D> SolidBrush(int size) {
  auto brush = engine::Texture2D::Create(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) brush->SetPixel(x, y, {0, 0, 0, 1});
  brush->filterMode = engine::FilterMode::Point;
  return brush;
}

// A cover of 100 by 100 pixels lying flat at the origin, one world unit square, under a camera looking
// straight down, with a mask of the given size.
struct Cover {
  explicit Cover(int maskWidth = 100, int maskHeight = 100, int brushSize = 10) {
    h.Boot();
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 10, 0});
    cameraObject.transform().SetLocalEulerAngles({90, 0, 0});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 1;
    object = &engine::GameObject::Create("Cover");
    object->SetActive(false);
    object->transform().SetLocalEulerAngles({90, 0, 0});
    auto& sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::Sprite::Create(engine::Texture2D::Create(100, 100), engine::Rect(0, 0, 100, 100)));
    auto& dust = engine::GameObject::Create("Dust", &object->transform());
    particles = &dust.AddComponent<FakeParticles>();
    layer = &object->AddComponent<ErasableLayerView>();
    engine::RenderTextureDescriptor mask;
    mask.width = maskWidth;
    mask.height = maskHeight;
    mask.format = engine::TextureFormat::R8;
    layer->_maskTexture = engine::RenderTexture::Create(mask, "Mask");
    layer->_brushTexture = SolidBrush(brushSize);
    layer->_spriteRenderer = &sprite;
    layer->_particle = particles;
    layer->SetActiveCamera(camera);
    layer->EraseStarted.Subscribe([this] { ++started; });
    layer->EraseStopped.Subscribe([this] { ++stopped; });
    object->SetActive(true);
  }

  // The screen point over mask pixel (x, y), counted from the top-left corner.
  engine::Vector2 ScreenOf(float x, float y) const {
    const engine::Vector3 world{-0.5f + x / 100.0f, 0, 0.5f - y / 100.0f};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // The uncovered pixels found by scanning the whole mask: (in the counting area, anywhere).
  std::pair<int, int> Recount() const {
    const engine::Image& image = layer->ActiveMaskTexture()->image();
    const int width = image.width, height = image.height;
    int area = 0, full = 0;
    for (int top = 0; top < height; ++top)
      for (int x = 0; x < width; ++x) {
        if (image.At(x, height - 1 - top).r > 127) continue;
        ++full;
        const float u = static_cast<float>(x) / width, v = static_cast<float>(top) / height;
        if (u >= 0.3f && u <= 0.7f && v >= 0.3f && v <= 0.7f) ++area;
      }
    return {area, full};
  }

  testing_support::Harness h;
  engine::Camera* camera = nullptr;
  engine::GameObject* object = nullptr;
  FakeParticles* particles = nullptr;
  ErasableLayerView* layer = nullptr;
  int started = 0;
  int stopped = 0;
};

TEST(LotteryScratchTest, SharesRoundHalfToEven) {
  struct Case {
    std::int64_t part, whole;
    std::int32_t percent;
  };
  for (const Case& c : {Case{1998, 4000, 50}, Case{1, 8, 12}, Case{27, 200, 14}, Case{49, 100, 49}, Case{3, 200, 2},
                        Case{4000, 4000, 100}, Case{0, 4000, 0}, Case{5, 0, 0}})
    EXPECT_EQ(ErasableLayerView::Percent(c.part, c.whole), c.percent) << c.part << " of " << c.whole;
}

// The default counting area of a 256 by 256 mask is columns and rows 77 to 179.
TEST(LotteryScratchTest, TheCountingAreaIsTheCentralFortyPercent) {
  Cover cover(256, 256);
  EXPECT_EQ(cover.layer->TotalPixels(), 103 * 103);
  EXPECT_EQ(cover.layer->TotalPixelsFull(), 256 * 256);
}

// Strokes anywhere, on the border, past the edges and over spots already scratched: the counts kept stamp
// by stamp always equal a scan of the whole mask, and no stamp reaches outside it.
TEST(LotteryScratchTest, TheIncrementalCountEqualsAFullRecountAfterRandomStrokes) {
  Cover cover(120, 90, 14);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-30, 150), y(-30, 120);
  for (int stamp = 0; stamp < 300; ++stamp) {
    cover.layer->StampBrush({x(random), y(random)});
    const auto [area, full] = cover.Recount();
    ASSERT_EQ(cover.layer->ErasedPixels(), area) << "after stamp " << stamp;
    ASSERT_EQ(cover.layer->ErasedPixelsFull(), full) << "after stamp " << stamp;
    ASSERT_EQ(cover.layer->ErasedPercent, ErasableLayerView::Percent(area, cover.layer->TotalPixels()));
    ASSERT_EQ(cover.layer->TotalErasedPercent, ErasableLayerView::Percent(full, 120 * 90));
  }
  // Far outside the mask, and a brush wider than the mask, are clipped to it.
  const int before = cover.layer->ErasedPixelsFull();
  EXPECT_FALSE(cover.layer->StampBrush({-500, -500}));
  EXPECT_FALSE(cover.layer->StampBrush({5000, 40}));
  EXPECT_EQ(cover.layer->ErasedPixelsFull(), before);
  cover.layer->_brushSize = 50;
  cover.layer->StampBrush({60, 45});
  EXPECT_EQ(cover.layer->ErasedPixelsFull(), 120 * 90);
  EXPECT_EQ(cover.layer->TotalErasedPercent, 100);
  EXPECT_EQ(cover.layer->ErasedPercent, 100);
}

TEST(LotteryScratchTest, TheBorderCountsForTheWholeMaskOnly) {
  Cover cover;
  for (float x = 5; x < 100; x += 5) cover.layer->StampBrush({x, 5});
  EXPECT_GT(cover.layer->TotalErasedPercent, 0);
  EXPECT_EQ(cover.layer->ErasedPercent, 0);
  const int once = cover.layer->ErasedPixelsFull();
  for (float x = 5; x < 100; x += 5) EXPECT_FALSE(cover.layer->StampBrush({x, 5}));
  EXPECT_EQ(cover.layer->ErasedPixelsFull(), once) << "a spot brushed twice counts once";
}

// The finger drives it: a touch beyond the card's reach starts nothing, the first stamp that uncovers
// raises the start once, the lift raises the stop; the stop blocks everything until it is enabled again,
// which shows a fully covered ticket.
TEST(LotteryScratchTest, TheFingerStartsOnceStopsOnLiftAndStopErasingBlocksUntilEnabledAgain) {
  Cover cover;
  engine::Input::QueueMouseButton(0, true, cover.ScreenOf(200, 50));
  cover.h.RunFrames(1);
  EXPECT_EQ(cover.started, 0) << "a touch that uncovers nothing starts nothing";
  for (float x = 20; x <= 80; x += 10) {
    engine::Input::QueueMouseMove(cover.ScreenOf(x, 50));
    cover.h.RunFrames(1);
  }
  EXPECT_EQ(cover.started, 1);
  EXPECT_GT(cover.layer->ErasedPercent, 0);
  EXPECT_EQ(cover.stopped, 0);
  engine::Input::QueueMouseButton(0, false, cover.ScreenOf(80, 50));
  cover.h.RunFrames(1);
  EXPECT_EQ(cover.stopped, 1);
  EXPECT_FALSE(cover.particles->emission.back()) << "the dust stops on the lift";

  // Lifting without scratching still reports the stop.
  engine::Input::QueueMouseButton(0, true, cover.ScreenOf(50, 50));
  cover.h.RunFrames(1);
  engine::Input::QueueMouseButton(0, false, cover.ScreenOf(50, 50));
  cover.h.RunFrames(1);
  EXPECT_EQ(cover.stopped, 2);
  EXPECT_EQ(cover.started, 1);

  bool blown = false;
  [](ErasableLayerView* layer, bool& done) -> engine::Task<> {
    engine::Task<> stop = layer->StopErasing();
    co_await stop;
    done = true;
  }(cover.layer, blown).Forget();
  EXPECT_TRUE(cover.layer->ErasingBlocked());
  ASSERT_EQ(cover.particles->blows.size(), 1u);
  EXPECT_EQ(cover.particles->blows.front(), (std::pair<float, float>{0.5f, 0.2f}));
  cover.h.RunFor(0.45);
  EXPECT_FALSE(blown);
  cover.h.RunFor(0.1);
  EXPECT_TRUE(blown);

  const int erased = cover.layer->ErasedPixelsFull();
  engine::Input::QueueMouseButton(0, true, cover.ScreenOf(10, 90));
  cover.h.RunFrames(1);
  engine::Input::QueueMouseMove(cover.ScreenOf(90, 90));
  cover.h.RunFrames(1);
  engine::Input::QueueMouseButton(0, false, cover.ScreenOf(90, 90));
  cover.h.RunFrames(1);
  EXPECT_EQ(cover.layer->ErasedPixelsFull(), erased);
  EXPECT_EQ(cover.stopped, 2);

  cover.object->SetActive(false);
  cover.object->SetActive(true);
  EXPECT_EQ(cover.layer->ErasedPixelsFull(), 0);
  EXPECT_EQ(cover.layer->ErasedPercent, 0);
  EXPECT_EQ(cover.Recount(), (std::pair<int, int>{0, 0})) << "enabled again the ticket is covered";
  EXPECT_FALSE(cover.layer->ErasingBlocked());
}

// The dust plays while the uncovered share grows and stops after 0.6 s without growth.
TEST(LotteryScratchTest, TheDustStopsAfterAnIdlePause) {
  Cover cover;
  engine::Input::QueueMouseButton(0, true, cover.ScreenOf(20, 50));
  cover.h.RunFrames(1);
  cover.h.RunFrames(1);
  ASSERT_FALSE(cover.particles->emission.empty());
  EXPECT_TRUE(cover.particles->emission.back());
  cover.h.RunFor(0.5);
  EXPECT_TRUE(cover.particles->emission.back());
  cover.h.RunFor(0.2);
  EXPECT_FALSE(cover.particles->emission.back());
}

// The ticket reveals once per show, on a lift at 50 % or more of its counting area, after the blow.
TEST(LotteryScratchTest, TheTicketRevealsOnlyOnALiftAtHalfOrMore) {
  Cover cover;
  cover.object->SetActive(false);
  auto& ticket = cover.object->AddComponent<ErasableTicketView>();
  ticket._scratchLayer = cover.layer;
  cover.object->SetActive(true);
  int revealed = 0;
  ticket.OnErasedEnough.Subscribe([&] { ++revealed; });

  cover.layer->ErasedPercent = 49;
  cover.layer->EraseStopped.Raise();
  cover.h.RunFor(1);
  EXPECT_EQ(revealed, 0);
  EXPECT_TRUE(cover.particles->blows.empty());

  cover.layer->ErasedPercent = 50;
  cover.layer->EraseStopped.Raise();
  cover.h.RunFor(0.3);
  EXPECT_EQ(revealed, 0) << "the reveal waits for the blow";
  cover.h.RunFor(0.4);
  EXPECT_EQ(revealed, 1);
  EXPECT_TRUE(ticket.AlreadyErased());
  cover.layer->ErasedPercent = 90;
  cover.layer->EraseStopped.Raise();
  cover.h.RunFor(1);
  EXPECT_EQ(revealed, 1);
  EXPECT_EQ(cover.particles->blows.size(), 1u);
}

}  // namespace lottery_scratch_tests
