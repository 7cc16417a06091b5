// Precompiled for the libraries whose files mostly build or read JSON: the standard headers and the JSON
// library.
#include "cmake/pch/Library.h"
#include "engine/json/JsonLibrary.h"
