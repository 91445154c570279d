#include "game/social/set_user_data_view.h"
