/*
 * Builds the lottery's objects in code and registers them as templates: the screen overlay, the
 * location with its camera, the ticket wheel, the scratch ticket and the dust. Small helpers make
 * flat sprites, card bodies and animation clips, and each template's builder assembles them and
 * wires the results into the views' public fields. The scene lies in the XZ plane under a camera
 * looking straight down, so y only stacks layers and sorting orders settle what covers what.
 * Sockets and clips use the same position constants, which keeps the camera moves and the placed
 * objects in step.
 */
#include "features/minigames/lottery/LotteryViews.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/EItemType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/lottery/ErasableLayerView.h"
#include "features/minigames/lottery/LotteryLocationView.h"
#include "features/minigames/lottery/LotteryTooltipViews.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/RotationInputView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "features/minigames/lottery/TicketsVisualStorage.h"
#include "features/minigames/lottery/WheelRotationView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/particles/ParticleView.h"

namespace LotteryViews {

namespace {

// Over the HUD (10) and the mini-games menu (12), under the result popup.
constexpr int kOverlaySortingOrder = 13;
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kPanel{0.1f, 0.06f, 0.04f, 0.75f};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kChances{0.25f, 0.55f, 0.85f, 1};

// Sockets, relative to the location's root: the scratching spot at the root, the wheel further on.
const engine::Vector3 kEraseSocket{0, 0, 0};
const engine::Vector3 kWheelSocket{0, 0, 12};
// The camera's spot over the wheel lies 1.2 past the wheel's centre, toward the front ticket,
// which stands at 12 + 2 = 14 when the wheel sits in its socket.
const engine::Vector3 kWheelCameraSocket{0, 0, 13.2f};
// Used both for the sign and for the end of the losing camera move, so the camera stops centred on
// the sign.
const engine::Vector3 kLoseSection{-3.4f, 0, 0};
constexpr float kCameraHeight = 10;
constexpr float kWheelRadius = 2.0f;
constexpr float kTicketWidth = 0.9f;
constexpr float kTicketLength = 1.35f;

// Wheel tickets and scratch tickets share one storage for as long as some of them hold it. The
// static pointer is weak, so it does not keep the storage alive: after the last holder is gone,
// the next call gets it from Shipped again.
std::shared_ptr<TicketsVisualStorage> SharedStorage() {
  static std::weak_ptr<TicketsVisualStorage> shared;
  std::shared_ptr<TicketsVisualStorage> storage = shared.lock();
  // The local strong pointer is assigned first and the weak one from it; stored in the weak
  // pointer alone, a new storage with no other owner would be gone at once.
  if (!storage) shared = storage = TicketsVisualStorage::Shipped();
  return storage;
}

engine::GameObject& Child(const std::string& name, engine::Transform& parent, engine::Vector3 position = {}) {
  auto& object = engine::GameObject::Create(name, &parent);
  object.transform().SetLocalPosition(position);
  return object;
}

// A sprite lying flat, seen by a camera that looks straight down.
engine::SpriteRenderer& FlatSprite(const std::string& name, engine::Transform& parent, const char* sprite,
                                   engine::Vector3 position, int sortingOrder) {
  auto& object = Child(name, parent, position);
  // The quarter turn about x lays the sprite's own XY plane into the XZ plane. A caller's local
  // scale is therefore width, length, 1: the table's {4, 10, 1} stretches it 4 times along x and
  // 10 times along z.
  object.transform().SetLocalEulerAngles({90, 0, 0});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  // Ticket covers and reward images pass null and start without a picture.
  if (sprite) renderer.SetSprite(engine::Sprites::Get(sprite));
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

engine::WorldText& FlatText(const std::string& name, engine::Transform& parent, engine::Vector3 position,
                            float size, int sortingOrder) {
  auto& object = Child(name, parent, position);
  auto& text = object.AddComponent<engine::WorldText>();
  text.characterSize = size;
  text.sortingOrder = sortingOrder;
  return text;
}

// The two-faced card body: slot 0 the front design, slot 1 the back.
engine::MeshRenderer& CardBody(engine::Transform& parent, engine::Vector3 size) {
  // The size goes on a child and not on the ticket itself; otherwise the cover, the shade and the
  // collider beside it would be stretched too.
  auto& body = Child("Body", parent);
  body.transform().SetLocalScale(size);
  auto& renderer = body.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials({engine::Material::Create("Unlit/Texture", "TicketFront"),
                               engine::Material::Create("Unlit/Texture", "TicketBack")});
  return renderer;
}

// A clip without curves, for the Idle states: it animates no property.
engine::AnimationClipPtr EmptyClip(const char* name) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  return clip;
}

// Moves the child at the given path in a straight line at constant speed, with one linear curve
// per axis. The path is matched by name below the animator's object, so renaming that child cuts
// the clip off from it. Example: the selecting move takes z from 13.2 to 0 in 1.2 seconds and is
// at 6.6 after 0.6 seconds.
engine::AnimationClipPtr MoveClip(const char* name, const char* path, engine::Vector3 from, engine::Vector3 to,
                                  float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->curves.push_back({path, engine::ClipProperty::LocalPositionX, engine::AnimationCurve::Linear(0, from.x, seconds, to.x), {}, {}});
  clip->curves.push_back({path, engine::ClipProperty::LocalPositionY, engine::AnimationCurve::Linear(0, from.y, seconds, to.y), {}, {}});
  clip->curves.push_back({path, engine::ClipProperty::LocalPositionZ, engine::AnimationCurve::Linear(0, from.z, seconds, to.z), {}, {}});
  return clip;
}

// Idle is the default state, so neither camera move plays until its state is asked for by the name
// constants of LotteryLocationView. The losing move starts at the scratching spot, where the
// selecting move ends, so playing them in that order makes no jump.
engine::AnimatorControllerPtr CameraController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "LotteryCamera";
  engine::AnimatorControllerLayer layer;
  layer.defaultState = "Idle";
  layer.states.push_back({"Idle", EmptyClip("Idle"), 1.0f, {}});
  layer.states.push_back({LotteryLocationView::SelectingState,
                          MoveClip("Camera_Selecting", "CameraRig", kWheelCameraSocket, kEraseSocket, 1.2f), 1.0f, {}});
  layer.states.push_back(
      {LotteryLocationView::LoseState, MoveClip("Camera_Lose", "CameraRig", kEraseSocket, kLoseSection, 0.8f), 1.0f, {}});
  controller->layers.push_back(std::move(layer));
  return controller;
}

// Holds an empty Idle state and the pull, in which the ticket shrinks to a fifth of its size in
// 0.6 seconds, passing scale 0.6 halfway.
engine::AnimatorControllerPtr TicketController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "LotteryTicket";
  engine::AnimatorControllerLayer layer;
  layer.defaultState = "Idle";
  layer.states.push_back({"Idle", EmptyClip("Idle"), 1.0f, {}});
  auto pull = std::make_shared<engine::AnimationClip>();
  pull->name = SelectableTicketView::SelectingState;
  pull->length = 0.6f;
  // The empty path below means the animator's own object, so the body, cover and shade shrink with
  // the ticket. The curves' end time repeats the clip's length and has to change with it.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY, engine::ClipProperty::LocalScaleZ})
    pull->curves.push_back({"", axis, engine::AnimationCurve::Linear(0, 1, 0.6f, 0.2f), {}, {}});
  layer.states.push_back({SelectableTicketView::SelectingState, pull, 1.0f, {}});
  controller->layers.push_back(std::move(layer));
  return controller;
}

