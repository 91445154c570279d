#pragma once
// What the interface shows for a text id: the language table's text in the current language.
// Templates name their texts by id, and are checked while they load, which can be before the
// loading screen has loaded the table; until then the table is read once on its own for them.

#include <memory>

#include "engine/ui/ui_services.h"

namespace hemline::game {

class LanguageConfig;

class LanguageTexts : public engine::TextResolver {
 public:
  LanguageTexts();
  ~LanguageTexts() override;

  std::optional<std::string> Find(std::string_view id) const override;

 private:
  const LanguageConfig* Table() const;

  mutable std::unique_ptr<LanguageConfig> early_;  // read before the loading screen's copy
  mutable bool early_tried_ = false;
};

}  // namespace hemline::game
