/*
 * Builds the quest, daily task and achievement windows in code from one shared layout. BuildWindow
 * creates the node tree, then adds the view component to the root and gives it pointers to the
 * nodes it will fill, show or listen to. The Make functions pair that layout with a view class and
 * an images reference, and Register files the results by name. Texts with a fixed term are bound
 * during the build, while the rest are left for the view to write.
 */
#include "goals/quests/QuestViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/quests/AchievementScreenView.h"
#include "goals/quests/DailyScreenView.h"
#include "goals/quests/QuestScreenView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace QuestViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the HUD (10) and the tile windows, under the menu layer (20).
constexpr int kQuestSortingOrder = 15;
// Colour parts run from 0 to 1 with alpha last. This one's alpha of 0.65 darkens what lies behind
// the window without hiding it.
const engine::Color kDim{0, 0, 0, 0.65f};
const engine::Color kCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kInk{0.14f, 0.12f, 0.1f, 1};
const engine::Color kGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kGold{0.9f, 0.62f, 0.16f, 1};
const engine::Color kTrack{0.8f, 0.77f, 0.7f, 1};
const engine::Color kPictureGround{0.86f, 0.83f, 0.76f, 1};
const engine::Color kTester{0.55f, 0.2f, 0.6f, 1};
const engine::Color kTaxi{0.98f, 0.8f, 0.2f, 1};
const engine::Color kRed{0.85f, 0.3f, 0.28f, 1};

// A button with a caption: a term, or a text its window writes.
ObservedButton& CaptionedButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color face, const char* term,
                                engine::ui::Text** caption = nullptr) {
  // Anchored to the middle of the parent's bottom edge, so a caller's y counts upwards from there.
  auto& rt = Node(name, parent, {0.5f, 0}, position, size);
  auto& toolkit = ui_nodes::PlainButton(rt, face);
  auto& button = rt.gameObject().AddComponent<ObservedButton>();
  // The wrapper must be tied to the toolkit button on the same node, as the view is given the
  // ObservedButton and not the toolkit one.
  button.Button = &toolkit;
  auto& label = ui_nodes::Stretch("Label", rt);
  auto& text = ui_nodes::AddText(label, 50, {1, 1, 1, 1});
  text.fontStyle = engine::ui::FontBold;
  // Either argument may be null. Callers with a fixed caption pass a term, and those whose text
  // changes pass null and take the text component back through caption.
  if (term) ui_nodes::Term(label, term);
  if (caption) *caption = &text;
  // Buttons made here start hidden, so one stays out of sight until its view activates it.
  rt.gameObject().SetActive(false);
  return button;
}

}  // namespace

