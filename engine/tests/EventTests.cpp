#include "engine/Event.h"

#include <gtest/gtest.h>

TEST(EventTest, Placeholder) { SUCCEED(); }
