#pragma once
// Templates: a screen's or a cell's object tree, look, animations and bindings, written in XML
// (see docs/templates.md). A template is read once into a prototype kept out of sight; each use
// copies it into the scene, so copies are named "<name>(Clone)" and references inside a copy point
// into that copy. Everything a template names is checked while it loads: components, fields,
// styles, included templates, the objects that references point at, sprites and text ids. A
// mistake is a TemplateError whose message starts with the file and line.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace hemline::render {
class AssetIndex;
}

namespace hemline::engine {

class GameObject;

class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// Components that name assets check them once their fields are set; the message says what is
// missing.
class LoadCheck {
 public:
  virtual ~LoadCheck() = default;
  virtual std::optional<std::string> CheckLoaded() const = 0;
};

class TemplateLibrary {
 public:
  // Where the file of a named template is; nothing for an unknown name.
  using Locate = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

  explicit TemplateLibrary(Locate locate);
  // Templates by address in the asset index, which must outlive the library.
  static TemplateLibrary FromIndex(const render::AssetIndex& index);
  // Every "<name>.xml" of a folder, by name.
  static TemplateLibrary FromFolder(std::filesystem::path folder);
  ~TemplateLibrary();
  TemplateLibrary(TemplateLibrary&&) noexcept;
  TemplateLibrary& operator=(TemplateLibrary&&) noexcept;

  // The prototype of a template, read on first use. Throws TemplateError.
  const GameObject& Load(std::string_view name);
  // Reads a template from text instead of a file; `file` names it in errors.
  const GameObject& LoadText(std::string_view name, std::string_view xml, std::string file);
  // A copy of the template under parent (a root of the active scene when null).
  GameObject& Instantiate(std::string_view name, GameObject* parent = nullptr);

  // Loads each named template, collecting the errors instead of stopping at the first.
  std::vector<std::string> LoadEach(const std::vector<std::string>& names);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::engine