// Used both for the stand-alone dust template and for the dust inside the scratch ticket, so a
// change here shows in both.
void BuildDust(engine::GameObject& root) {
  // Emits upward, toward the camera above.
  root.transform().SetLocalEulerAngles({-90, 0, 0});
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  particles.main.startLifetime = 0.7f;
  particles.main.startSpeed = 0.6f;
  particles.main.startSize = 0.06f;
  particles.main.startColor = {0.78f, 0.74f, 0.66f, 1};
  particles.main.maxParticles = 200;
  particles.main.spreadAngle = 60;
  // At 40 particles a second, each living 0.7 seconds, about 28 are alive at once, well under the
  // limit of 200.
  particles.emission.rateOverTime = 40;
  // Emission starts switched off, so the dust stays still until something enables it.
  particles.emission.enabled = false;
  auto& view = root.AddComponent<ParticleView>();
  view._particle = &particles;
}

}  // namespace

engine::Template MakeDust() {
  return engine::Template(DustTemplate, BuildDust);
}

engine::Template MakeUIView() {
  return engine::Template(
      UIViewTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kOverlaySortingOrder);
        // Built inactive; LotteryUIView::Show turns the overlay on.
        root.SetActive(false);
        // The pointer is used without a test, so the root must have its RectTransform by this
        // point.
        auto& rootRt = *root.rectTransform();
        auto& view = root.AddComponent<LotteryUIView>();
        // The group sits on the root, so a fade covers the buttons as well as the details panel.
        view._canvasGroup = &root.AddComponent<engine::ui::CanvasGroup>();

        auto& details = ui_nodes::Node("Details", rootRt, {0.5f, 0}, {0, 330}, {900, 170});
        ui_nodes::Plate(details, kPanel);
        auto& hint = ui_nodes::Label("Hint", details, {0, 0}, {1, 1}, {}, {}, 44, kLight);
        static_cast<void>(hint);
        ui_nodes::Term(*hint.gameObject().rectTransform(), "Lottery/hint_turn");
        // Only the panel with the hint counts as details, which is why hiding the details without
        // effects leaves both buttons visible.
        view._details = &details.gameObject();

        auto& close = ui_nodes::Node("CloseButton", rootRt, {1, 1}, {-110, -190}, {130, 130});
        auto& closeButton = ui_nodes::PlainButton(close, kClose);
        auto& observedClose = close.gameObject().AddComponent<ObservedButton>();
        // The view listens to the ObservedButton, not to the plain button, so this link must be
        // set for clicks to reach it.
        observedClose.Button = &closeButton;
        ui_nodes::Label("X", close, {0, 0}, {1, 1}, {}, {}, 64, kLight).SetText("X");
        view._closeButton = &observedClose;

        auto& chances = ui_nodes::Node("ChancesButton", rootRt, {0, 1}, {170, -190}, {260, 110});
        auto& chancesButton = ui_nodes::PlainButton(chances, kChances);
        auto& observedChances = chances.gameObject().AddComponent<ObservedButton>();
        observedChances.Button = &chancesButton;
        auto& label = ui_nodes::Label("Label", chances, {0, 0}, {1, 1}, {}, {}, 40, kLight);
        ui_nodes::Term(*label.gameObject().rectTransform(), "Lottery/chances");
        // LotteryUIView shows and hides this button but does not subscribe to its clicks; other
        // code gets at it through ChancesButton.
        view._chancesButton = &observedChances;
      },
      true);
}

