#pragma once
// How the top bar looks over the active screen.

#include <boost/describe/enum.hpp>

namespace hemline::game {

enum class CurrencyMode : int {
  None = 0,    // slid out of sight
  Mode_1 = 1,  // avatar group shown, back button hidden
  Mode_2 = 2,  // back button shown, avatar group hidden
  Mode_3 = 3,  // both hidden, the bar stays where it is
};
BOOST_DESCRIBE_ENUM(CurrencyMode, None, Mode_1, Mode_2, Mode_3)

}  // namespace hemline::game
