#include "engine/core/type_name.h"

#include <gtest/gtest.h>

namespace hemline::engine {
namespace {

struct Plain {};

struct Outer {
  struct Inner {
    using NamedClass = Inner;
    static constexpr std::string_view kTypeName = "Outer.Inner";
  };
};

// Takes its base's members but not its base's name.
struct FromInner : Outer::Inner {};

TEST(TypeNameTest, NamespacesDropWhileNestedClassesKeepTheirOuterClass) {
  EXPECT_EQ(TypeName<Plain>(), "Plain");
  EXPECT_EQ(TypeName<Outer::Inner>(), "Outer.Inner");
  EXPECT_EQ(TypeName<FromInner>(), "FromInner");
}

}  // namespace
}  // namespace hemline::engine
