/*
 * Checks that described structs turn into JSON text and back, and that a failed read names the
 * place that did not fit. The Boost.Describe lists beside the types tell the serializer which
 * members and enumerators exist.
 */
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

namespace hemline::serial {
namespace {

enum class Shade : int { Pale = 1, 深色 = 2 };
BOOST_DESCRIBE_ENUM(Shade, Pale, 深色)

struct Inner {
  float weight = 0.1f;
  std::vector<bool> flags;
};
// The order of this list is also the order of values in the positional form, tested below with an
// array.
BOOST_DESCRIBE_STRUCT(Inner, (), (weight, flags))

struct Outer {
  int id = 0;
  std::string name;
  Shade shade = Shade::Pale;
  std::vector<Inner> inner;
};
BOOST_DESCRIBE_STRUCT(Outer, (), (id, name, shade, inner))

TEST(RecordJson, WritesFieldsInOrderAndReadsThemBack) {
  Outer out{.id = 3, .name = "a", .shade = Shade::深色, .inner = {Inner{0.1f, {true, false}}}};
  EXPECT_EQ(ToJson(out),
            R"({"id":3,"name":"a","shade":2,"inner":[{"weight":0.1,"flags":[true,false]}]})");
  EXPECT_EQ(ToJson(out, EnumForm::Name),
            R"({"id":3,"name":"a","shade":"深色","inner":[{"weight":0.1,"flags":[true,false]}]})");
  Outer back;
  ASSERT_TRUE(FromJson(ToJson(out, EnumForm::Name), back, EnumForm::Name));
  EXPECT_EQ(back.shade, Shade::深色);
  // Compared exactly: the short text 0.1 must read back as the very same float.
  EXPECT_EQ(back.inner.at(0).weight, 0.1f);
  EXPECT_EQ(back.inner.at(0).flags, (std::vector<bool>{true, false}));
}

TEST(RecordJson, NamesTheFieldThatDoesNotFit) {
  struct Case {
    const char* json;
    const char* where;
  };
  // The third case shows the path into a list: element 0 passes, as a whole number fits a float,
  // and element 1 fails on a boolean. The fourth number is too large for a 32-bit int.
  const Case cases[] = {
      {R"({"id":"x"})", "id"},
      {R"({"shade":"Dark"})", "shade"},
      {R"({"inner":[{"weight":1},{"weight":true}]})", "inner[1].weight"},
      {R"({"id":99999999999})", "id"},
      {R"({"id":)", ""},
  };
  for (const auto& c : cases) {
    Outer value;
    std::string error;
    EXPECT_FALSE(FromJson(c.json, value, EnumForm::Name, &error)) << c.json;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
  Inner positional;
  ASSERT_TRUE(FromJson(R"([2.5,[true]])", positional));
  EXPECT_EQ(positional.weight, 2.5f);
  // An array must give every field, while an object, as below, may leave some out.
  EXPECT_FALSE(FromJson(R"([2.5])", positional));

  Outer partial;
  ASSERT_TRUE(FromJson(R"({"name":"only"})", partial));
  EXPECT_EQ(partial.id, 0);
  EXPECT_EQ(EnumFromName<Shade>("深色"), Shade::深色);
  // Shade has a fixed underlying type, so the cast is well defined although no enumerator has the
  // value 9.
  EXPECT_EQ(EnumName(static_cast<Shade>(9)), "");
}

}  // namespace
}  // namespace hemline::serial
