#include "game/social/social_data_view.h"
