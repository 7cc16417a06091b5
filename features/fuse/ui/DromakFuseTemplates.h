#pragma once

// Registers the fuse screen's templates: the fuse view, its confirmation and the mini card.
void RegisterDromakFuseTemplates();