engine::Template MakeLocation() {
  return engine::Template(LocationTemplate, [](engine::GameObject& root) {
    root.transform().SetPosition({LocationX, 0, LocationZ});
    root.SetActive(false);
    auto& view = root.AddComponent<LotteryLocationView>();
    auto& animator = root.AddComponent<engine::Animator>();
    // The animator sits on the root because the clips address "CameraRig" as its direct child.
    animator.SetController(CameraController());
    view._cameraAnimator = &animator;

    // The clips move only this rig. The camera hangs below it with its own height and downward
    // turn, so the moves, which all stay at y 0, change neither.
    auto& rig = Child("CameraRig", root.transform(), kEraseSocket);
    auto& cameraObject = Child("Camera", rig.transform(), {0, kCameraHeight, 0});
    cameraObject.transform().SetLocalEulerAngles({90, 0, 0});
    cameraObject.tag = engine::Camera::kMainCameraTag;
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 3.2f;
    camera.depth = 5;
    camera.backgroundColor = {0.16f, 0.2f, 0.16f, 1};
    view._camera = &camera;
    // Sockets are empty objects that only mark positions. They take the same constants as the
    // camera clips, so moving a spot means changing the constant and not one of its uses.
    view._eraseSocket = &Child("EraseSocket", root.transform(), kEraseSocket).transform();
    view._wheelSocket = &Child("WheelSocket", root.transform(), kWheelSocket).transform();
    view._erasingCameraSocket = &Child("ErasingCameraSocket", root.transform(), kEraseSocket).transform();
    view._wheelCameraSocket = &Child("WheelCameraSocket", root.transform(), kWheelCameraSocket).transform();

    // The table the tickets lie on, and the sign the camera turns to on a loss.
    FlatSprite("Table", root.transform(), "lottery_table", {0, -0.05f, 6}, -10).transform().SetLocalScale({4, 10, 1});
    // Order 0 puts the sign over the table, which has order -10.
    FlatSprite("LoseSection", root.transform(), "lottery_lose_section", kLoseSection, 0);
  });
}

