/*
 * Looks the address up among the enum's reflected names, so renaming a member changes the clip it
 * asks for.
 */
#include "game/app/audio/audio.h"

#include "engine/serial/enum_names.h"

namespace hemline::game {

std::string_view AudioAddress(Audio name) { return serial::EnumName(name); }

}  // namespace hemline::game
