/*
 * Builds the scrolling list of contest levels and handles a tap on a cell. LevelView::Init clones
 * one row for every two levels, AddObject fills the cells through
 * levelCityItem::UpdateNameAndIcon, and RefreshHeight then sizes the content and scrolls it to the
 * current level. A cell keeps a 0-based index, while Storage, GameDataTool and MapView count
 * levels from 1, so the code converts between the two. A tap stores the selection, opens MapView
 * if needed and has it show that city's card.
 */
#include "game/contest/level_view.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/contest/contest_common.h"
#include "game/contest/map_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

using contest::Show;
using engine::GameObject;

constexpr engine::Color kCurrentName{0x5B / 255.0f, 1, 0x5F / 255.0f, 1};  // #5BFF5F
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kLockedPlate{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};
constexpr float kListRoom = 300;
constexpr int kBasePlates = 6;

engine::Image* Plate(GameObject& cell) {
  GameObject* plate = cell.Find("ImgBase");
  return plate ? plate->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// ---- A cell ------------------------------------------------------------------------------------

void levelCityItem::FindParts() {
  // The cell's parts by their fixed names, when the template did not bind them.
  GameObject& cell = gameObject();
  if (!Icon)
    if (GameObject* icon = cell.Find("Icon")) Icon = icon->GetComponent<engine::Image>();
  if (!seleObj) seleObj = cell.Find("sele");
  if (!lockObj) lockObj = cell.Find("lock");
  if (!nameText)
    if (GameObject* name = cell.Find("name")) nameText = name->GetComponent<engine::Text>();
}

void levelCityItem::OnEnable() {
  FindParts();
  // bound_ keeps a second enabling from adding another listener, which would run OnClickSelf twice
  // for one tap. It is set only once Icon is found, so a cell enabled without its icon tries again
  // next time.
  if (bound_ || !Icon) return;
  bound_ = true;
  if (auto* button = Icon->gameObject().GetComponent<engine::Button>())
    ButtonExtension::AddListener(*button, [this] { OnClickSelf(); });
}

// Reading the state again at each update lets a change of the current level in Storage show
// without the cells being rebuilt.
void levelCityItem::OnUpdate() { InitTheItemState(selfIndex); }

void levelCityItem::UpdateNameAndIcon(int index, const std::string& id,
                                      const std::string& icon_name) {
  FindParts();
  if (nameText) {
    nameText->SetTextId(id);
    if (GameObject* level = nameText->gameObject().Find("txt_Level"))
      if (auto* text = level->GetComponent<engine::Text>())
        text->SetText("LEVEL " + std::to_string(index + 1));
  }
  if (Icon) {
    if (const auto* icons = Global::GetData<CityIconConfig>()) {
      if (auto icon = icons->GetCityIcon(icon_name)) Icon->SetSprite(*icon);
    } else {
      Icon->SetSprite(icon_name);
    }
  }
  // Index 7 gives 7 % 6 = 1, the second plate. The second modulo keeps the index in range if
  // cityBase holds fewer than six, and the empty test avoids a modulo by zero.
  if (engine::Image* plate = Plate(gameObject()))
    if (!cityBase.empty())
      plate->SetSprite(cityBase[static_cast<std::size_t>(index % kBasePlates) % cityBase.size()]);
  InitTheItemState(index);
  selfIndex = index;
}

// With the current level at 3, index 2 is highlighted, 0 and 1 are open, and 3 upwards is locked.
void levelCityItem::InitTheItemState(int index) {
  const int current = Storage::CurrentPlayGameLevel();
  ShowSele(index + 1 == current);
  ShowLock(index > current - 1);
}

void levelCityItem::ShowSele(bool isTrue) {
  Show(seleObj, isTrue);
  if (nameText) nameText->SetColor(isTrue ? kCurrentName : kWhite);
}

void levelCityItem::ShowLock(bool isTrue) {
  Show(lockObj, isTrue);
  if (engine::Image* plate = Plate(gameObject())) plate->SetColor(isTrue ? kLockedPlate : kWhite);
}

void levelCityItem::OnClickSelf() {
  engine::log::Info("点的是哪个城市--" + std::to_string(selfIndex));
  ViewManager* vm = ViewManager::Instance();
  if (vm) vm->CloseView<LevelView>();
  // Stored before the map opens because MapView::Init and Open read the selection to centre a city
  // and fill the card.
  GameDataTool::SetSelect_stage(selfIndex + 1);
  MapView* map = vm ? vm->GetView<MapView>() : nullptr;
  if (vm && (!map || map->GetStatu() != ViewStatu::开启)) {
    if (MapView* opened = vm->OpenView<MapView>()) map = opened;
    if (!map) map = vm->GetView<MapView>();
    // Opening centres the current city; the tapped one is selected again below.
    GameDataTool::SetSelect_stage(selfIndex + 1);
  }
  if (map) {
    // Opening the map may already have started a card, and ShowCityCard returns early while
    // IsShowCityCarding is set. A zero duration puts away a card that is up before the call
    // returns; clearing the flag then lets SearchTheCity open this city's card. A locked city gets
    // its card too, with the play button disabled by SetCityCardContent.
    map->HideCityCard(0);
    map->IsShowCityCarding = false;
    map->SearchTheCity(selfIndex + 1);
  }
}

// ---- The list ----------------------------------------------------------------------------------

void LevelView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  LevelConfigData = Global::GetData<LevelConfig>();
  Show(rowTemplate, false);
  if (!LevelConfigData || !listContent || !rowTemplate) return;
  const int levels = static_cast<int>(LevelConfigData->data_cache.size());
  // Two cities to a row; an odd last city gets a row of its own, its second cell hidden.
  const int rows = (levels + 1) / 2;
  for (int r = 0; r < rows; ++r) AddObject(r);
  RefreshHeight();
}

