#include "ui/modal/AlertPopupInstaller.h"

#include "ui/ICurrencyVisualProvider.h"
#include "ui/IEventVisualProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "core/ILocalization.h"
#include "ui/ModalPopupController.h"
#include "ui/modal/ModalPopupView.h"

AlertPopupInstaller::AlertPopupInstaller() : _modalPopupView(ModalPopupView::MakeTemplate()) {}

void AlertPopupInstaller::InstallBindings(engine::di::Container& container) {
  engine::GameObject& holder = engine::GameObject::CreateUI(ModalPopupView::ObjectName);
  auto& canvas = holder.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = ModalPopupView::SortingOrder;
  auto& scaler = holder.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  engine::Object::DontDestroyOnLoad(holder);
  container.Bind<ModalPopupView>().FromNewTemplate<ModalPopupView>(_modalPopupView, &holder.transform()).AsSingle();
  container.BindInterfacesTo<ModalPopupController>().AsSingle();
}
