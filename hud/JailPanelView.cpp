/*
 * Shows the jail panel, its popups and the price paid by playing named animator states. Build
 * makes the nodes, the clips and three animators, one each for the sliding body, the popups and
 * the price, so a popup or the price can play while the body stands still. ShowJail and HideJail
 * belong together, since the first takes input from the camera and the second gives it back. The
 * remaining calls write a text, start a state or do both, and skip parts that are not set.
 */
#include "hud/JailPanelView.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/UINodes.h"
#include "worldmap/camera/IGameCamera.h"

// Build names its clips with these same strings and Controller names each state after its clip, so
// the hashes find their states. A state renamed in one place only would no longer be found.
const int JailPanelView::ShowJailHash = engine::Animator::StringToHash(ShowJailState);
const int JailPanelView::HideJailHash = engine::Animator::StringToHash(HideJailState);
const int JailPanelView::AnimJailRunHash = engine::Animator::StringToHash(AnimJailRunState);
const int JailPanelView::AnimJailFailHash = engine::Animator::StringToHash(AnimJailFailState);
const int JailPanelView::AnimJailPayHash = engine::Animator::StringToHash(AnimJailPayState);

namespace jail_panel_view {

// Start time 0 rewinds the state, so a second failed attempt shows its popup from the beginning
// even if the first is still playing.
void PlayFromStart(engine::Animator* animator, int stateHash) {
  if (animator) animator->Play(stateHash, engine::Animator::kAllLayers, 0);
}

// Writes both layers of a shadowed text together; a shadow left with the old value would show
// behind the new one.
void SetBoth(engine::ui::Text* text, engine::ui::Text* copy, const std::string& value) {
  if (text) text->SetText(value);
  if (copy) copy->SetText(value);
}

}  // namespace jail_panel_view

// The board camera holds still on the hero while the panel shows, so the panel and its popups can stand in
// the middle of the ring as the camera shows it, clear of its tiles wherever the jail tile lies.
void JailPanelView::ShowJail() {
  // Input goes off before the jump to the hero, so the player cannot drag the view away from the
  // ring the panel is placed in. It stays off until HideJail.
  if (IGameCamera* camera = IGameCamera::Inst()) {
    camera->SetInputEnabled(false);
    camera->TeleportToHero();
  }
  // Must follow the teleport: the ring's hole is measured on screen, and its place there depends
  // on where the camera stands.
  CentreOnRing();
  jail_panel_view::PlayFromStart(_mainAnimator.get(), ShowJailHash);
}

void JailPanelView::CentreOnRing() {
  engine::RectTransform* rt = gameObject().rectTransform();
  const MapBehaviour* board = MapBehaviour::inst();
  if (!rt || !board) return;
  // Without a hole to measure, the panel stays where it last stood and is still shown.
  const std::optional<engine::Rect> hole = board->RingHoleOnScreen();
  if (!hole) return;
  // The panel's body stands inside the ring, over none of its tiles.
  const engine::Transform* body = transform().Find("Body");
  // The root is stretched over its whole parent, so the smaller body is what gets measured, while
  // the root is what moves and takes the popups and the price along. The root's own rect serves
  // only if there is no body.
  const engine::RectTransform* measured = body ? body->gameObject().rectTransform() : nullptr;
  ui_nodes::FitIntoScreenRect(*rt, measured ? *measured : *rt, *hole);
}

void JailPanelView::HideJail() {
  // The camera is free at once, while the panel is still sliding out.
  if (IGameCamera* camera = IGameCamera::Inst()) camera->SetInputEnabled(true);
  jail_panel_view::PlayFromStart(_mainAnimator.get(), HideJailHash);
}

void JailPanelView::SetJailAttempts(int remaining, int max) {
  if (_jailAttemptsText) _jailAttemptsText->SetText(fmt::format("{0}/{1}", remaining, max));
}

void JailPanelView::PlayJailSuccessPopup() { jail_panel_view::PlayFromStart(_jailPopupAnimator.get(), AnimJailRunHash); }

