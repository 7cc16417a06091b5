/*
 * Fills one furniture row from the piece's current state and registers the template that builds
 * such a row. Draw hands over to a coroutine and drops its task, so the caller gets neither a
 * result nor an error. Texts, lock and buttons are written before the only suspension, the picture
 * load, so a slow or failed picture leaves them in place. The tap handlers hold the furniture and
 * not the drawer, and a completed purchase asks for a redraw instead of changing the row itself.
 */
#include "hud/drawers/FurnitureDrawer.h"

#include <algorithm>
#include <string>

#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/FurniturePurchase.h"
#include "features/homeinterior/IHomeController.h"
#include "ui/IHomeInteriorLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

// A null piece leaves the row as it was. The drawer is passed as a Ref because the coroutine can
// still be waiting for the picture when the component is gone.
void FurnitureDrawer::Draw(engine::Ref<Furniture> furniture) {
  if (!furniture) return;
  engine::Task<> drawing = DrawAsync(engine::Ref<FurnitureDrawer>(this), std::move(furniture));
  drawing.Forget();
}

// Static, with both references taken by value: they are stored in the coroutine's frame and stay
// usable after Draw has returned.
engine::Task<> FurnitureDrawer::DrawAsync(engine::Ref<FurnitureDrawer> self, engine::Ref<Furniture> furniture) {
  try {
    const std::int32_t level = furniture->Level();
    const bool atMax = furniture->IsMaxLevel();
    // At the top level there is no next step, so available is false there without asking
    // IsUnlocked.
    const bool available = !atMax && furniture->IsUnlocked();
    // The lock needs both tests: at the top level available is false too, yet the lock must stay
    // hidden. It shows only for a next step that exists and is not unlocked.
    if (self->lockedGroup) self->lockedGroup->SetActive(!atMax && !available);
    const engine::CultureInfo& culture = engine::CultureInfo::Current();
    if (self->nameText) self->nameText->SetText((furniture->info ? furniture->info->localizedName() : std::string()));
    // Without the localization service the level text keeps what it showed before.
    if (const auto texts = LocatedService<IHomeInteriorLocalizationProvider>(); texts && self->levelText)
      self->levelText->SetText(engine::text::Format(culture, texts->LevelShortLocalized(), level));
    if (self->statText) {
      std::string stat = furniture->GetStatText();
      // The suffix goes on a local copy of the stat text, so repeated draws do not pile it up.
      if (furniture->GetModifierType() == EModifierStackType::GoodsPrice) stat += self->statGoodsStyle;
      self->statText->SetText(stat);
    }
    if (self->valueText) {
      const engine::Color green = VezaDB::Color(VezaDB::TEXT_GREEN);
      // With a modifier of 10 now and 15 at the next level the text reads "10% > 15%"; at the top
      // level it stays "10%". The colour is applied last, so it covers both figures.
      std::string value = engine::text::Format(culture, "{0}%", furniture->GetModifierValue());
      // What the next step gives, as the furniture window shows it.
      if (!atMax) value += engine::text::Format(culture, " > {0}%", furniture->PercentAtLevel(level + 1));
      self->valueText->SetText(VezaExtensions::Color(value, green));
    }
    // The home controller is looked up at tap time, so a row may be drawn before that service
    // exists; a tap without it does nothing.
    if (self->button)
      self->button->OnClickSet([furniture] {
        if (const auto home = LocatedService<IHomeController>()) home->OpenFurniture(FurnitureWindowData{furniture});
      });
    if (self->buyButton) {
      self->buyButton->SetTextList(FurnitureStepLabels(*furniture, available));
      // Only the top level disables the button. A locked step keeps it tappable and shows its
      // state through the lock and the labels.
      self->buyButton->SetInteractable(!atMax);
      // This test comes before the price lookup: it keeps the top level from being used as an
      // index and a missing info from being dereferenced. Setting a null handler drops the
      // purchase bound by an earlier draw.
      if (atMax || !furniture->info) {
        self->buyButton->OnClickSet(nullptr);
      } else {
        // The entry at the current level pays for the step to the next one: a piece not bought
        // yet, at level 0, costs prices[0], and going from level 2 to 3 costs prices[2]. The
        // handler keeps its own copy, so the row must be drawn again after a step to charge the
        // following price.
        const CurrencyContainer price = furniture->info->prices[static_cast<std::size_t>(level)];
        self->buyButton->OnClickSet([furniture, price] {
          // The redraw runs only when the purchase reports success; a refused one leaves the rows
          // alone.
          if (BuyFurnitureStep(price, furniture)) RedrawAfterFurnitureStep();
        });
      }
    }
    // The level's picture from the board's furniture image database (the first level's for a piece not
    // bought yet), written only if the view outlives the load.
    const Game* game = Game::inst.get();
    // The condition covers both the game and the info; if either is missing, the picture is left
    // as it is. The shared pointer lives in the coroutine's frame and so keeps the database alive
    // during the load.
    if (const std::shared_ptr<FurnitureImagesDB> images = game && furniture->info ? game->furnitureImagesDB : nullptr) {
      // Pictures are indexed from 0 while bought levels start at 1: level 3 asks for picture 2,
      // and levels 0 and 1 both ask for picture 0.
      engine::Task<std::shared_ptr<engine::Sprite>> loading =
          images->GetSprite(furniture->info->FurnitureType, std::max(level - 1, 0));
      std::shared_ptr<engine::Sprite> sprite = co_await loading;
      if (self && self->image) self->image->SetSprite(std::move(sprite));
    }
  } catch (...) {
    // The drawer keeps what it showed so far.
  }
  co_return;
}

