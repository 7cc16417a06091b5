#pragma once

// The whole task library in one include.
#include "engine/task/AsyncLazy.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Timeout.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/task/WhenAny.h"
#include "engine/task/Worker.h"
