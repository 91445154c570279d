/*
 * Checks that a comma-separated text becomes a list of names: the list's old content is replaced,
 * blanks around names are dropped, and a text of blanks alone gives an empty list.
 */
#include "engine/scene/field_text.h"

#include <gtest/gtest.h>

namespace hemline::engine {
namespace {

TEST(FieldText, NameListsSplitAtCommasAndRefuseEmptyNames) {
  std::vector<std::string> names{"left over"};
  ASSERT_TRUE(ParseFieldText("ui_btn_red, ui_btn_sky,ui_btn_mint", names));
  EXPECT_EQ(names, (std::vector<std::string>{"ui_btn_red", "ui_btn_sky", "ui_btn_mint"}));
  ASSERT_TRUE(ParseFieldText("  ", names));
  EXPECT_TRUE(names.empty());
  // A comma promises a name on both sides, so a gap or a trailing comma fails the whole text.
  EXPECT_FALSE(ParseFieldText("a,,b", names));
  EXPECT_FALSE(ParseFieldText("a,", names));
}

}  // namespace
}  // namespace hemline::engine