void JailPanelView::PlayJailFailPopup(int failStep) {
  using namespace jail_panel_view;
  // Keeps the key within the texts that exist: 2 gives "Main/jail.fail.step.2", while 0 or 4 falls
  // back to "Main/jail.fail.step.1".
  if (failStep < 1 || failStep > FailSteps) failStep = 1;
  if (_jailFailedAdditionalText) {
    // With no localization service the key itself is shown. The popup below plays in either case.
    const auto localization = LocatedService<ILocalization>();
    const std::string key = JailFailStepKeyPrefix + std::to_string(failStep);
    SetBoth(_jailFailedAdditionalText.get(), _jailFailedAdditionalDoubleText.get(),
            localization ? localization->Get(key) : key);
  }
  PlayFromStart(_jailPopupAnimator.get(), AnimJailFailHash);
}

// Hands the coroutine a Ref instead of letting it run on `this`, because the panel may be
// destroyed during the delay.
engine::Task<> JailPanelView::PayJailPrice(Currency price) {
  return PayJailPriceAsync(engine::Ref<JailPanelView>(this), price);
}

engine::Task<> JailPanelView::PayJailPriceAsync(engine::Ref<JailPanelView> self, Currency price) {
  using namespace jail_panel_view;
  co_await engine::Delay(ShowJailPriceDelay);
  // The scene may have closed while the task waited; past this point the members are read through
  // `self`.
  if (!self) co_return;
  // An amount of 50 gives "-50" and then the icon, which the tags raise a little and draw at half
  // size.
  const std::string text = fmt::format("-{0}<voffset=0.14em><size=50%>{1}</size>", price.amount,
                                       MFormat::CurrencyIcon(price.type, true, false));
  SetBoth(self->_jailPriceText.get(), self->_jailPriceDoubleText.get(), text);
  PlayFromStart(self->_jailPriceAnimator.get(), AnimJailPayHash);
}

// --- Template

namespace jail_panel_view {

constexpr engine::Color kPlate{0.22f, 0.2f, 0.24f, 0.95f};
constexpr engine::Color kBars{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color kInk{1, 1, 1, 1};
constexpr engine::Color kShadow{0.05f, 0.04f, 0.06f, 0.85f};
constexpr engine::Color kGold{1, 0.84f, 0.3f, 1};
constexpr engine::Color kFail{1, 0.45f, 0.4f, 1};
constexpr engine::Color kEscape{0.5f, 1, 0.55f, 1};
constexpr float kSlide = 0.3f;
// Heights from the screen's middle: the panel's, below the screen's lower edge on the tallest screen, and
// the price's rise.
constexpr float kBodyY = -215;
constexpr float kBodyHiddenY = -1400;
constexpr float kPriceFromY = -90;
constexpr float kPriceToY = 30;

// Drives only the height: x is read back from the target each time, so the curve leaves the
// sideways position alone. `path` must match a node name under the animator's object.
engine::ClipCurve Anchored(const std::string& path, std::string channel, engine::AnimationCurve curve) {
  engine::ClipCurve move;
  move.path = path;
  move.channel = std::move(channel);
  move.curve = std::move(curve);
  move.apply = [](engine::GameObject& target, float y) {
    if (auto* rt = target.rectTransform()) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
  };
  return move;
}

// A curve value of 1 switches the node on and 0 switches it off.
engine::ClipCurve Visible(const std::string& path, engine::AnimationCurve curve) {
  return {path, engine::ClipProperty::Active, std::move(curve), {}, {}};
}

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

// A controller of one layer: an idle state that hides `hiddenAtRest`, then the given states.
engine::AnimatorControllerPtr Controller(const char* name, const std::vector<std::string>& hiddenAtRest,
                                         std::vector<std::shared_ptr<engine::AnimationClip>> clips) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  auto idle = Clip("Idle", 1);
  // Until a state is first played the idle clip holds these nodes off, so nothing shows between
  // Build and the first call.
  for (const auto& path : hiddenAtRest) idle->curves.push_back(Visible(path, engine::AnimationCurve::Constant(0, 1, 0)));
  engine::AnimatorControllerLayer layer;
  layer.defaultState = idle->name;
  layer.states.push_back({idle->name, idle, 1.0f, {}});
  // States take their clips' names, so the names within one controller must differ from each other
  // and from "Idle".
  for (auto& clip : clips) layer.states.push_back({clip->name, clip, 1.0f, {}});
  controller->layers.push_back(std::move(layer));
  return controller;
}

// A popup that pops up, stands and is gone after `length`.
std::shared_ptr<engine::AnimationClip> Popup(const char* name, const std::string& path, float length) {
  auto clip = Clip(name, length);
  // The key just before the end holds the node on until then. A popup of 1.5 s is on until 1.49
  // and off at 1.5; without that key the fall from 1 to 0 would spread over the whole clip.
  clip->curves.push_back(
      Visible(path, engine::AnimationCurve({{0, 1}, {length - 0.01f, 1}, {length, 0}})));
  // Both axes share one curve, so the popup keeps its shape: it starts at 0.3 of its size,
  // overshoots to 1.1 at 0.15 s and settles at 1 by 0.25 s.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    clip->curves.push_back({path, axis, engine::AnimationCurve({{0, 0.3f}, {0.15f, 1.1f}, {0.25f, 1}}), {}, {}});
  return clip;
}

// A text with a dark copy under it, offset down and right.
std::pair<engine::ui::Text*, engine::ui::Text*> ShadowedLabel(const std::string& name, engine::RectTransform& parent,
                                                              engine::Vector2 position, engine::Vector2 size,
                                                              float fontSize, engine::Color color) {
  // Made before the text itself, because later siblings draw on top and the shadow has to lie
  // underneath.
  auto& copy = ui_nodes::Label(name + "Double", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position + engine::Vector2{4, -4},
                               size, fontSize, kShadow);
  auto& text = ui_nodes::Label(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, fontSize, color);
  return {&text, &copy};
}

void Term(engine::ui::Text& text, const char* key) {
  auto& term = text.gameObject().AddComponent<engine::ui::LocalizedText>();
  // The manager is handed over before the term, so that it is there when the term is set. With no
  // locator the term is set alone.
  if (auto* locator = ServiceLocator::Instance())
    term.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  term.SetTerm(key);
}

}  // namespace jail_panel_view

