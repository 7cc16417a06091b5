#include "app/LeastFormsInstaller.h"

#include "engine/di/Container.h"

namespace app {

// Every neighbour bound here so far has been built and is bound by its own installer.
void LeastFormsInstaller::InstallBindings(engine::di::Container&) {}

}  // namespace app
