/*
 * Shows a window for one achievement with its title, description, badge and a button. OnShow calls
 * Draw, which reads data.achievement, so the data has to be set before the window opens. The badge
 * follows through LoadBadge, which loads the image database at first need and keeps it for later
 * drawings until OnDestroy releases it. MakeTemplate builds the nodes and binds them to the fields
 * that Draw fills.
 */
#include "hud/announcements/NewAchievementWindow.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/achievements/Achievement.h"
#include "goals/achievements/IAchievementsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"

namespace new_achievement_window {

// Above the HUD, with the other windows.
constexpr int kSortingOrder = 12;
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kCard{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kButton{0.3f, 0.65f, 0.35f, 1};

}  // namespace new_achievement_window

void NewAchievementWindow::Construct(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                     std::shared_ptr<IAchievementsLocalizationProvider> achievementsLocalizationProvider) {
  _remoteAssetsManager = std::move(remoteAssetsManager);
  _localization = std::move(achievementsLocalizationProvider);
}

void NewAchievementWindow::OnShow() {
  UIWindow::OnShow();
  Draw();
}

void NewAchievementWindow::Draw() {
  const std::shared_ptr<Achievement> achievement = data.achievement;
  if (!achievement) return;
  if (_localization) {
    if (nameText) nameText->SetText(_localization->GetAchievementTitle(achievement->info.Id));
    if (descriptionText) descriptionText->SetText(_localization->GetAchievementDescr(achievement->info));
  }
  if (mainButton) {
    engine::Ref<NewAchievementWindow> self(this);
    // The handler owns the achievement but holds the window by Ref. The window is put away first;
    // ShowScreen then runs on the captured achievement, even if the window is gone.
    mainButton->OnClickSet([self, achievement] {
      if (self) self->Show(false);
      achievement->ShowScreen({}, {});
    });
  }
  LoadBadge(engine::Ref<NewAchievementWindow>(this), achievement->info.Id).Forget();
}

// The id is taken by value, since the coroutine may still need it after Draw has returned.
engine::Task<> NewAchievementWindow::LoadBadge(engine::Ref<NewAchievementWindow> self, std::string id) {
  if (!self->imagesDb && self->_remoteAssetsManager) {
    // Held locally so that the asset can still be given back below when the window, and its
    // member, are gone.
    const std::shared_ptr<IRemoteAssetsManager> assets = self->_remoteAssetsManager;
    const AssetReference reference = self->imagesDbRef;
    engine::Task<std::shared_ptr<engine::Object>> loading =
        assets->LoadDataAsync(reference, false, &AchievementImagesDB::Read);
    const std::shared_ptr<engine::Object> asset = co_await loading;
    const auto loaded = std::dynamic_pointer_cast<const AchievementImagesDB>(asset);
    // The window went meanwhile, or an earlier drawing's load finished first: this one keeps nothing.
    if (!self || self->imagesDb || !loaded) {
      // Two overlapping drawings can each load the database: of the two loads one is stored and
      // the other released here, and OnDestroy releases the stored one. An asset of another class
      // also ends here.
      if (asset) assets->ReleaseAsset(reference);
      if (!self) co_return;
    } else {
      self->imagesDb = loaded;
      self->loadedDbRef = reference;
    }
  }
  if (!self->imagesDb) co_return;
  // Keeps the database alive for the lookup should OnDestroy reset the member meanwhile.
  const std::shared_ptr<const AchievementImagesDB> database = self->imagesDb;
  engine::Task<std::shared_ptr<engine::Sprite>> lookup = database->GetBadge(std::move(id));
  const std::shared_ptr<engine::Sprite> sprite = co_await lookup;
  if (self && self->image) self->image->SetSprite(sprite);
}

void NewAchievementWindow::OnDestroy() {
  if (!imagesDb) return;
  imagesDb.reset();
  if (_remoteAssetsManager && loadedDbRef) _remoteAssetsManager->ReleaseAsset(*loadedDbRef);
  loadedDbRef.reset();
}

engine::Template NewAchievementWindow::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        using namespace new_achievement_window;
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // The content starts hidden, while the window component itself sits on the root above it.
        content.gameObject().SetActive(false);
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kDim, true);
        auto& card = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 0}, {860, 1000});
        ui_nodes::Plate(card, kCard, true);
        auto& window = root.AddComponent<NewAchievementWindow>();
        // Offsets are to centres, so from the top of the card the name takes 40 to 140, the badge
        // 200 to 600 and the description 620 to 760. The button, centred 120 above the bottom of
        // the 1000 high card, takes 815 to 945.
        window.nameText = &ui_nodes::Label("Name", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {780, 100}, 56, kInk);
        window.image = &ui_nodes::Plate(ui_nodes::Node("Badge", card, {0.5f, 1}, {0, -400}, {400, 400}),
                                        engine::Color::white());
        window.descriptionText =
            &ui_nodes::Label("Description", card, {0.5f, 1}, {0.5f, 1}, {0, -690}, {780, 140}, 40, kInk);
        auto& buttonRt = ui_nodes::Node("MainButton", card, {0.5f, 0}, {0, 120}, {480, 130});
        auto& face = ui_nodes::Plate(buttonRt, kButton, true);
        auto& button = buttonRt.gameObject().AddComponent<MButton_Click>();
        button.buttonFaceImage = &face;
        auto& caption = ui_nodes::Node("Label", buttonRt, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        ui_nodes::AddText(caption, 44, engine::Color::white());
        // The caption is created without words of its own; they come from the term with this key.
        ui_nodes::Term(caption, "Main/ok");
        QA_TRACE(QaId::Tag(&button, "new_achievement_main"));
        window.mainButton = &button;
        window.contentRootT = &content;
      },
      true);
}
