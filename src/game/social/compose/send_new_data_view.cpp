#include "game/social/compose/send_new_data_view.h"

namespace hemline::game {

void SendNewDataView::Open(ViewDataPtr data) {
  m_ViewData = data;
  ViewBase::Open(data);
}

void SendNewDataView::OnUpdate() {}

}  // namespace hemline::game