// Dereferences the template, the list and the config without a test, so Init checks all three
// first. With 7 levels, row 3 shows index 6 and hides the cell for index 7.
void LevelView::AddObject(int r) {
  GameObject& row = engine::Instantiate(*rowTemplate, listContent.Get());
  row.SetName("row" + std::to_string(r));
  row.SetActive(true);
  objects.emplace_back(row);
  const int levels = static_cast<int>(LevelConfigData->data_cache.size());
  const char* cells[] = {"cityItem1", "cityItem2"};
  for (int k = 0; k < 2; ++k) {
    GameObject* cell = row.Find(cells[k]);
    if (!cell) continue;
    const int index = 2 * r + k;
    cell->SetActive(index < levels);
    if (index >= levels) continue;
    const LevelData& level = LevelConfigData->data_cache[static_cast<std::size_t>(index)];
    if (auto* item = cell->GetComponent<levelCityItem>())
      item->UpdateNameAndIcon(index, level.LevelName, level.ImgPath);
  }
}

// Inactive children are left out, and spacing is added once per row: three rows of 200 with
// spacing 10 give 630, and kListRoom makes that 930.
void LevelView::RefreshHeight() {
  engine::log::Info("刷新Content的高度--");
  float spacing = 0;
  if (auto* layout = listContent->GetComponent<engine::VerticalLayoutGroup>())
    spacing = layout->spacing();
  float height = 0;
  for (std::size_t i = 0; i < listContent->childCount(); ++i) {
    GameObject& child = listContent->GetChild(i);
    if (!child.activeSelf()) continue;
    if (engine::RectTransform* rect = child.rectTransform()) height += rect->size().y + spacing;
  }
  if (engine::RectTransform* content = listContent->rectTransform())
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::kVertical, height + kListRoom);
  SetScrollRollValue(Storage::CurrentPlayGameLevel());
}

// Brings the level's share of the content to mid-screen: 6000 high, 30 levels, level 15 and a 1920
// screen give 6000 / 30 * 15 - 960 = 2040. It reads the content's height, so RefreshHeight sets
// that first.
void LevelView::SetScrollRollValue(int level) {
  engine::RectTransform* content = listContent ? listContent->rectTransform() : nullptr;
  if (!content || !LevelConfigData || LevelConfigData->data_cache.empty()) return;
  const float levels = static_cast<float>(LevelConfigData->data_cache.size());
  const float height = content->size().y;
  const float y = height / levels * static_cast<float>(level) -
                  static_cast<float>(static_cast<int>(Global::ScreenSize.y) / 2);
  content->SetLocalPosition({0, y, 0});
}

void LevelView::RegisterButtons() {}
void LevelView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void LevelView::Close() { ViewBase::Close(); }

}  // namespace hemline::game