// The window's nodes, with the view component of type View reading the images database of the reference.
template <class View>
void BuildWindow(engine::GameObject& root, const char* imagesReference) {
  ui_nodes::ScreenCanvas(root, kQuestSortingOrder);
  auto& content = ui_nodes::Stretch("Content", root.transform());
  // Hides the window as built. Just the content is switched off: the view component sits on the
  // root, outside the hidden part, and gets this node as contentRootT to show later.
  content.gameObject().SetActive(false);
  auto& dim = ui_nodes::Stretch("Background", content);
  auto& dimButton = dim.gameObject().AddComponent<engine::ui::Button>();
  dimButton.targetGraphic = &Plate(dim, kDim, true);
  // The whole background acts as a close button. The X on the card forwards to this same object,
  // so the view has a single close source to listen to.
  auto& backgroundClose = dim.gameObject().AddComponent<ObservedButton>();
  backgroundClose.Button = &dimButton;

  auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1560});
  Plate(card, kCard, true);
  // Info fills the card, and its CanvasGroup lets the view treat the texts, picture, progress and
  // rewards as one. The buttons and the completion mark are children of the card itself, so a
  // change to the group leaves them alone.
  auto& info = Node("Info", card, {0, 0}, {1, 1}, {}, {});
  auto& infoGroup = info.gameObject().AddComponent<engine::ui::CanvasGroup>();

  // These rows are anchored to the top edge, so a more negative y lies further down the card.
  auto& name = ui_nodes::Label("Name", info, {0.5f, 1}, {0.5f, 1}, {0, -90}, {880, 120}, 56, kInk);
  name.fontStyle = engine::ui::FontBold;
  auto& devId = ui_nodes::Label("DevId", info, {0.5f, 1}, {0.5f, 1}, {0, -170}, {880, 50}, 30, kTester);

  auto& frame = Node("PictureFrame", info, {0.5f, 1}, {0, -440}, {460, 460});
  Plate(frame, kPictureGround);
  auto& picture = Node("Picture", frame, {0.5f, 0.5f}, {0, 0}, {420, 420});
  auto& image = Plate(picture, {1, 1, 1, 1});
  // Keeps pictures that are not square undistorted inside the 420 by 420 area.
  image.preserveAspect = true;
  // Hidden until there is a picture to show, as the plate is plain white without a sprite. White
  // is also the tint that leaves a sprite's own colours unchanged.
  picture.gameObject().SetActive(false);

  auto& progressTitle =
      ui_nodes::Label("ProgressTitle", info, {0.5f, 1}, {0.5f, 1}, {-200, -720}, {400, 60}, 40, kInk);
  ui_nodes::Term(*progressTitle.gameObject().rectTransform(), ProgressTerm);
  auto& progress = ui_nodes::Label("Progress", info, {0.5f, 1}, {0.5f, 1}, {220, -720}, {360, 60}, 44, kInk);
  progress.fontStyle = engine::ui::FontBold;
  auto& barRt = Node("ProgressBar", info, {0.5f, 1}, {0, -790}, {820, 36});
  Plate(barRt, kTrack);
  // Spans the whole track as built. The slider takes it as fillRect and from then on sizes it by
  // its value.
  auto& fill = Node("Fill", barRt, {0, 0}, {1, 1}, {}, {});
  Plate(fill, kGreen);
  auto& slider = barRt.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  // The bar just displays progress, so the player must not be able to drag it.
  slider.SetInteractable(false);

  auto& description =
      ui_nodes::Label("Description", info, {0.5f, 1}, {0.5f, 1}, {0, -950}, {860, 240}, 38, kInk);

  // Anchored to the bottom of Info, unlike the rows above, so its y of 400 counts upwards and
  // leaves room below for the buttons.
  auto& rewards = Node("Rewards", info, {0.5f, 0}, {0, 400}, {860, 150});
  Plate(rewards, kPictureGround);
  auto& rewardsTitle = ui_nodes::Label("Title", rewards, {0.5f, 1}, {0.5f, 1}, {0, -30}, {840, 50}, 36, kInk);
  ui_nodes::Term(*rewardsTitle.gameObject().rectTransform(), RewardsTerm);
  auto& rewardLine = ui_nodes::Label("Line", rewards, {0.5f, 0}, {0.5f, 0}, {0, 45}, {840, 70}, 44, kInk);

  // The close button at the card's top right corner: an X that closes the window as a tap beside it does.
  auto& closeX = Node("CloseButton", card, {1, 1}, {-80, -80}, {110, 110});
  // The handler holds an engine::Ref rather than a plain reference and tests it before use, since
  // the background button may be gone by the time of a click.
  ui_nodes::PlainButton(closeX, kRed).onClick.AddListener([close = engine::Ref<ObservedButton>(&backgroundClose)] {
    if (close) close->Click();
  });
  auto& x = ui_nodes::AddText(Node("X", closeX, {0.5f, 0.5f}, {0, 0}, {90, 90}), 60, {1, 1, 1, 1});
  x.fontStyle = engine::ui::FontBold;
  x.SetText("X");

  // The completion mark sits in the card's top left corner, opposite the close button, and stays
  // hidden until the view shows it.
  auto& complete = Node("Complete", card, {0, 1}, {110, -110}, {150, 150});
  Plate(complete, kGreen);
  complete.gameObject().SetActive(false);

  // Claim and pay-and-get share the position {0, 170}, so they would overlap if both were active.
  // Showing one means keeping the other hidden.
  ObservedButton& claim = CaptionedButton("ClaimButton", card, {0, 170}, {520, 150}, kGreen, ClaimTerm);
  engine::ui::Text* payText = nullptr;
  // No term is given because the caption is not fixed. The helper returns the text component in
  // payText, which is passed to the view below.
  ObservedButton& payAndGet =
      CaptionedButton("PayAndGetButton", card, {0, 170}, {640, 150}, kGold, nullptr, &payText);
  ObservedButton& devComplete =
      CaptionedButton("DevCompleteButton", card, {0, 60}, {580, 80}, kTester, DevCompleteTerm);
  // The taxi ride: a cab button beside the claim row with the ride's energy price, and its tip above.
  engine::ui::Text* taxiPrice = nullptr;
  ObservedButton& taxi = CaptionedButton("TaxiButton", card, {370, 170}, {170, 150}, kTaxi, nullptr, &taxiPrice);
  auto& taxiIcon = Node("Icon", *taxi.gameObject().rectTransform(), {0.5f, 0.5f}, {0, 22}, {110, 82});
  Plate(taxiIcon, {1, 1, 1, 1}).SetSprite(engine::Sprites::Get(TaxiIconSprite));
  taxiPrice->SetFontSize(36);
  // The helper stretches a caption over the whole button. Lowering the top anchor to 0.35 confines
  // the price to the bottom 35 percent, about 52 of 150 units, and leaves the rest to the icon.
  taxiPrice->gameObject().rectTransform()->SetAnchorMin({0, 0});
  taxiPrice->gameObject().rectTransform()->SetAnchorMax({1, 0.35f});
  auto& taxiTip = Node("TaxiTooltip", card, {0.5f, 0}, {250, 300}, {420, 110});
  Plate(taxiTip, kTaxi);
  auto& taxiTipText = ui_nodes::Label("Text", taxiTip, {0, 0}, {1, 1}, {}, {}, 34, kInk);
  taxiTipText.enableWordWrapping = true;
  ui_nodes::Term(*taxiTipText.gameObject().rectTransform(), TaxiTipTerm);
  // The tip is both scaled to zero and inactive, so activating it is not enough: its scale has to
  // be raised as well.
  taxiTip.SetLocalScale({0, 0, 0});
  taxiTip.gameObject().SetActive(false);

  // Added once the nodes exist, so the pointers below can all be filled in. View is a template
  // parameter, so a view class has to offer these members under these names or the build fails to
  // compile.
  auto& screen = root.AddComponent<View>();
  screen.contentRootT = &content;
  screen.questEventImagesAssetRef = AssetReference(imagesReference);
  screen.claimRewardButton = &claim;
  screen._payAndGetRewardButton = &payAndGet;
  screen._devCompleteButton = &devComplete;
  screen._backgroundCloseButton = &backgroundClose;
  screen.nameText = &name;
  screen._progressTitleText = &progressTitle;
  screen.progressText = &progress;
  screen.descrText = &description;
  screen.rewardText = &rewardLine;
  screen._devIdDisplay = &devId;
  // payText and taxiPrice are already pointers filled in by CaptionedButton, which is why they are
  // passed on without taking an address.
  screen._payAndGetRewardText = payText;
  screen._taxiButton = &taxi;
  screen._taxiPriceText = taxiPrice;
  screen._taxiTooltip = &taxiTip.gameObject();
  screen.progressbarSlider = &slider;
  screen.infoGroup = &infoGroup;
  screen.completeImageGroup = &complete.gameObject();
  screen._rewardsPanel = &rewards.gameObject();
  screen.questImage = &image;
}

// Settles just the template's name, the view class and the images reference. A change to the
// layout belongs in BuildWindow and reaches all three windows.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate, [](engine::GameObject& root) { BuildWindow<QuestScreenView>(root, ImagesReference); }, true);
}

engine::Template MakeDailyScreen() {
  return engine::Template(
      DailyScreenTemplate,
      [](engine::GameObject& root) { BuildWindow<DailyScreenView>(root, DailyImagesReference); }, true);
}

engine::Template MakeAchievementScreen() {
  return engine::Template(
      AchievementScreenTemplate,
      [](engine::GameObject& root) { BuildWindow<AchievementScreenView>(root, AchievementImagesReference); }, true);
}

// The registry keys are the same constants the Make functions give their templates, so the two
// names cannot drift apart. A further window needs its own constant, Make function and line here.
void Register() {
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(DailyScreenTemplate, MakeDailyScreen());
  engine::Templates::Register(AchievementScreenTemplate, MakeAchievementScreen());
}

}  // namespace QuestViews
