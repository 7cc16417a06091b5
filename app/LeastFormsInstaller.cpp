#include "app/LeastFormsInstaller.h"

#include "engine/di/Container.h"
#include "platform/signin/AuthPopupLeastForm.h"

namespace app {

void LeastFormsInstaller::InstallBindings(engine::di::Container& container) {
  // The sign-in popup the Quvix boot offer shows.
  container.BindInterfacesTo<AuthPopupLeastForm>().AsSingle();
}

}  // namespace app