engine::Template MakeWheel() {
  return engine::Template(WheelTemplate, [](engine::GameObject& root) {
    root.SetActive(false);
    auto& view = root.AddComponent<LotteryWheelView>();
    auto& input = root.AddComponent<RotationInputView>();
    // The wheel view and the rotation view below get the same input component, so both react to
    // one stream of drags.
    view._inputView = &input;
    // Scaled to the location: a full pull is 100 screen pixels upward, the front ticket stands out by 0.3.
    view._ticketDragResistance = 10;
    view._ticketDragDistance = 1.0f;
    view._centerTicketAutoForwardingDistance = 0.3f;

    // Only the tickets go under the carousel. The hints stay on the root and so do not turn with
    // the wheel.
    auto& carousel = Child("Carousel", root.transform());
    auto& rotation = carousel.AddComponent<WheelRotationView>();
    rotation._inputView = &input;
    // Degrees per pixel: a swipe across the screen turns the wheel about half round.
    rotation._dragSensitivity = 0.35f;
    view._wheelRotationView = &rotation;
    const auto storage = SharedStorage();
    for (int i = 0; i < WheelTickets; ++i) {
      // Spreads the tickets evenly over the full turn: were WheelTickets 8, ticket 2 would stand
      // at 90 degrees.
      const float angle = 360.0f * static_cast<float>(i) / WheelTickets;
      auto& ticketObject = Child("Ticket_" + std::to_string(i), carousel.transform());
      const engine::Quaternion facing = engine::Quaternion::Euler(0, angle, 0);
      ticketObject.transform().SetLocalRotation(facing);
      // Position and facing use the same rotation, so each card's length points outward from the
      // centre. Ticket 0 lands at z 2, the front of the wheel; a ticket at 90 degrees lands at x
      // 2.
      ticketObject.transform().SetLocalPosition(facing * engine::Vector3{0, 0, kWheelRadius});
      auto& ticket = ticketObject.AddComponent<SelectableTicketView>();
      ticket._visualStorage = storage;
      ticket._meshRenderer = &CardBody(ticketObject.transform(), {kTicketWidth, 0.02f, kTicketLength});
      ticket._cover = &FlatSprite("Cover", ticketObject.transform(), nullptr, {0, 0.02f, 0}, 1);
      // The cover art is sized for the scratch ticket's 2.4 by 3.6 card. Both ratios come to 0.375
      // (0.9 / 2.4 and 1.35 / 3.6), so it shrinks without distortion; changing one ticket
      // dimension alone would break that.
      ticket._cover->transform().SetLocalScale({kTicketWidth / 2.4f, kTicketLength / 3.6f, 1});
      ticket._blackout = &FlatSprite("Blackout", ticketObject.transform(), "lottery_ticket_shade", {0, 0.03f, 0}, 2);
      // Starts fully transparent, so a ticket is unshaded until its view raises the alpha.
      ticket._blackout->color = {0, 0, 0, 0};
      auto& collider = ticketObject.AddComponent<engine::BoxCollider>();
      // As wide and long as the card but thicker, 0.1 against 0.02, which gives pointer rays more
      // to hit than the thin body.
      collider.size = {kTicketWidth, 0.1f, kTicketLength};
      auto& animator = ticketObject.AddComponent<engine::Animator>();
      animator.SetController(TicketController());
      ticket._animator = &animator;
      // Both lists are filled in the same pass, so index i means the same ticket in the wheel view
      // and in the rotation view. Keep their order the same.
      view._tickets.emplace_back(&ticket);
      rotation._sections.emplace_back(&ticketObject.transform());
    }

    auto& turnHint = Child("TurnHint", root.transform(), {0, 0.2f, 0});
    auto& turnTooltip = turnHint.AddComponent<HorizontalTooltipView>();
    turnTooltip._spriteRenderer = &FlatSprite("Sprite", turnHint.transform(), "lottery_hint_turn", {}, 5);
    view._beginDragTooltip = &turnTooltip;
    // Deactivated until the hint's own Show activates it after its delay.
    turnHint.SetActive(false);

    // One unit beyond the front ticket's centre, at z 3. Child sets the position before the
    // component is added, so the hint's Awake records this as its resting place.
    auto& pullHint = Child("PullHint", root.transform(), {0, 0.2f, kWheelRadius + 1.0f});
    auto& pullTooltip = pullHint.AddComponent<VerticalDragTooltipView>();
    pullTooltip._spriteRenderer = &FlatSprite("Sprite", pullHint.transform(), "lottery_hint_pull", {}, 5);
    // The hint moves along z, so it travels from z 3 to 3.4 within the wheel. The field's default
    // of 0.025 would hardly show at this scale.
    pullTooltip._moveHeight = 0.4f;
    view._verticalDragTooltip = &pullTooltip;
    pullHint.SetActive(false);
  });
}

