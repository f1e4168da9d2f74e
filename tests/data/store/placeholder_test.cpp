/*
 * One test that passes as soon as the program builds.
 */
#include <gtest/gtest.h>
TEST(StorePlaceholder, Builds) { SUCCEED(); }
