/*
 * Passes once the test program builds and starts; no engine behaviour is checked.
 */
#include <gtest/gtest.h>

TEST(Build, CompilesAndLinks) { SUCCEED(); }
