#include "game/social/user_conmment_view.h"
