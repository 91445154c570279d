/*
 * Looks up strCode in the language table and writes the result over the label. Refresh can run
 * repeatedly, as on enable and again on start, because it works from strCode and never from the
 * label's present text.
 */
#include "game/app/widgets/text_tool.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/app/global.h"
#include "game/data/config_tables.h"

namespace hemline::game {

namespace {
constexpr const char* kMissingText = "NA";
}

void TextTool::OnCreate() { Global::T = *this; }

void TextTool::OnEnable() { Refresh(); }

void TextTool::OnStart() { Refresh(); }

void TextTool::Refresh() {
  if (strCode.empty()) return;
  engine::Text* label = GetComponent<engine::Text>();
  if (!label) return;
  text = *label;
  const auto* table = Global::GetData<LanguageConfig>();
  // The fallback is for a null table; with a table, the label takes whatever Get_Text returns.
  label->SetText(table ? table->Get_Text(strCode) : kMissingText);
}

}  // namespace hemline::game
