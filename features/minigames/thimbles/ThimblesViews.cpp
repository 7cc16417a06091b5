/*
 * Builds in code what the thimbles games are shown with: the table scene with its animator
 * controller, the bid screen, the overlay and the menu that chooses between the two games.
 * Register files the resulting templates under their names. The controller reaches the table's
 * objects by path, so the names given in MakeScene have to match the paths of the curves.
 * Triggers, parameters and states are shared with the views by name as well. Objects count cups
 * from 0, while triggers, states and ball_in_cap count them from 1: select_cap_1 belongs to Cup_0.
 */
#include "features/minigames/thimbles/ThimblesViews.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/thimbles/BidCounterView.h"
#include "features/minigames/thimbles/BidTypeSlider.h"
#include "features/minigames/thimbles/IFormatController.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleChooseGameView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace ThimblesViews {

using namespace Thimbles_MiniGame;
using Enums::EBidSize;
using Enums::EThimbleGameType;

namespace {

// Over the HUD (10) and the mini-games menu (12), under the result popup.
constexpr int kThimblesSortingOrder = 13;
// Local height of a raised cup. It equals the height of the cup's collider (1.2), so the raised
// box just clears the place where it stood.
constexpr float kLift = 1.2f;
const engine::Color kThimblesLight{1, 1, 1, 1};
const engine::Color kThimblesInk{0.1f, 0.06f, 0.04f, 1};
const engine::Color kThimblesCard{0.95f, 0.88f, 0.7f, 1};
const engine::Color kThimblesButton{0.3f, 0.62f, 0.3f, 1};
const engine::Color kThimblesExit{0.85f, 0.3f, 0.3f, 1};

// Both the scene's objects and the animator's curves take the cup's name from here, with `cup`
// from 0 to 2. A name written out by hand in one of the two places could make the curves miss
// their cup.
std::string CupPath(int cup) { return fmt::format("Cup_{0}", cup); }

engine::ClipCurve ThimblesCurve(std::string path, engine::ClipProperty property, engine::AnimationCurve curve) {
  engine::ClipCurve c;
  c.path = std::move(path);
  c.property = property;
  c.curve = std::move(curve);
  return c;
}

// One value for the entire clip. On an Active property 0 hides the object and 1 shows it.
engine::AnimationCurve Hold(float length, float value) { return engine::AnimationCurve::Constant(0, length, value); }

// The clip and the state get the same name. WaitForAnimation finds the state by it and, for a
// state that does not loop, returns when the normalized time reaches 1, that is after `length`
// seconds at normal speed. A state without curves only passes time.
engine::AnimatorState ThimblesState(std::string name, float length, std::vector<engine::ClipCurve> curves = {},
                                    bool loop = false) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->curves = std::move(curves);
  engine::AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  return state;
}

// Every cup down, every ball and prize hidden: where each game starts from.
std::vector<engine::ClipCurve> TableReset(float length, bool betShown) {
  // Yields eleven curves: three for each cup and one each for Reward and Bet. A caller that adds a
  // curve for a property already held here has to take the held one out first, as show_3 does.
  std::vector<engine::ClipCurve> curves;
  for (int cup = 0; cup < 3; ++cup) {
    curves.push_back(ThimblesCurve(CupPath(cup), engine::ClipProperty::LocalPositionY, Hold(length, 0)));
    curves.push_back(ThimblesCurve(CupPath(cup) + "/Ball", engine::ClipProperty::Active, Hold(length, 0)));
    curves.push_back(ThimblesCurve(fmt::format("Rewards/Reward_{0}", cup), engine::ClipProperty::Active, Hold(length, 0)));
  }
  curves.push_back(ThimblesCurve("Reward", engine::ClipProperty::Active, Hold(length, 0)));
  // Bet is written in both cases, so the free game's intro also hides a stake left on the table by
  // an earlier bid game.
  curves.push_back(ThimblesCurve("Bet", engine::ClipProperty::Active, Hold(length, betShown ? 1.0f : 0.0f)));
  return curves;
}

