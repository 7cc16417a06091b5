#pragma once

// The type registry and type-name helpers live with the record descriptions.
#include "engine/serialization/Record.h"
