/*
 * Builds the wheel's canvas and view in code and registers both as templates. MakeView assembles a
 * dimmed stage, a wheel whose disc carries the prizes, a fixed pointer, a swipe hint and a close
 * button, and hands the view references to the parts it drives. Prize placement and
 * FortuneWheelRotation have to agree on segment count, order and direction, or the wheel would
 * stop with a different prize under the pointer than the one reported.
 */
#include "features/minigames/fortunewheel/FortuneWheelViews.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/items/ItemAmountView.h"

namespace FortuneWheelViews {

namespace {

// Over the HUD (10) and the mini-games menu (12), under the result popup.
constexpr int kWheelSortingOrder = 13;
// Sets both the prize layout and the rotation's segment width. The -30 degree tilt of the prizes
// below is 360 / 12 written out, so it has to change together with this count.
constexpr int kSegments = 12;
constexpr float kDiscSize = 860;
// Measured from the disc's centre to each prize's centre; it stays inside the disc's own radius of
// 430.
constexpr float kPrizeRadius = 300;
const engine::Color kBlackout{0, 0, 0, 0.7f};
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kInk{0.16f, 0.08f, 0.05f, 1};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};

}  // namespace

engine::Template MakeCanvas() {
  return engine::Template(
      CanvasTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kWheelSortingOrder);
        root.AddComponent<FortuneWheelScreenCanvas>();
      },
      true);
}

engine::Template MakeView() {
  return engine::Template(
      ViewTemplate,
      [](engine::GameObject& root) {
        auto& rootRt = *root.rectTransform();
        rootRt.SetAnchorMin({0, 0});
        rootRt.SetAnchorMax({1, 1});
        rootRt.SetSizeDelta({0, 0});
        // Built asleep: the controller's show wakes it.
        root.SetActive(false);
        auto& view = root.AddComponent<NewFortuneWheelView>();

        // The dimmed screen keeps the taps from the board behind.
        auto& blackout = ui_nodes::Stretch("Blackout", rootRt);
        view._blackoutImage = &ui_nodes::Plate(blackout, kBlackout, true);
        auto& stage = ui_nodes::Stretch("Stage", rootRt);
        ui_nodes::Plate(stage, {0, 0, 0, 0.35f}, true);

        // The start anchor sits 1300 units below the stage's centre; the end anchor has the same
        // position as the wheel below, so a move between them finishes at the wheel's laid-out
        // place.
        view._beginAnimationAnchor = &ui_nodes::Node("BeginAnchor", stage, {0.5f, 0.5f}, {0, -1300}, {10, 10});
        view._endAnimationAnchor = &ui_nodes::Node("EndAnchor", stage, {0.5f, 0.5f}, {0, 40}, {10, 10});

        // The container that flies in carries the rotation; the disc inside it is what turns.
        auto& wheel = ui_nodes::Node("Wheel", stage, {0.5f, 0.5f}, {0, 40}, {kDiscSize, kDiscSize});
        auto& rotation = wheel.gameObject().AddComponent<FortuneWheelRotation>();
        view._rotationView = &rotation;
        auto& disc = ui_nodes::Node("Disc", wheel, {0.5f, 0.5f}, {0, 0}, {kDiscSize, kDiscSize});
        ui_nodes::Plate(disc, kLight).SetSprite(engine::Sprites::Get("fortune_wheel_disc"));
        // The component sits on the wheel but turns only the disc, so the pointer, a child of the
        // wheel, stays still while the prizes pass it.
        rotation._rootT = &disc;
        // PlanSpin derives the segment width from this, so it must match the number of prizes laid
        // out.
        rotation._segmentCount = kSegments;
        // Segment i is laid clockwise at i × 30° from the top, so it comes under the pointer when the disc
        // has turned by i × 30°, and the pointer passes to segment i + 1 as the angle grows.
        for (int i = 0; i < kSegments; ++i) {
          // The angle is in radians from the top, hence sine for x and cosine for y. Segment 3 is
          // at a quarter turn: x is 300, y is 0, and the prize is tilted by -90 degrees, so it
          // stands upright once the disc has turned 90.
          const double angle = i * (2 * std::numbers::pi / kSegments);
          const float x = static_cast<float>(std::sin(angle) * kPrizeRadius);
          const float y = static_cast<float>(std::cos(angle) * kPrizeRadius);
          auto& prize = ui_nodes::Node("Prize_" + std::to_string(i), disc, {0.5f, 0.5f}, {x, y}, {170, 150});
          prize.SetLocalEulerAngles({0, 0, -30.0f * static_cast<float>(i)});
          auto& amount = prize.gameObject().AddComponent<ItemAmountView>();
          amount._iconImage = &ui_nodes::Plate(ui_nodes::Node("Icon", prize, {0.5f, 1}, {0, -45}, {90, 90}), kLight);
          amount._amountRange = &ui_nodes::Label("Amount", prize, {0, 0}, {1, 0}, {0, 25}, {0, 50}, 40, kInk);
          // Filled in segment order, so an index into this list is the segment index.
          view._rewardsView.push_back(&amount);
        }
        // Created after the disc under the same parent, with its anchor at the middle of the
        // wheel's top edge, where segment 0 rests at angle 0.
        ui_nodes::Plate(ui_nodes::Node("Pointer", wheel, {0.5f, 1}, {0, 10}, {90, 100}), kLight)
            .SetSprite(engine::Sprites::Get("fortune_wheel_pointer"));

        auto& hint = ui_nodes::Node("SwipeHint", stage, {0.5f, 0}, {0, 430}, {800, 150});
        ui_nodes::Plate(ui_nodes::Node("Arrow", hint, {0.5f, 1}, {0, -35}, {160, 64}), kLight)
            .SetSprite(engine::Sprites::Get("fortune_wheel_hint"));
        auto& hintText = ui_nodes::Node("Text", hint, {0, 0}, {1, 0}, {0, 40}, {0, 70});
        ui_nodes::AddText(hintText, 44, kLight);
        ui_nodes::Term(hintText, "FortuneWheel/swipe_hint");
        // The view gets the hint's root object, so switching it off hides the arrow and the text
        // together.
        view._tooltip = &hint.gameObject();

        auto& close = ui_nodes::Node("CloseButton", stage, {1, 1}, {-110, -190}, {130, 130});
        auto& toolkit = ui_nodes::PlainButton(close, kClose);
        auto& observed = close.gameObject().AddComponent<ObservedButton>();
        // The view is given the ObservedButton and not the plain one, so this link is what ties it
        // to the real button.
        observed.Button = &toolkit;
        ui_nodes::Label("X", close, {0, 0}, {1, 1}, {}, {}, 64, kLight).SetText("X");
        view.CloseButton = &observed;
        // Starts hidden, separately from the root, so waking the view does not by itself show the
        // close button.
        close.gameObject().SetActive(false);
      },
      true);
}

// Each template is registered under the same name it is built with. This has to run before either
// one is requested by name.
void Register() {
  engine::Templates::Register(ViewTemplate, MakeView());
  engine::Templates::Register(CanvasTemplate, MakeCanvas());
}

}  // namespace FortuneWheelViews