// The cup rises and shows what it covered.
std::vector<engine::ClipCurve> Reveal(int cup, float length, const std::string& shown) {
  // The lift takes the first 60 percent of the clip: with a length of 0.8 the cup goes from 0 to
  // 1.2 in 0.48 s, and 0.32 s remain to look at the result. The object at path `shown` is active
  // from the first frame, so it is there before the cup is up.
  std::vector<engine::ClipCurve> curves;
  curves.push_back(ThimblesCurve(CupPath(cup), engine::ClipProperty::LocalPositionY,
                                 engine::AnimationCurve::EaseInOut(0, 0, length * 0.6f, kLift)));
  if (!shown.empty()) curves.push_back(ThimblesCurve(shown, engine::ClipProperty::Active, Hold(length, 1)));
  return curves;
}

engine::AnimatorStateTransition OnTrigger(std::string from, std::string to, std::string trigger,
                                          std::vector<engine::AnimatorCondition> more = {}) {
  engine::AnimatorStateTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  // The trigger says when to move and `more` says where to: several transitions leave one state on
  // the same trigger and differ only in these added conditions.
  t.conditions.push_back({engine::AnimatorConditionMode::If, std::move(trigger), 0});
  for (auto& condition : more) t.conditions.push_back(std::move(condition));
  return t;
}

engine::AnimatorControllerParameter Parameter(std::string name, engine::AnimatorControllerParameterType type) {
  engine::AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = type;
  return p;
}

}  // namespace

