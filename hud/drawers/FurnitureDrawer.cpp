#include "hud/drawers/FurnitureDrawer.h"

#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"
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
#include "features/homeinterior/IHomeController.h"
#include "ui/IHomeInteriorLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

void FurnitureDrawer::Draw(engine::Ref<Furniture> furniture) {
  if (!furniture) return;
  engine::Task<> drawing = DrawAsync(engine::Ref<FurnitureDrawer>(this), std::move(furniture));
  drawing.Forget();
}

engine::Task<> FurnitureDrawer::DrawAsync(engine::Ref<FurnitureDrawer> self, engine::Ref<Furniture> furniture) {
  try {
    const std::int32_t level = furniture->Level();
    const bool locked = level == 0;
    if (self->lockedGroup) self->lockedGroup->SetActive(locked);
    if (locked) co_return;
    const engine::CultureInfo& culture = engine::CultureInfo::Current();
    if (self->nameText) self->nameText->SetText((furniture->info ? furniture->info->localizedName() : std::string()));
    if (const auto texts = LocatedService<IHomeInteriorLocalizationProvider>(); texts && self->levelText)
      self->levelText->SetText(engine::text::Format(culture, texts->LevelShortLocalized(), level));
    if (self->statText) {
      std::string stat = furniture->GetStatText();
      if (furniture->GetModifierType() == EModifierStackType::GoodsPrice) stat += self->statGoodsStyle;
      self->statText->SetText(stat);
    }
    if (self->valueText)
      self->valueText->SetText(VezaExtensions::Color(engine::text::Format(culture, "{0}%", furniture->GetModifierValue()),
                                                     VezaDB::Color(VezaDB::TEXT_GREEN)));
    if (self->button)
      self->button->OnClickSet([furniture] {
        if (const auto home = LocatedService<IHomeController>()) home->OpenFurniture(FurnitureWindowData{furniture});
      });
    // The level's picture from the board's furniture image database, written only if the view outlives the
    // load.
    const Game* game = Game::inst.get();
    if (const std::shared_ptr<FurnitureImagesDB> images = game && furniture->info ? game->furnitureImagesDB : nullptr) {
      engine::Task<std::shared_ptr<engine::Sprite>> loading = images->GetSprite(furniture->info->FurnitureType, level - 1);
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
            auto& picture = ui_nodes::Node("Image", rt, {0, 0.5f}, {90, 0}, {140, 140});
            drawer.image = &ui_nodes::Plate(picture, {1, 1, 1, 1});
            drawer.nameText = &ui_nodes::Label("Name", rt, {0, 1}, {0, 1}, {420, -40}, {500, 60}, 40, ink,
                                               engine::ui::TextAlignment::Left);
            drawer.levelText = &ui_nodes::Label("Level", rt, {1, 1}, {1, 1}, {-90, -40}, {160, 60}, 38, ink);
            drawer.statText = &ui_nodes::Label("Stat", rt, {0, 0}, {0, 0}, {420, 45}, {500, 60}, 34, ink,
                                               engine::ui::TextAlignment::Left);
            drawer.valueText = &ui_nodes::Label("Value", rt, {1, 0}, {1, 0}, {-90, 45}, {160, 60}, 36, ink);
            auto& locked = ui_nodes::Stretch("Locked", rt);
            ui_nodes::Plate(locked, {0.3f, 0.3f, 0.3f, 0.85f});
            drawer.lockedGroup = &locked.gameObject();
          },
          true));
}
