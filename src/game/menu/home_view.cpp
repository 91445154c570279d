#include "game/menu/home_view.h"

namespace hemline::game {

void HomeView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void HomeView::RegisterButtons() {}
void HomeView::OnClickedStart() {}
void StartFirstContestDressUp() {}

}  // namespace hemline::game
