#pragma once
// Texts of the reward screens: a language text by id, with its "{0}", "{1}" ... filled in.

#include <initializer_list>
#include <string>
#include <string_view>

namespace hemline::game {

// The current language's text of `id`; "NA" when the table or the id is missing.
std::string RewardText(std::string_view id);
// `pattern` with every "{i}" replaced by the i-th argument; other braces stay as they are.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace hemline::game
