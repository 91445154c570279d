#include "game/social/user_data_view.h"