// One controller serves both games on the one table. Each game runs from an intro state to a
// looping ready state and from there, on a cup's trigger, to a result state. There are eighteen
// result states, six for each cup: win, win to the side, ball shown after a wrong pick, and one
// for each of the three free prizes.
engine::AnimatorControllerPtr MakeAnimatorController() {
  using Type = engine::AnimatorControllerParameterType;
  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "ThimblesTable";
  // Of these, the six triggers are also listed in ThimblesSceneView::ResetTriggers. A trigger
  // added here but not there would stay set after an abandoned game and could move the next one on
  // too early.
  controller->parameters = {Parameter("place_a_bet", Type::Trigger),   Parameter("ball_in_cap", Type::Int),
                            Parameter("ready_to_select", Type::Trigger), Parameter("SideRewardFall", Type::Bool),
                            Parameter("chosen_reward", Type::Int),      Parameter("ShowIntro", Type::Trigger)};
  for (int cup = 1; cup <= 3; ++cup) controller->parameters.push_back(Parameter(fmt::format("select_cap_{0}", cup), Type::Trigger));

  engine::AnimatorControllerLayer layer;
  layer.defaultState = "Idle";
  layer.states.push_back(ThimblesState("Idle", 1, {}, true));
  layer.states.push_back(ThimblesState("play_intro", 0.5f, TableReset(0.5f, false)));
  {
    // The stake slides onto the table.
    std::vector<engine::ClipCurve> bet = TableReset(0.6f, true);
    // The slide ends at y -2, the place MakeScene gives Bet, and starts 1.5 below it. TableReset
    // holds only Bet's visibility, so the two curves do not compete.
    bet.push_back(ThimblesCurve("Bet", engine::ClipProperty::LocalPositionY, engine::AnimationCurve::EaseInOut(0, -3.5f, 0.6f, -2)));
    layer.states.push_back(ThimblesState("Start First Game", 0.6f, std::move(bet)));
  }
  // Loops without curves: it writes nothing to the table and lasts until a select_cap trigger
  // arrives.
  layer.states.push_back(ThimblesState("BetReady", 1, {}, true));
  {
    // The three prizes show on the table, then the cups come down over them.
    std::vector<engine::ClipCurve> intro = TableReset(0.9f, false);
    // Takes out the six curves the intro replaces, the prizes' visibility and the cups' heights;
    // otherwise two curves would drive one property. The five that remain keep the balls, Reward
    // and Bet hidden.
    intro.erase(std::remove_if(intro.begin(), intro.end(),
                               [](const engine::ClipCurve& c) {
                                 return c.path.rfind("Rewards/", 0) == 0 || c.property == engine::ClipProperty::LocalPositionY;
                               }),
                intro.end());
    for (int i = 0; i < 3; ++i) {
      // The keys at 0.6 and 0.61 make a near step from shown to hidden. The cups start down at
      // 0.45 and land at 0.9, so the prizes vanish a third of the way through the fall, not after
      // it.
      intro.push_back(ThimblesCurve(fmt::format("Rewards/Reward_{0}", i), engine::ClipProperty::Active,
                                    engine::AnimationCurve({{0, 1, 0, 0}, {0.6f, 1, 0, 0}, {0.61f, 0, 0, 0}})));
      intro.push_back(ThimblesCurve(CupPath(i), engine::ClipProperty::LocalPositionY,
                                    engine::AnimationCurve({{0, kLift, 0, 0}, {0.45f, kLift, 0, 0}, {0.9f, 0, 0, 0}})));
    }
    layer.states.push_back(ThimblesState("show_3", 0.9f, std::move(intro)));
  }
  layer.states.push_back(ThimblesState("FreeReady", 1, {}, true));
  for (int n = 1; n <= 3; ++n) {
    // `n` is the cup's number in triggers and states, `n - 1` its index in object names.
    const std::string ball = CupPath(n - 1) + "/Ball";
    std::vector<engine::ClipCurve> win = Reveal(n - 1, 0.8f, ball);
    win.push_back(ThimblesCurve("Reward", engine::ClipProperty::Active, Hold(0.8f, 1)));
    // The x that MakeScene gives the cup at the start: one spacing to the left for n = 1, the
    // middle for 2, one spacing to the right for 3.
    win.push_back(ThimblesCurve("Reward", engine::ClipProperty::LocalPositionX, Hold(0.8f, (n - 2) * kCupSpacing)));
    layer.states.push_back(ThimblesState(fmt::format("select_{0}_win", n), 0.8f, win));
    // The same reveal as the plain win, except that the prize slides 0.8 to the right while the
    // cup rises. SideRewardFall chooses between the two.
    std::vector<engine::ClipCurve> side = Reveal(n - 1, 0.8f, ball);
    side.push_back(ThimblesCurve("Reward", engine::ClipProperty::Active, Hold(0.8f, 1)));
    side.push_back(ThimblesCurve("Reward", engine::ClipProperty::LocalPositionX,
                                 engine::AnimationCurve::EaseInOut(0, (n - 2) * kCupSpacing, 0.8f, (n - 2) * kCupSpacing + 0.8f)));
    layer.states.push_back(ThimblesState(fmt::format("select_{0}_win_side", n), 0.8f, side));
    // Here `n` is the cup that holds the ball, not the one picked. No prize is shown, and the
    // picked cup has no curve, so it stays down.
    layer.states.push_back(ThimblesState(fmt::format("show_{0}_lose", n), 0.8f, Reveal(n - 1, 0.8f, ball)));
    // `r` counts prizes from 0, as chosen_reward does: select_cap_2 with chosen_reward 0 leads to
    // win_2_0, which lifts Cup_1 and shows Reward_0.
    for (int r = 0; r < 3; ++r)
      layer.states.push_back(
          ThimblesState(fmt::format("win_{0}_{1}", n, r), 0.8f, Reveal(n - 1, 0.8f, fmt::format("Rewards/Reward_{0}", r))));
  }

  // place_a_bet opens the bid game and ShowIntro the free one. ready_to_select then moves either
  // on to its own ready state, which is why the same select_cap triggers can lead to different
  // results in the two games.
  layer.transitions.push_back(OnTrigger("", "Start First Game", "place_a_bet"));
  layer.transitions.push_back(OnTrigger("", "show_3", "ShowIntro"));
  layer.transitions.push_back(OnTrigger("Start First Game", "BetReady", "ready_to_select"));
  layer.transitions.push_back(OnTrigger("show_3", "FreeReady", "ready_to_select"));
  for (int n = 1; n <= 3; ++n) {
    const std::string cap = fmt::format("select_cap_{0}", n);
    const auto ballIn = [](int cup) { return engine::AnimatorCondition{Mode::Equals, "ball_in_cap", static_cast<float>(cup)}; };
    // For one cap the conditions exclude each other. With select_cap_1, ball_in_cap 1 gives
    // select_1_win_side or select_1_win, 2 gives show_2_lose and 3 gives show_3_lose. ball_in_cap
    // and SideRewardFall therefore have to be set before the trigger; with a ball_in_cap outside 1
    // to 3 no transition fits and the table stays in BetReady.
    layer.transitions.push_back(OnTrigger("BetReady", fmt::format("select_{0}_win_side", n), cap,
                                          {ballIn(n), {Mode::If, "SideRewardFall", 0}}));
    layer.transitions.push_back(OnTrigger("BetReady", fmt::format("select_{0}_win", n), cap,
                                          {ballIn(n), {Mode::IfNot, "SideRewardFall", 0}}));
    for (int w = 1; w <= 3; ++w)
      if (w != n) layer.transitions.push_back(OnTrigger("BetReady", fmt::format("show_{0}_lose", w), cap, {ballIn(w)}));
    // chosen_reward has to be 0, 1 or 2 by the time the cap is triggered; another value matches
    // none of these and the table stays in FreeReady.
    for (int r = 0; r < 3; ++r)
      layer.transitions.push_back(OnTrigger("FreeReady", fmt::format("win_{0}_{1}", n, r), cap,
                                            {{Mode::Equals, "chosen_reward", static_cast<float>(r)}}));
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

engine::Template MakeScene() {
  return engine::Template(SceneTemplate, [](engine::GameObject& root) {
    // The camera and the light are children of the root, so they go wherever the table is placed.
    root.transform().SetPosition({kTableX, 0, 0});
    // Built asleep: the view's show wakes it.
    root.SetActive(false);
    // Both views sit on this one object and share its parts. HideBase switches the whole object
    // off, so one view must be hidden before the other is shown; hiding it afterwards would take
    // the new scene away too.
    auto& bid = root.AddComponent<ThimbleGameView3D>();
    auto& free = root.AddComponent<ThimbleNoBidView3D>();

    auto& cameraObject = engine::GameObject::Create("Camera", &root.transform());
    cameraObject.transform().SetLocalPosition({0, 0.3f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // The wide view a fresh scene has. AnimateCameraSize brings it to the view's
    // _targetCameraSize, 3.1 unless changed.
    camera.orthographicSize = 5;
    camera.depth = 5;
    camera.backgroundColor = {0.12f, 0.3f, 0.16f, 1};
    auto& listener = cameraObject.AddComponent<engine::AudioListener>();
    // The game's own listener stays the one sounds are heard from.
    listener.SetEnabled(false);
    cameraObject.SetActive(false);
    auto& lightObject = engine::GameObject::Create("Light", &root.transform());
    auto& light = lightObject.AddComponent<engine::Light>();
    lightObject.SetActive(false);

    auto& table = engine::GameObject::Create("Table", &root.transform());
    // Curve paths start at the object that carries the animator, so "Cup_0/Ball" means
    // Table/Cup_0/Ball. Putting another object between Table and a cup would break these paths.
    auto& animator = table.AddComponent<engine::Animator>();
    animator.SetController(MakeAnimatorController());
    std::vector<engine::Ref<ThimbleView>> cups;
    for (int i = 0; i < 3; ++i) {
      auto& cup = engine::GameObject::Create(CupPath(i), &table.transform());
      // Indices 0, 1 and 2 stand at minus one, zero and plus one spacing. The Reward curves and
      // the prizes below use the same places.
      cup.transform().SetLocalPosition({(static_cast<float>(i) - 1) * kCupSpacing, 0, 0});
      cup.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprites::Get("thimbles_cup"));
      auto& collider = cup.AddComponent<engine::BoxCollider>();
      collider.size = {1.0f, 1.2f, 1.0f};
      auto& view = cup.AddComponent<ThimbleView>();
      view._collider = &collider;
      // The table's own camera, since touches are tested with a ray from it. CupsOffered falls
      // back to the main camera when this is unset, and that one need not be looking at the table.
      view._mainCamera = &camera;
      view._thimbleNumber = i;
      auto& ball = engine::GameObject::Create("Ball", &cup.transform());
      // The ball is a child of its cup and so travels with it in a swap. Seen from the camera at z
      // -10, the ball (0.05) and the free prizes (0.1) lie behind the cups, and Reward (-0.1) lies
      // in front.
      ball.transform().SetLocalPosition({0, -0.85f, 0.05f});
      ball.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprites::Get("thimbles_ball"));
      ball.SetActive(false);
      cups.push_back(&view);
    }
    auto& bet = engine::GameObject::Create("Bet", &table.transform());
    bet.transform().SetLocalPosition({0, -2, 0});
    auto& betSprite = bet.AddComponent<engine::SpriteRenderer>();
    auto& reward = engine::GameObject::Create("Reward", &table.transform());
    reward.transform().SetLocalPosition({0, -1.3f, -0.1f});
    auto& rewardSprite = reward.AddComponent<engine::SpriteRenderer>();
    reward.SetActive(false);
    auto& rewards = engine::GameObject::Create("Rewards", &table.transform());
    std::vector<engine::Ref<engine::SpriteRenderer>> prizes;
    for (int i = 0; i < 3; ++i) {
      auto& prize = engine::GameObject::Create(fmt::format("Reward_{0}", i), &rewards.transform());
      prize.transform().SetLocalPosition({(static_cast<float>(i) - 1) * kCupSpacing, -0.3f, 0.1f});
      prizes.push_back(&prize.AddComponent<engine::SpriteRenderer>());
      prize.SetActive(false);
    }
    // ShowBase wakes the root, the light and the camera but not this object, so a view has to
    // switch the table on itself before the animator can play. HideBase does switch it off.
    table.SetActive(false);

    // The casts give both pointers one type, which the braced list needs. The cups, animator and
    // camera set here are what IsComplete asks for; without them ShowBase leaves the scene hidden.
    for (ThimblesSceneView* view : {static_cast<ThimblesSceneView*>(&bid), static_cast<ThimblesSceneView*>(&free)}) {
      view->_animator = &animator;
      view->_light = &light;
      view->_camera = &camera;
      view->_audiolistener = &listener;
      view->_thimbleViews = cups;
    }
    bid._bet = &betSprite;
    bid._reward = &rewardSprite;
    // Slow at the start, at the floor of a tenth of a second for the last fifth of the shuffle; as the
    // zoom's ease it ends on the target size.
    bid._speedCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // In index order, so that entry r is Reward_r, the object the win states show for
    // chosen_reward r.
    free._rewards = prizes;
  });
}

namespace {

// Sets visibility and touch separately. A group at alpha 0 that still blocked raycasts would
// swallow touches meant for what lies beneath it, so hidden parts are normally made with `on`
// false.
engine::ui::CanvasGroup& Group(engine::RectTransform& rt, float alpha, bool on) {
  auto& group = rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  group.alpha = alpha;
  group.interactable = on;
  group.blocksRaycasts = on;
  return group;
}

// The node gets a term instead of fixed wording; the size and colour are set here.
engine::ui::Text& TermLabel(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                            const char* term, float size = 52) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, {900, 90});
  auto& text = ui_nodes::AddText(rt, size, kThimblesLight);
  ui_nodes::Term(rt, term);
  return text;
}

}  // namespace

