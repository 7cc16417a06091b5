#pragma once

#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// The last answer of the device to the local notifications permission request.
DROMAK_ENUM(ENotificationPermissionState, int, Denied = 0, Authorized = 1)

DROMAK_TYPE(ENotificationPermissionState, "Platform.Notifications.ENotificationPermissionState")
