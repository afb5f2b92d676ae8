/*
 * Checks that core/context.h compiles and QVConfig stays 256 bytes.
 */
#include <gtest/gtest.h>

#include "core/context.h"

TEST(Build, ContextHeaderCompiles) { EXPECT_EQ(sizeof(QVConfig), 256u); }