// The carousel and the size step each have their own canvas group under Content, so one can be
// faded out while the other comes in. Content itself starts switched off.
engine::Template MakeChoiceView() {
  return engine::Template(
      ChoiceTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kThimblesSortingOrder);
        auto& view = root.AddComponent<ThimbleBidGameChoiseView>();
        auto& rootRt = *root.rectTransform();
        auto& content = ui_nodes::Stretch("Content", rootRt);
        view.contentRootT = &content;

        // Four counter rows down the top left, free until a currency claims one.
        for (int i = 0; i < 4; ++i) {
          // Rows are 110 apart and 100 high: their y runs -260, -370, -480, -590.
          auto& row = ui_nodes::Node(fmt::format("Counter_{0}", i), content, {0, 1}, {230, -260.0f - 110.0f * i}, {380, 100});
          auto& counter = row.gameObject().AddComponent<BidCounterView>();
          ui_nodes::Plate(row, {0, 0, 0, 0.45f});
          counter._bidImage = &ui_nodes::Plate(ui_nodes::Node("Icon", row, {0, 0.5f}, {55, 0}, {80, 80}), kThimblesLight);
          counter._count = &ui_nodes::Label("Count", row, {0, 0}, {1, 1}, {50, 0}, {-110, 0}, 48, kThimblesLight);
          counter._intialColor = kThimblesLight;
          row.gameObject().SetActive(false);
          view._bidCounterinfos.push_back({Enums::EBidType::None, &counter});
        }

        // The carousel: four cards, one in front, and the arrows.
        auto& carousel = ui_nodes::Node("BidTypeRoot", content, {0.5f, 0.5f}, {0, -250}, {1000, 700});
        auto& slider = carousel.gameObject().AddComponent<BidTypeSlider>();
        slider._canvasGroup = &Group(carousel, 0, false);
        TermLabel("Title", carousel, {0, 310}, "Minigames/thimbles.choose_bid");
        for (int i = 0; i < 4; ++i) {
          // All four cards start on the same spot, transparent and switched off; their spread is
          // not set here. Their own groups accept touches from the start, while the carousel's
          // group around them does not.
          auto& cardRt = ui_nodes::Node(fmt::format("Card_{0}", i), carousel, {0.5f, 0.5f}, {0, -20}, {420, 460});
          auto& card = cardRt.gameObject().AddComponent<BidView>();
          card.Button = &ui_nodes::PlainButton(cardRt, kThimblesCard);
          card.RewardImage = &ui_nodes::Plate(ui_nodes::Node("Image", cardRt, {0.5f, 0.5f}, {0, 0}, {320, 320}), kThimblesLight);
          card.CanvasGroup = &Group(cardRt, 0, true);
          cardRt.gameObject().SetActive(false);
          slider.views.push_back(&card);
        }
        auto& left = ui_nodes::Node("LeftArrow", carousel, {0.5f, 0.5f}, {-400, -20}, {120, 160});
        slider.leftButton = &ui_nodes::PlainButton(left, kThimblesButton);
        ui_nodes::Label("Text", left, {0, 0}, {1, 1}, {}, {}, 72, kThimblesLight).SetText("<");
        auto& right = ui_nodes::Node("RightArrow", carousel, {0.5f, 0.5f}, {400, -20}, {120, 160});
        slider.rightButton = &ui_nodes::PlainButton(right, kThimblesButton);
        ui_nodes::Label("Text", right, {0, 0}, {1, 1}, {}, {}, 72, kThimblesLight).SetText(">");
        // Off and at alpha 0 at once: showing the carousel takes both waking the object and
        // raising its group's alpha and touch flags. The size step below starts the same way.
        carousel.gameObject().SetActive(false);
        view._bidTypeRoot = &slider;

        // The size step: one button per size, each with the stake and the currency's icon.
        auto& sizes = ui_nodes::Node("BidSizeRoot", content, {0.5f, 0}, {0, 520}, {1000, 420});
        view._bidSizeRoot = &Group(sizes, 0, false);
        TermLabel("Title", sizes, {0, 160}, "Minigames/thimbles.choose_size");
        // The position in this array decides the place on screen: small on the left, large on the
        // right.
        const EBidSize order[] = {EBidSize::small, EBidSize::medium, EBidSize::large};
        for (int i = 0; i < 3; ++i) {
          // Centres at x -320, 0 and 320 with buttons 280 wide leave gaps of 40.
          auto& buttonRt = ui_nodes::Node(fmt::format("Size_{0}", i), sizes, {0.5f, 0.5f}, {(i - 1) * 320.0f, -40}, {280, 220});
          ButtonBidSizeInfo info;
          info.BidSize = order[i];
          info.Button = &ui_nodes::PlainButton(buttonRt, kThimblesButton);
          info.BidImage = &ui_nodes::Plate(ui_nodes::Node("Icon", buttonRt, {0.5f, 1}, {0, -60}, {90, 90}), kThimblesLight);
          info.Text = &ui_nodes::Label("Amount", buttonRt, {0, 0}, {1, 0}, {0, 55}, {0, 80}, 56, kThimblesLight);
          view._bidSizeButtons.push_back(info);
        }
        sizes.gameObject().SetActive(false);

        auto& chances = ui_nodes::Node("ChancesButton", content, {1, 1}, {-110, -260}, {120, 120});
        auto& observed = chances.gameObject().AddComponent<ObservedButton>();
        observed.Button = &ui_nodes::PlainButton(chances, kThimblesButton);
        ui_nodes::Label("Text", chances, {0, 0}, {1, 1}, {}, {}, 64, kThimblesLight).SetText("?");
        chances.gameObject().SetActive(false);
        view._chancesButton = &observed;

        content.gameObject().SetActive(false);
      },
      true);
}

