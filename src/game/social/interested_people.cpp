#include "game/social/interested_people.h"
