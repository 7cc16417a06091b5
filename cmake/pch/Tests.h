// Precompiled for the test executables: the standard headers, GoogleTest and GoogleMock.
#include "cmake/pch/Library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