engine::Template MakeErasableTicket() {
  return engine::Template(ErasableTicketTemplate, [](engine::GameObject& root) {
    root.SetActive(false);
    auto& view = root.AddComponent<ErasableTicketView>();
    view._visualStorage = SharedStorage();
    // The same card as on the wheel, enlarged by 2.4 / 0.9, about 2.67 times, in width and length.
    view._meshRenderer = &CardBody(root.transform(), {2.4f, 0.02f, 3.6f});

    auto& countable = Child("CountableReward", root.transform(), {0, 0.01f, 0});
    auto& countableView = countable.AddComponent<CountableRewardView>();
    // Only the types listed here get a picture in the countable view; a new countable reward needs
    // its entry in this list.
    for (auto [type, sprite] : {std::pair{EItemType::RUB, "RUB"}, std::pair{EItemType::USD, "USD"},
                                std::pair{EItemType::Seeds, "Seeds"}, std::pair{EItemType::Energy, "Energy"}})
      countableView._sprites[type] = engine::Sprites::Get(sprite);
    countableView._image = &FlatSprite("Image", countable.transform(), nullptr, {0, 0, 0.35f}, 1);
    countableView._amountText = &FlatText("Amount", countable.transform(), {0, 0.01f, -0.45f}, 0.45f, 2);
    // Both reward panels lie in the same place and start inactive, so the ticket shows neither
    // until one of them is turned on.
    countable.SetActive(false);

    auto& uncountable = Child("UncountableReward", root.transform(), {0, 0.01f, 0});
    auto& uncountableView = uncountable.AddComponent<UncountableRewardView>();
    // A losing ticket has no item type, so its icon is filed under None.
    uncountableView._sprites[EItemType::None] = engine::Sprites::Get("lottery_lose_icon");
    uncountableView._image = &FlatSprite("Image", uncountable.transform(), nullptr, {0, 0, 0.35f}, 1);
    uncountableView._text = &FlatText("Text", uncountable.transform(), {0, 0.01f, -0.45f}, 0.22f, 2);
    uncountable.SetActive(false);
    view._countableReward = &countableView;
    view._uncountableReward = &uncountableView;

    // Order 3 and the greater height put the cover over the reward's picture (1) and text (2),
    // which stay hidden until it is scratched away.
    auto& cover = FlatSprite("Cover", root.transform(), nullptr, {0, 0.03f, 0}, 3);
    view._coverRenderer = &cover;
    auto& layer = cover.gameObject().AddComponent<ErasableLayerView>();
    // The mask has a single 8-bit channel, enough for one value per cover pixel. It is created
    // inside the builder, so each ticket built gets its own and scratching one leaves the others
    // untouched.
    engine::RenderTextureDescriptor mask;
    mask.width = CoverWidth;
    mask.height = CoverHeight;
    mask.format = engine::TextureFormat::R8;
    layer._maskTexture = engine::RenderTexture::Create(mask, "LotteryMask");
    // Without the brush sprite the layer is still built, just with no brush texture set.
    if (const auto brush = engine::Sprites::Get("lottery_brush")) {
      layer._brushTexture = brush->texture();
      // The brush is drawn pixel for pixel.
      layer._brushTexture->filterMode = engine::FilterMode::Point;
    }
    layer._spriteRenderer = &cover;
    // The cover is turned to lie flat, so its local -z points up toward the camera and the dust
    // sits 0.05 above it.
    auto& dust = Child(DustTemplate, cover.transform(), {0, 0, -0.05f});
    BuildDust(dust);
    layer._particle = dust.GetComponent<ParticleView>();
    view._scratchLayer = &layer;

    auto& win = Child("WinEffect", root.transform(), {0, 0.2f, 0});
    win.transform().SetLocalEulerAngles({-90, 0, 0});
    auto& burst = win.AddComponent<engine::ParticleSystem>();
    burst.main.startColor = {1, 0.85f, 0.3f, 1};
    burst.main.startSpeed = 2.5f;
    burst.main.startLifetime = 1.2f;
    burst.main.startSize = 0.1f;
    burst.main.spreadAngle = 80;
    burst.emission.rateOverTime = 60;
    // The burst is held back by the inactive object and not, like the dust, by its emission
    // switch, so activating the object is enough to start it.
    win.SetActive(false);
    view._winEffect = &win;

    // The card reaches to z -1.8, so the hint stands 0.5 beyond its edge and does not cover the
    // reward.
    auto& hint = Child("ScrapeHint", root.transform(), {0, 0.1f, -2.3f});
    auto& scrape = hint.AddComponent<HorizontalTooltipView>();
    scrape._spriteRenderer = &FlatSprite("Sprite", hint.transform(), "lottery_hint_scratch", {}, 5);
    view._scrapeHint = &scrape;
    hint.SetActive(false);
  });
}

// Has to run before any of these templates is asked for by name. The dust is registered on its own
// as well, although the scratch ticket builds its copy directly and does not look it up.
void Register() {
  engine::Templates::Register(UIViewTemplate, MakeUIView());
  engine::Templates::Register(LocationTemplate, MakeLocation());
  engine::Templates::Register(WheelTemplate, MakeWheel());
  engine::Templates::Register(ErasableTicketTemplate, MakeErasableTicket());
  engine::Templates::Register(DustTemplate, MakeDust());
}

}  // namespace LotteryViews
