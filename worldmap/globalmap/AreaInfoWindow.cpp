/*
 * Fills the window afresh on each show and starts the travel from its button. OnShow launches
 * DrawAsync without waiting for it; the draw writes the texts first, waits for the banner, and
 * then sets the picture, the button and the goods icons. The close handler is taken from the data
 * during the draw and used up by the next hide, unless Enter drops it first.
 */
#include "worldmap/globalmap/AreaInfoWindow.h"

#include <string>
#include <utility>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/IGoodsController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/MButton.h"
#include "ui/drawers/MDrawer.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/globalmap/GlobalMapManager.h"

void AreaInfoWindow::OnShow() {
  UIScreen::OnShow();
  DrawAsync().Forget();
}

void AreaInfoWindow::OnHide() {
  UIScreen::OnHide();
  if (_areaBannerDataProvider) _areaBannerDataProvider->ReleaseBanners();
  // The member is emptied before the call, so the handler runs once even if it leads to another
  // hide.
  if (std::function<void()> onHide = std::exchange(_OnHide, {})) onHide();
}

engine::Task<> AreaInfoWindow::DrawAsync() {
  // Icons left from the previous draw would otherwise stay beside the new ones.
  for (const engine::Ref<MDrawer>& drawer : _goodsDrawers)
    if (drawer) engine::Object::Destroy(&drawer->gameObject());
  _goodsDrawers.clear();
  // Kept in a local because the data can change during the wait below. If the window opens for 2
  // and then for 3, the first draw resumes with 2, finds 3 in the data and stops.
  const int index = data.MapIndex;
  if (const auto texts = LocatedService<IDistrictAreaLocalizationProvider>()) {
    if (_nameText) _nameText->SetText(texts->GetAreaNameLocalized(index));
    if (_descText) _descText->SetText(texts->GetAreaDescLocalized(index));
  }
  _OnHide = data.OnHide;

  const engine::Ref<AreaInfoWindow> self(this);
  if (_areaBannerImage && _areaBannerDataProvider) {
    // This copy keeps the provider alive through the wait, even if the window goes away meanwhile.
    const auto provider = _areaBannerDataProvider;
    engine::Task<std::shared_ptr<engine::Sprite>> load = provider->GetAreaBannerSprite(index);
    const std::shared_ptr<engine::Sprite> banner = co_await load;
    // The window shows another district by now: that draw writes its own banner.
    if (!self || data.MapIndex != index) co_return;
    if (banner) _areaBannerImage->SetSprite(banner);
  }
  if (_localizableImage) {
    const auto settings = LocatedService<IUserSettingsStorage>();
    // Locale 0 selects _spriteRu; any other locale, or no settings service, selects _spriteEn.
    _localizableImage->SetSprite(settings && settings->Locale() == 0 ? _spriteRu : _spriteEn);
  }
  if (_enterButton)
    _enterButton->OnClickSet([self] {
      if (self) self->Enter();
    });

  const auto goods = LocatedService<IGoodsController>();
  if (!goods || !_goodsDrawerPrefab) co_return;
  const auto db = VezaDB::inst();
  engine::Transform* parent = _goodsDrawerContainerT ? static_cast<engine::Transform*>(_goodsDrawerContainerT.get())
                                                     : &transform();
  for (const auto& good : goods->GetMapGoodInfos(index)) {
    MDrawer& drawer = engine::Instantiate(*_goodsDrawerPrefab, parent);
    drawer.gameObject().SetActive(true);
    drawer.Init({db ? db->GetGoodIconSprite(good.get()) : std::shared_ptr<engine::Sprite>()});
    drawer.Draw();
    _goodsDrawers.emplace_back(drawer);
  }
}

void AreaInfoWindow::Enter() {
  const int index = data.MapIndex;
  // Has to come before the window closes, because OnHide runs whatever handler is still stored.
  _OnHide = {};
  Show(false);
  if (GlobalMapManager* map = GlobalMapManager::Inst.get()) map->AnimateTravel(map->CurrentArea(), index);
}
