#pragma once
// Names for new accounts, so that a first-time player is somebody before they choose a name.

#include <string>

namespace hemline::server {

// Two words, such as "Velvet Heron"; never longer than a name may be.
std::string PleasantName();

}  // namespace hemline::server
