/*
 * Fills the shop screen from category and offer data, places the products area by whether there
 * are offers, and shows or hides the whole through a canvas group rather than by switching the
 * object off. Initialize stores the services through which Show and Hide later reach the HUD, so
 * it belongs before them. Product lookups go down through the kept section views, while offer
 * cards are read back from the scene.
 */
#include "features/shop/ui/ShopScreenView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopHudState.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopCategorySectionView.h"
#include "features/shop/ui/ShopOfferView.h"
#include "features/shop/ui/ShopProductView.h"
#include "ui/components/PagedScrollRect.h"
#include "ui/UIBackKey.h"
#include "ui/overlay/CurrenciesView.h"
#include "core/MFormat.h"
#include "engine/Log.h"

namespace shop_screen_view {

// Takes the children out of the layout at once; they are destroyed at the end of the frame.
void ClearChildren(engine::Transform* parent) {
  if (!parent) return;
  // A copy of the list, so that changes to the parent's children during the loop can't upset it.
  const std::vector<engine::Transform*> children = parent->children();
  for (engine::Transform* child : children) {
    child->gameObject().SetActive(false);
    engine::Object::Destroy(child->gameObject());
  }
}

}  // namespace shop_screen_view


void ShopScreenView::Awake() {
  // Hidden until shown.
  if (_view) {
    _view->alpha = 0;
    _view->interactable = false;
    _view->blocksRaycasts = false;
  }
  UIBackKey::On(gameObject()).button = _closeButton;
}

// Alpha is the only record of being shown; without a canvas group the screen counts as hidden.
bool ShopScreenView::IsShown() const { return _view && _view->alpha > 0; }

void ShopScreenView::Initialize(const std::vector<ShopCategoryUiData>& categories,
                                const std::vector<std::shared_ptr<ShopOfferUiData>>& offers, ShopViewServices services) {
  // The parameter is moved from here, so everything below has to pass on _services instead.
  _services = std::move(services);
  shop_screen_view::ClearChildren(_categoriesParent.get());
  shop_screen_view::ClearChildren(_offersParent.get());
  _categoryViews.clear();
  const engine::Template category = _services.Visual ? _services.Visual->CategoryPrefab() : engine::Template{};
  if (category.IsValid() && _categoriesParent)
    for (const auto& data : categories) {
      engine::GameObject& made = engine::Instantiate(category, _categoriesParent.get());
      auto* view = made.GetComponent<ShopCategorySectionView>();
      if (!view) continue;
      view->Initialize(data, _services);
      _categoryViews.emplace_back(view);
    }
  if (offers.empty()) {
    if (_offersPanel) _offersPanel->SetActive(false);
    PlaceProducts(WithoutOffersTopOffset);
    return;
  }
  if (_offersPanel) _offersPanel->SetActive(true);
  PlaceProducts(WithOffersTopOffset);
  for (const auto& offer : offers) {
    const engine::Template tmpl = _services.Visual ? _services.Visual->GetOfferPrefab(offer->ProductPrefabName) : engine::Template{};
    if (!tmpl.IsValid() || !_offersParent) {
      engine::Log::Error("[ShopScreenView]: Skip offer " + offer->Id + ", prefab not found: " + offer->ProductPrefabName);
      continue;
    }
    engine::GameObject& made = engine::Instantiate(tmpl, _offersParent.get());
    if (auto* view = made.GetComponent<ShopOfferView>()) view->Initialize(offer, _services, _pagedScrollRect.get());
  }
  // Comes after the loop, so the offer cards already hang under the strip when paging starts. The
  // task is not awaited.
  if (_pagedScrollRect) {
    engine::Task<> paging = _pagedScrollRect->Init();
    paging.Forget();
  }
}

void ShopScreenView::Show() {
  // A show over an open shop keeps its place among the views.
  if (!IsShown()) UIBackKey::On(gameObject()).Opened();
  if (_view) {
    _view->alpha = 1;
    _view->interactable = true;
    _view->blocksRaycasts = true;
  }
  if (_currenciesView) {
    const std::shared_ptr<IShopHudState> hud = _services.Hud;
    // Holds the HUD by its own shared pointer and does not capture the screen. Services given by a
    // later Initialize reach this source only at the next Show.
    _currenciesView->PowerSource = [hud] { return hud ? hud->MaxPlayerPower() : 0; };
    _currenciesView->DrawCurrencies();
  }
  if (_powerText)
    _powerText->SetText(MFormat::SplitThousands(_services.Hud ? _services.Hud->MaxPlayerPower() : 0, true));
  if (_services.Hud) _services.Hud->SetGameUIState(EGameUIState::None);
}

void ShopScreenView::Hide() {
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  // Read before it is zeroed: only a screen that was showing changes the HUD state, so a repeated
  // Hide leaves that state alone.
  const float alpha = _view ? _view->alpha : 0;
  if (_view) {
    _view->alpha = 0;
    _view->interactable = false;
    _view->blocksRaycasts = false;
  }
  if (alpha > 0 && _services.Hud) _services.Hud->SetGameUIState(EGameUIState::Vovurido);
}

ShopProductView* ShopScreenView::GetProductView(const std::string& productId) const {
  for (const auto& view : _categoryViews)
    if (view)
      if (ShopProductView* found = view->FirstOrDefault(productId)) return found;
  return nullptr;
}

std::vector<ShopOfferView*> ShopScreenView::OfferViews() const {
  std::vector<ShopOfferView*> views;
  if (!_offersParent) return views;
  // Cards cleared by a new Initialize stay in the hierarchy until the frame ends but are inactive,
  // so this check leaves them out.
  for (engine::Transform* child : _offersParent->children())
    if (child->gameObject().activeSelf())
      if (auto* view = child->gameObject().GetComponent<ShopOfferView>()) views.push_back(view);
  return views;
}

void ShopScreenView::PlaceProducts(int topOffset) {
  if (_productsViewport) {
    // The viewport clips the list below the header; the list starts at the viewport's top.
    _productsViewport->SetOffsetMax({_productsViewport->offsetMax().x, -static_cast<float>(ProductsAreaTop + topOffset)});
    // The viewport already carries the offset, 120 + 150 = 270 without offers and 120 + 470 = 590
    // with them. Padding left from the template would push the list down a second time.
    if (_productsVerticalLayoutGroup) _productsVerticalLayoutGroup->padding.top = 0;
  } else if (_productsVerticalLayoutGroup) {
    _productsVerticalLayoutGroup->padding.top = topOffset;
  }
}
