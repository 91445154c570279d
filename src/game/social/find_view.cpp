#include "game/social/find_view.h"
