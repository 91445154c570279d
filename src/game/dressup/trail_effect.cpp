#include "game/dressup/trail_effect.h"

namespace hemline::game {

void TrailEffect::Init(ViewDataPtr data) { ViewBase::Init(data); }
void TrailEffect::Open(ViewDataPtr data) { ViewBase::Open(data); }
void TrailEffect::Close() { ViewBase::Close(); }

}  // namespace hemline::game
