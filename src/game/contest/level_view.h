#pragma once
// The level list: every contest city, two to a row, the current one highlighted and the ones
// above it locked. Tapping a city closes the list and shows that city on the map with its card.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/config_tables.h"

namespace hemline::game {

// One city of the list.
class levelCityItem : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;  // carries the cell's button
  engine::Handle<engine::GameObject> seleObj;
  engine::Handle<engine::GameObject> lockObj;
  engine::Handle<engine::Text> nameText;  // with a child text "txt_Level"
  // The six base plates, by address; cities take them in turn.
  std::vector<std::string> cityBase = {"level_base_0", "level_base_1", "level_base_2",
                                       "level_base_3", "level_base_4", "level_base_5"};
  int selfIndex = 0;  // 0-based level index

  void UpdateNameAndIcon(int index, const std::string& id, const std::string& icon_name);
  void InitTheItemState(int index);
  void ShowSele(bool isTrue);
  void ShowLock(bool isTrue);
  void OnClickSelf();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FindParts();
  bool bound_ = false;

 public:
  BOOST_DESCRIBE_CLASS(levelCityItem, (engine::Component),
                       (Icon, seleObj, lockObj, nameText, selfIndex), (), ())
};

class LevelView : public ViewBase {
 public:
  void Close() override;
  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;

  engine::Handle<engine::GameObject> listContent;
  engine::Handle<engine::GameObject> rowTemplate;  // two cells "cityItem1" and "cityItem2"
  std::vector<engine::Handle<engine::GameObject>> objects;
  const LevelConfig* LevelConfigData = nullptr;

  void AddObject(int r);
  void RefreshHeight();
  void SetScrollRollValue(int level);

 public:
  BOOST_DESCRIBE_CLASS(LevelView, (ViewBase), (listContent, rowTemplate), (), ())
};

}  // namespace hemline::game
