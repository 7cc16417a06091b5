#pragma once

// The reactive subset in one include.
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Sources.h"
#include "engine/rx/Subject.h"
