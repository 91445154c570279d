#pragma once
// The two web pages the settings screen opens: what this server keeps and the terms of using it.

#include <string_view>

namespace hemline::server {

std::string_view PolicyPage();
std::string_view TermsPage();

}  // namespace hemline::server
