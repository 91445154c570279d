#include "game/social/user_data_item.h"
