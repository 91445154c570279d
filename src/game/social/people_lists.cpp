#include "game/social/people_lists.h"