JailPanelView& JailPanelView::Build(engine::Transform& parent) {
  using namespace jail_panel_view;
  auto& root = ui_nodes::Stretch("JailPanel", parent);
  // Off while the parts are put together, so that no component wakes on a half-built panel; the
  // last step turns it on.
  root.gameObject().SetActive(false);

  // The panel inside the board's ring (moved onto its middle when shown), low down, narrower than the ring's
  // inside, clear of the tiles and of the dice readout in the middle:
  // bars, the jail's name and the attempts left. Slides up from below the screen edge when shown and back
  // down when hidden.
  auto& body = ui_nodes::Node("Body", root, {0.5f, 0.5f}, {0, kBodyY}, {400, 190});
  ui_nodes::Plate(body, kPlate);
  // Six bars 22 apart, with centres from -190 to -80, fill the left side of the body. The title
  // and the attempts are centred at 50 to balance them.
  for (int i = 0; i < 6; ++i)
    ui_nodes::Plate(ui_nodes::Node("Bar" + std::to_string(i), body, {0.5f, 0.5f}, {-190.0f + i * 22, 0}, {8, 170}), kBars);
  Term(ui_nodes::Label("Title", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {300, 70}, 50, kGold), "Main/jail.name");
  auto& attempts = ui_nodes::Label("Attempts", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, -35}, {300, 90}, 80, kInk);
  attempts.fontStyle = engine::ui::FontBold;

  // The popups inside the ring's upper half, clear of the tiles; long texts wrap.
  auto& popups = ui_nodes::Stretch("Popups", root);
  // Success and Fail share one centre, so only one may be on at a time. Their lower edges are at
  // 105 and 55 and the body's top edge is at -120, which leaves the middle of the ring free.
  auto& success = ui_nodes::Node("Success", popups, {0.5f, 0.5f}, {0, 190}, {440, 170});
  ui_nodes::Plate(success, {0.1f, 0.3f, 0.14f, 0.92f});
  // Stretched over the plate, so the negative size is a margin: 440 by 170 leaves 400 by 150 for
  // the text.
  Term(ui_nodes::Label("Text", success, {0, 0}, {1, 1}, {}, {-40, -20}, 48, kEscape), "Main/jail.escape");
  auto& fail = ui_nodes::Node("Fail", popups, {0.5f, 0.5f}, {0, 190}, {440, 270});
  ui_nodes::Plate(fail, {0.32f, 0.1f, 0.1f, 0.92f});
  Term(ui_nodes::Label("Title", fail, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 55}, {400, 130}, 48, kFail), "Main/jail.failed");
  auto [failText, failCopy] = ShadowedLabel("FailedAdditional", fail, {0, -70}, {400, 90}, 44, kInk);

  // The price paid, rising over the panel.
  auto& price = ui_nodes::Stretch("Price", root);
  // The price has a parent of its own, which carries its animator. The clip moves and scales this
  // node, and the text and its shadow follow as children.
  auto& priceRt = ui_nodes::Node("PriceText", price, {0.5f, 0.5f}, {0, kPriceFromY}, {440, 130});
  auto [priceText, priceCopy] = ShadowedLabel("Amount", priceRt, {0, 0}, {440, 130}, 96, kFail);

  // The body is on from the first moment but starts at -1400, so it is seen only as it rises to
  // -215.
  auto show = Clip(ShowJailState, kSlide);
  show->curves.push_back(Visible("Body", engine::AnimationCurve::Constant(0, kSlide, 1)));
  show->curves.push_back(Anchored("Body", "jail_body_y", engine::AnimationCurve({{0, kBodyHiddenY}, {kSlide, kBodyY}})));
  auto hide = Clip(HideJailState, kSlide);
  // The body stays on through the slide and goes off at its end, 0.3 s in; switched off at the
  // start, it would vanish without moving.
  hide->curves.push_back(Visible("Body", engine::AnimationCurve({{0, 1}, {kSlide - 0.01f, 1}, {kSlide, 0}})));
  hide->curves.push_back(Anchored("Body", "jail_body_y", engine::AnimationCurve({{0, kBodyY}, {kSlide, kBodyHiddenY}})));
  auto& mainAnimator = root.gameObject().AddComponent<engine::Animator>();
  mainAnimator.SetController(Controller("JailPanel", {"Body"}, {show, hide}));

  auto run = Popup(AnimJailRunState, "Success", 1.5f);
  // Each popup's clip also holds the other one off. If an escape comes 1 s into the 1.8 s fail
  // popup, the fail clip never reaches its own closing key, and Fail would stay on under Success.
  run->curves.push_back(Visible("Fail", engine::AnimationCurve::Constant(0, 1.5f, 0)));
  auto failed = Popup(AnimJailFailState, "Fail", 1.8f);
  failed->curves.push_back(Visible("Success", engine::AnimationCurve::Constant(0, 1.8f, 0)));
  auto& popupAnimator = popups.gameObject().AddComponent<engine::Animator>();
  popupAnimator.SetController(Controller("JailPopups", {"Success", "Fail"}, {run, failed}));

  auto pay = Popup(AnimJailPayState, "PriceText", 1.6f);
  // The rise from -90 to 30 takes the whole 1.6 s, so the price is still moving when it goes off.
  pay->curves.push_back(Anchored("PriceText", "jail_price_y", engine::AnimationCurve({{0, kPriceFromY}, {1.6f, kPriceToY}})));
  auto& priceAnimator = price.gameObject().AddComponent<engine::Animator>();
  priceAnimator.SetController(Controller("JailPrice", {"PriceText"}, {pay}));

  auto& view = root.gameObject().AddComponent<JailPanelView>();
  // The clips find nodes by name, but the view's calls go through these references, and one left
  // unset makes its calls do nothing.
  view._mainAnimator = &mainAnimator;
  view._jailPopupAnimator = &popupAnimator;
  view._jailAttemptsText = &attempts;
  view._jailFailedAdditionalText = failText;
  view._jailFailedAdditionalDoubleText = failCopy;
  view._jailPriceText = priceText;
  view._jailPriceDoubleText = priceCopy;
  view._jailPriceAnimator = &priceAnimator;
  root.gameObject().SetActive(true);
  return view;
}
