#pragma once
// The pop-up that tells the player the current contest's brief: its picture, title and text.

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/basic_types.h"

namespace hemline::game {

struct ThemeInfoViewData : ViewData {
  std::function<void()> CloseCallback;  // run once when the pop-up closes; may be empty
};

class ThemeInfoView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  void SetData();
  void OnClickClose();

  engine::Handle<engine::GameObject> BoardBox;  // the panel; the tutorial points at it
  engine::Handle<engine::Image> ImgBG;
  engine::Handle<engine::Text> TextTitle;
  engine::Handle<engine::Text> TextContent;
  engine::Handle<engine::Button> btnClose;
  // The brief pictures, by the names the brief rows give.
  SpriteAtlas bgSpriteAtlas;

 private:
  std::shared_ptr<ThemeInfoViewData> _data;

 public:
  BOOST_DESCRIBE_CLASS(ThemeInfoView, (ViewBase),
                       (BoardBox, ImgBG, TextTitle, TextContent, btnClose), (), ())
};

}  // namespace hemline::game
