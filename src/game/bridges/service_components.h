#pragma once
// Lets templates name the services' scene components: the game-server client, the advert and
// analytics facade's screen, the attribution bridge and the ad wrapper. Call once before loading
// templates; calling again does no harm.

namespace hemline::game {

void RegisterServiceComponents();

}  // namespace hemline::game