// Unlike the two menus, this overlay has no content node that is switched off. Its two groups at
// alpha 0 keep it unseen and out of the way of touches, and let the prompt and the exit button
// appear independently.
engine::Template MakeMainUiView() {
  return engine::Template(
      MainUiTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kThimblesSortingOrder);
        auto& view = root.AddComponent<ThimblesMainUiView>();
        auto& rootRt = *root.rectTransform();
        auto& text = ui_nodes::Node("ChooseText", rootRt, {0.5f, 0}, {0, 360}, {1000, 120});
        ui_nodes::AddText(text, 64, kThimblesLight);
        ui_nodes::Term(text, "Minigames/thimbles.choose_cup");
        view._textCanvasGroup = &Group(text, 0, false);
        auto& exit = ui_nodes::Node("ExitButton", rootRt, {0, 1}, {110, -190}, {130, 130});
        view._exitButton = &ui_nodes::PlainButton(exit, kThimblesExit);
        ui_nodes::Label("X", exit, {0, 0}, {1, 1}, {}, {}, 64, kThimblesLight).SetText("X");
        view._exitButtonCanvasGroup = &Group(exit, 0, false);
      },
      true);
}

engine::Template MakeChooseGameView() {
  return engine::Template(
      ChooseGameTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kThimblesSortingOrder);
        auto& view = root.AddComponent<ThimbleChooseGameView>();
        auto& content = ui_nodes::Stretch("Content", *root.rectTransform());
        view.contentRootT = &content;
        // Each entry ties a game type to the term of its label, and the loop stores the type
        // beside the button it makes, so a press can be told apart by type. The loop's bound of 2
        // has to follow the length of this list.
        const std::pair<EThimbleGameType, const char*> kinds[] = {{EThimbleGameType::Bid, "Minigames/menu.thimbles_bid"},
                                                                  {EThimbleGameType::Free, "Minigames/menu.thimbles_no_bid"}};
        for (int i = 0; i < 2; ++i) {
          // Centres at y 150 and -150 with buttons 220 high leave a gap of 80.
          auto& buttonRt = ui_nodes::Node(fmt::format("Game_{0}", i), content, {0.5f, 0.5f}, {0, 150 - 300.0f * i}, {700, 220});
          view._gameButtons.push_back({kinds[i].first, &ui_nodes::PlainButton(buttonRt, kThimblesButton)});
          auto& label = ui_nodes::Node("Text", buttonRt, {0, 0}, {1, 1}, {}, {});
          ui_nodes::AddText(label, 56, kThimblesInk);
          ui_nodes::Term(label, kinds[i].second);
        }
        content.gameObject().SetActive(false);
      },
      true);
}

// Each name is used twice, inside the template and as its key here, and the two have to agree. The
// bid and free scenes share the first entry, since MakeScene puts both views on one root.
void Register() {
  engine::Templates::Register(SceneTemplate, MakeScene());
  engine::Templates::Register(ChoiceTemplate, MakeChoiceView());
  engine::Templates::Register(MainUiTemplate, MakeMainUiView());
  engine::Templates::Register(ChooseGameTemplate, MakeChooseGameView());
}

}  // namespace ThimblesViews
