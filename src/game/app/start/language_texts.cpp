/*
 * Resolves text ids against the shared language table once it is loaded, and until then against a
 * private copy read on first need.
 */
#include "game/app/start/language_texts.h"

#include <algorithm>

#include "game/app/assets/resource_mgr.h"
#include "game/app/global.h"
#include "game/data/config_tables.h"

namespace hemline::game {

LanguageTexts::LanguageTexts() = default;
LanguageTexts::~LanguageTexts() = default;

const LanguageConfig* LanguageTexts::Table() const {
  if (const auto* loaded = Global::GetData<LanguageConfig>()) {
    early_.reset();  // the loading screen's copy serves from now on
    return loaded;
  }
  if (!early_tried_) {
    // Set before the read, so a table that fails to load is not read again on every lookup.
    early_tried_ = true;
    std::unique_ptr<TableAsset> table = Core::ResourceMgr::Instance().LoadTable("LanguageConfig");
    if (auto* texts = dynamic_cast<LanguageConfig*>(table.get())) {
      // Ownership moves only after the cast has succeeded; an asset of another type is freed with
      // `table`.
      table.release();
      early_.reset(texts);
    }
  }
  return early_.get();
}

std::optional<std::string> LanguageTexts::Find(std::string_view id) const {
  const LanguageConfig* table = Table();
  if (!table) return std::nullopt;
  // An unknown id has to give nothing, so the rows are searched before Get_Text is asked.
  const bool known = std::any_of(table->data_cache.begin(), table->data_cache.end(),
                                 [&](const LanguageData& row) { return row.code == id; });
  if (!known) return std::nullopt;
  return table->Get_Text(id);
}

}  // namespace hemline::game