void FurnitureDrawer::RegisterTemplate() {
  // Templates live in the running world; a container built without one (a unit test's) has none to fill.
  if (!engine::SceneWorld::TryCurrent()) return;
  // The builder assigns each child it makes to a field of the drawer, so Draw reaches them
  // directly and never searches by name. A field left unassigned here would simply be skipped by
  // Draw.
  engine::Templates::Register(
      IFurnitureListRow::TemplateName,
      engine::Template(
          IFurnitureListRow::TemplateName,
          [](engine::GameObject& root) {
            const engine::Color ink{0.14f, 0.12f, 0.1f, 1};
            auto& rt = *root.rectTransform();
            rt.SetSizeDelta({880, 160});
            auto& face = ui_nodes::Plate(rt, {0.9f, 0.87f, 0.8f, 1}, true);
            auto& drawer = root.AddComponent<FurnitureDrawer>();
            auto& button = root.AddComponent<MButton_Click>();
            button.buttonFaceImage = &face;
            drawer.button = &button;
            auto& picture = ui_nodes::Node("Image", rt, {0, 0.5f}, {85, 0}, {140, 140});
            drawer.image = &ui_nodes::Plate(picture, {1, 1, 1, 1});
            // Pictures of other proportions are fitted into the 140 by 140 box without being
            // stretched.
            drawer.image->preserveAspect = true;
            drawer.nameText = &ui_nodes::Label("Name", rt, {0, 1}, {0, 1}, {340, -40}, {340, 60}, 36, ink,
                                               engine::ui::TextAlignment::Left);
            drawer.levelText = &ui_nodes::Label("Level", rt, {0, 1}, {0, 1}, {585, -40}, {130, 60}, 34, ink);
            drawer.statText = &ui_nodes::Label("Stat", rt, {0, 0}, {0, 0}, {320, 45}, {300, 60}, 28, ink,
                                               engine::ui::TextAlignment::Left);
            drawer.valueText = &ui_nodes::Label("Value", rt, {0, 0}, {0, 0}, {565, 45}, {170, 60}, 30, ink);
            // The step's button: its name over its price.
            auto& buy = ui_nodes::Node("BuyButton", rt, {1, 0.5f}, {-125, 0}, {220, 130});
            auto& buyFace = ui_nodes::Plate(buy, {0.3f, 0.65f, 0.35f, 1}, true);
            auto& buyButton = buy.gameObject().AddComponent<MButton_Click>();
            buyButton.buttonFaceImage = &buyFace;
            // Row 0 spans the button's height from 0.5 to 1 and row 1 from 0 to 0.5, so the first
            // label stands on top. They are appended in the order name, then price.
            for (int row = 0; row < 2; ++row) {
              auto& label = ui_nodes::Label("Label" + std::to_string(row), buy, {0, row == 0 ? 0.5f : 0.0f},
                                            {1, row == 0 ? 1.0f : 0.5f}, {}, {}, 32, {1, 1, 1, 1});
              label.fontStyle = engine::ui::FontBold;
              buyButton.buttonTextList.emplace_back(&label);
            }
            // Must follow the loop, since front() needs a list that is not empty.
            buyButton.buttonText = buyButton.buttonTextList.front();
            drawer.buyButton = &buyButton;
            // The lock of a step whose condition does not hold yet, on the button's corner.
            auto& locked = ui_nodes::Node("Locked", buy, {0, 1}, {10, -10}, {50, 50});
            ui_nodes::Plate(locked, {0.85f, 0.68f, 0.2f, 1});
            drawer.lockedGroup = &locked.gameObject();
          },
          true));
}
