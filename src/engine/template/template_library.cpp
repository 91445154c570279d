/*
 * Builds object trees from XML templates and keeps each as an inactive prototype to copy. Load
 * goes through Prototype, which finds or parses the Document, makes the objects and components top
 * down, then binds references and lastly runs the components' own checks. Styles and nested
 * instances are laid down first and the element's own attributes and children over them, so the
 * most specific value wins. Documents and prototypes are cached by name in Impl, and the
 * prototypes hang under one holder object in the kept scene. Errors in a template are thrown as
 * TemplateError with file and line.
 */
#include "engine/template/template_library.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/render/asset_index.h"
#include "engine/scene/field_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_components.h"

namespace hemline::engine {
namespace {

constexpr const char* kHolderName = "Templates";
constexpr char kReferenceMark = '@';

// One parsed template file. The library's map owns it through a pointer, so its address stays put
// while includes, references and nodes point to it.
struct Document {
  std::string name;
  std::string file;
  // Kept after parsing because Line counts the newlines in it.
  std::string source;
  pugi::xml_document xml;
  // Not owned; these point into the library's map of documents.
  std::vector<Document*> includes;
  std::map<std::string, pugi::xml_node, std::less<>> styles;

  int Line(const pugi::xml_node& node) const {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
    return 1 + static_cast<int>(std::count(source.begin(),
                                           source.begin() + std::min(offset, source.size()), '\n'));
  }
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const {
    throw TemplateError(file, Line(node), message);
  }
};

// A reference to bind once the whole tree exists.
struct Reference {
  // Document and node are kept only to report the file and line if binding fails.
  const Document* document;
  pugi::xml_node node;
  Component* component;
  std::string field;
  std::string path;
};

bool SafeName(std::string_view name) {
  // Slashes and dots are refused, so "../menu" does not pass. The cast is needed because isalnum
  // is undefined for negative char values.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // text, which Parse rejects as having no root element.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The field as the component lists it: fields are declared with a trailing underscore, which a
// template may leave off.
std::string FieldName(const ComponentType& type, std::string_view attribute) {
  const std::vector<std::string> names = type.field_names();
  const std::string exact(attribute);
  // The exact name wins over the underscored one: "text" finds "text" if it is listed, else
  // "text_".
  if (std::find(names.begin(), names.end(), exact) != names.end()) return exact;
  const std::string underscored = exact + "_";
  if (std::find(names.begin(), names.end(), underscored) != names.end()) return underscored;
  // Neither form is listed: the name goes back as written, which also lets "enabled" through to
  // its own case in ApplyComponent.
  return exact;
}

std::vector<std::string> Words(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    // Spaces separate as well as the given character, so "big, red" gives "big" and "red", and a
    // style whose name holds a space cannot be listed.
    if (c == separator || c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The paths of a reference list ("@a,@b"): split at commas only, since object names may hold
// spaces ("Scroll View"), with the spaces around each path dropped.
std::vector<std::string> ReferencePaths(std::string_view text) {
  std::vector<std::string> paths;
  std::size_t start = 0;
  // For "@a, @b" the first round takes "@a" and sets start to 3, the second takes "@b" and sets it
  // to 7, past the size of 6. A trailing comma leaves start equal to the size, where substr still
  // works and gives an empty path that is dropped.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view path = text.substr(start, comma - start);
    while (!path.empty() && path.front() == ' ') path.remove_prefix(1);
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    if (!path.empty()) paths.emplace_back(path);
    start = comma + 1;
  }
  return paths;
}

}  // namespace

// The base is built before file_, so the message has read the file name by the time it is moved
// from.
TemplateError::TemplateError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(std::move(file)),
      line_(line) {}

// The library's state, shared by parsing and building, which call each other when a template holds
// an instance of another.
struct TemplateLibrary::Impl {
  ~Impl() {
    // The prototypes go with the library that made them.
    if (!Engine::Exists()) return;
    if (GameObject* kept = holder.Get()) Destroy(*kept);
  }

  Locate locate;
  std::map<std::string, std::unique_ptr<Document>, std::less<>> documents;
  // Handles, not pointers: the objects belong to the scene and can go before the library does, and
  // Get then gives null.
  std::map<std::string, Handle<GameObject>, std::less<>> prototypes;
  Handle<GameObject> holder;
  // Template names now being parsed or built, innermost last. MakeInstance refuses a name found
  // here, since building it would never end: with A holding B, the list is A, B, and an instance
  // of A inside B fails.
  std::vector<std::string> building;

  // ---- documents ----

  Document& Parse(std::string_view name, std::string source, std::string file) {
    auto document = std::make_unique<Document>();
    document->name = std::string(name);
    document->file = std::move(file);
    document->source = std::move(source);
    const pugi::xml_parse_result parsed =
        document->xml.load_buffer(document->source.data(), document->source.size());
    if (!parsed) {
      // There is no node to ask for a line when parsing fails, so the parser's own offset is
      // counted the same way as in Line.
      const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, parsed.offset));
      const int line =
          1 + static_cast<int>(std::count(
                  document->source.begin(),
                  document->source.begin() + std::min(at, document->source.size()), '\n'));
      throw TemplateError(document->file, line,
                          std::string("not well-formed XML: ") + parsed.description());
    }
    const pugi::xml_node root = document->xml.document_element();
    if (std::string_view(root.name()) != "template") {
      document->Fail(root, "the root element must be <template>");
    }
    // Taken before the pointer moves into the map; the document itself does not move.
    Document& kept = *document;
    documents[std::string(name)] = std::move(document);
    for (const pugi::xml_node& node : root.children()) {
      const std::string_view tag = node.name();
      // Styles are only recorded here and are read when an object names them. Objects are left to
      // BuildPrototype.
      if (tag == "style") {
        const std::string style = node.attribute("name").value();
        if (style.empty()) kept.Fail(node, "a style needs a name");
        if (!kept.styles.emplace(style, node).second)
          kept.Fail(node, "style '" + style + "' twice");
      } else if (tag == "include") {
        const std::string included = node.attribute("template").value();
        kept.includes.push_back(&DocumentFor(included, kept, node));
      } else if (tag != "object") {
        // Stray text between the elements has an empty name, so it is refused here too.
        kept.Fail(node, "unknown element <" + std::string(tag) + "> in a template");
      }
    }
    return kept;
  }

  Document& DocumentFor(std::string_view name, const Document& from, const pugi::xml_node& node) {
    if (auto found = documents.find(name); found != documents.end()) return *found->second;
    if (std::find(building.begin(), building.end(), name) != building.end()) {
      from.Fail(node, "template '" + std::string(name) + "' includes itself");
    }
    std::optional<std::filesystem::path> path = locate(name);
    if (!path) from.Fail(node, "no template '" + std::string(name) + "'");
    building.emplace_back(name);
    Document& parsed = Parse(name, ReadFile(*path), path->string());
    building.pop_back();
    return parsed;
  }

  std::optional<pugi::xml_node> FindStyle(const Document& document, std::string_view name,
                                          const Document*& owner) const {
    // The document's own style hides an included one of the same name. Includes are then searched
    // depth first in the order written. The owner is handed back because the style's nested styles
    // and line numbers belong to the file that holds it.
    if (auto found = document.styles.find(name); found != document.styles.end()) {
      owner = &document;
      return found->second;
    }
    for (const Document* included : document.includes) {
      if (auto found = FindStyle(*included, name, owner)) return found;
    }
    return std::nullopt;
  }

  // ---- building ----

  GameObject& Holder() {
    if (GameObject* kept = holder.Get()) return *kept;
    prototypes.clear();  // a new launch of the engine: the old prototypes are gone
    GameObject& made = GameObject::Create(kHolderName);
    // Everything below an inactive object is inactive in the hierarchy, so walks that skip
    // inactive objects, such as Scenes::EnabledComponents, pass the prototypes by.
    made.SetActive(false);
    // In the active scene the prototypes would be destroyed by the next scene load.
    Scenes::KeepAcrossScenes(made);
    holder = Handle<GameObject>(&made);
    return made;
  }

  // What one prototype gathers while it is being made. A nested template gets a Build of its own,
  // so its references are looked up from its own root.
  struct Build {
    GameObject* root = nullptr;
    std::vector<Reference> references;
    struct Made {
      const Document* document;
      pugi::xml_node node;
      Component* component;
    };
    // Components added by this template's elements, with the place to blame if their check fails.
    // Those copied in with an instance are not listed, as they were checked with their own
    // prototype.
    std::vector<Made> made;
  };

  GameObject& BuildPrototype(Document& document) {
    const pugi::xml_node root = document.xml.document_element();
    const pugi::xml_node object = root.child("object");
    if (!object) document.Fail(root, "template '" + document.name + "' has no <object>");
    if (object.next_sibling("object")) {
      document.Fail(object.next_sibling("object"), "a template has one root <object>");
    }
    Build build;
    try {
      MakeObject(document, object, &Holder(), build);
      // The order matters: a reference may name an object written further down, and a check may
      // look at fields that hold references.
      BindReferences(build);
      CheckLoaded(build);
    } catch (...) {
      // Takes the half-made tree off the holder. The root is still null if the first object had no
      // name.
      if (build.root) Destroy(*build.root);
      throw;
    }
    return *build.root;
  }

  GameObject& MakeObject(const Document& document, const pugi::xml_node& node, GameObject* parent,
                         Build& build) {
    const std::string name = node.attribute("name").value();
    if (name.empty()) document.Fail(node, "an <object> needs a name");
    // A child of that name made by a style is filled in, not doubled.
    if (parent && parent != holder.Get()) {
      for (std::size_t i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i).name() == name) {
          // This is how a template changes part of a style or an instance: an <object
          // name="Title"> inside it edits the Title already there. Its kind attribute is not read
          // in that case.
          ApplyObject(document, node, parent->GetChild(i), build);
          return parent->GetChild(i);
        }
      }
    }
    // Any other kind, or none, makes a rect object.
    const bool plain = std::string_view(node.attribute("kind").value()) == "plain";
    GameObject& object =
        GameObject::Create(name, parent, plain ? TransformKind::kPlain : TransformKind::kRect);
    // Objects are made from the top down, so the first is the root. It is set before the contents
    // are applied, so a failure inside them can still be cleared away.
    if (!build.root) build.root = &object;
    ApplyObject(document, node, object, build);
    return object;
  }

  void MakeInstance(const Document& document, const pugi::xml_node& node, GameObject& parent,
                    Build& build) {
    const std::string name = node.attribute("template").value();
    if (std::find(building.begin(), building.end(), name) != building.end()) {
      document.Fail(node, "template '" + name + "' includes itself");
    }
    // This may build the other template first, which adds its own name to the building list and
    // takes it off again.
    const GameObject& prototype = Prototype(name, document, node);
    GameObject& copy = engine::Instantiate(prototype, &parent);
    const std::string own = node.attribute("name").value();
    // Named after the template if the element gives no name. References look objects up by name,
    // so this name is what their paths must use.
    copy.SetName(own.empty() ? name : own);
    // Laid over the copy, so the element's attributes and children change this instance and not
    // the prototype.
    ApplyObject(document, node, copy, build);
  }

  void ApplyObject(const Document& document, const pugi::xml_node& node, GameObject& object,
                   Build& build) {
    // Styles go first so that the element's own values replace theirs. In "big,red" a value set by
    // both comes from red.
    for (const std::string& style : Words(node.attribute("style").value(), ',')) {
      const Document* owner = nullptr;
      std::optional<pugi::xml_node> found = FindStyle(document, style, owner);
      if (!found) document.Fail(node, "no style '" + style + "'");
      // Runs with the style's owner as the document, so styles named by the style are looked up
      // where it was written.
      ApplyObject(*owner, *found, object, build);
    }
    ApplyPlacement(document, node, object);
    for (const pugi::xml_node& child : node.children()) {
      // Text between the elements is skipped.
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "object") {
        MakeObject(document, child, &object, build);
      } else if (tag == "instance") {
        MakeInstance(document, child, object, build);
      } else {
        ApplyComponent(document, child, object, build);
      }
    }
  }

  template <class T>
  void Read(const Document& document, const pugi::xml_node& node, const char* attribute,
            auto&& apply) {
    const pugi::xml_attribute found = node.attribute(attribute);
    // An absent attribute changes nothing, so what a style or prototype has set stays in place.
    if (!found) return;
    T value{};
    if (!ParseFieldText(found.value(), value)) {
      document.Fail(node, "cannot read '" + std::string(found.value()) + "' as " + attribute);
    }
    apply(value);
  }

  void ApplyPlacement(const Document& document, const pugi::xml_node& node, GameObject& object) {
    Transform& transform = object.transform();
    // The two kinds read different attributes: "position" does nothing on a rect object, nor do
    // "pos", "size", "pivot" or the anchors on a plain one.
    if (RectTransform* rect = object.rectTransform()) {
      Read<glm::vec2>(document, node, "anchor_min", [&](glm::vec2 v) { rect->SetAnchorMin(v); });
      Read<glm::vec2>(document, node, "anchor_max", [&](glm::vec2 v) { rect->SetAnchorMax(v); });
      Read<glm::vec2>(document, node, "pivot", [&](glm::vec2 v) { rect->SetPivot(v); });
      Read<glm::vec2>(document, node, "size", [&](glm::vec2 v) { rect->SetSizeDelta(v); });
      Read<glm::vec2>(document, node, "pos", [&](glm::vec2 v) { rect->SetAnchoredPosition(v); });
    } else {
      Read<glm::vec3>(document, node, "position",
                      [&](glm::vec3 v) { transform.SetLocalPosition(v); });
    }
    Read<glm::vec3>(document, node, "scale", [&](glm::vec3 v) { transform.SetLocalScale(v); });
    // One number, the turn about z; x and y are set to 0.
    Read<float>(document, node, "rotation", [&](float degrees) {
      transform.SetLocalEulerAngles({0, 0, degrees});
    });
    Read<bool>(document, node, "active", [&](bool on) { object.SetActive(on); });
    Read<int>(document, node, "layer", [&](int layer) { object.SetLayer(layer); });
    if (const pugi::xml_attribute tag = node.attribute("tag")) object.SetTag(tag.value());
  }

  void ApplyComponent(const Document& document, const pugi::xml_node& node, GameObject& object,
                      Build& build) {
    // The element's own name is the component type to look for.
    const ComponentType* type = ComponentRegistry::Find(node.name());
    if (!type) document.Fail(node, "no component '" + std::string(node.name()) + "'");
    Component* component = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      // A component of this type already on the object is edited, not added again, so a style and
      // an element that both name it end up with one. If the object has several, the last is
      // taken.
      if (object.GetComponentAt(i).type() == type) component = &object.GetComponentAt(i);
    }
    if (!component) {
      // A type that cannot be made here can still have its fields set when the object already has
      // the component.
      if (!type->create) document.Fail(node, "component '" + type->name + "' cannot be made here");
      component = &object.AddComponentInstance(type->create(), type);
      // Recorded only when new, so a component shared by a style and an element is checked once
      // and blamed on the element that made it.
      build.made.push_back({&document, node, component});
    }
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string field = FieldName(*type, attribute.name());
      const std::string_view value = attribute.value();
      if (field == "enabled") {
        bool on = true;
        if (!ParseFieldText(value, on)) document.Fail(node, "cannot read 'enabled'");
        component->SetEnabled(on);
        continue;
      }
      // A leading mark makes the whole value a reference list, so a plain text value cannot begin
      // with it.
      if (!value.empty() && value.front() == kReferenceMark) {
        for (const std::string& path : ReferencePaths(value)) {
          // substr drops the mark: "@Panel/Ok" is kept as "Panel/Ok", and a lone "@" as an empty
          // path, which means the root. A list adds one reference per path, bound in the order
          // written.
          build.references.push_back({&document, node, component, field, path.substr(1)});
        }
        continue;
      }
      if (FieldError error = type->set_field(*component, field, value)) document.Fail(node, *error);
    }
    // Child elements are read for an animator only.
    if (auto* animator = dynamic_cast<Animator*>(component)) ReadStates(document, node, *animator);
  }

  void ReadStates(const Document& document, const pugi::xml_node& node, Animator& animator) {
    // States are appended, so those of a style or prototype stay and the element's own follow
    // them.
    for (const pugi::xml_node& state_node : node.children("state")) {
      AnimatorState state;
      state.name = state_node.attribute("name").value();
      if (state.name.empty()) document.Fail(state_node, "a state needs a name");
      // Without these attributes a state plays at speed 1, has length 0 and does not loop.
      state.speed = state_node.attribute("speed").as_float(1);
      state.clip.name = state.name;
      state.clip.length = state_node.attribute("length").as_float(0);
      state.clip.loop = state_node.attribute("loop").as_bool(false);
      for (const pugi::xml_node& curve_node : state_node.children("curve")) {
        AnimationCurve curve;
        curve.path = curve_node.attribute("path").value();
        if (!ParseFieldText(curve_node.attribute("property").value(), curve.property)) {
          document.Fail(curve_node, "no animated property '" +
                                        std::string(curve_node.attribute("property").value()) +
                                        "'");
        }
        // Keys keep the order in which they are written; nothing here sorts them by time.
        for (const pugi::xml_node& key_node : curve_node.children("key")) {
          Keyframe key;
          key.time = key_node.attribute("time").as_float(0);
          glm::vec4 value(0);
          // The widest form is tried first, then three numbers, two and one: a lone 0.5 becomes
          // (0.5, 0, 0, 0).
          if (!ParseFieldText(key_node.attribute("value").value(), value)) {
            // Fewer numbers than four: the rest stay 0.
            glm::vec3 three(0);
            glm::vec2 two(0);
            float one = 0;
            const char* text = key_node.attribute("value").value();
            if (ParseFieldText(text, three)) {
              value = glm::vec4(three, 0);
            } else if (ParseFieldText(text, two)) {
              value = glm::vec4(two, 0, 0);
            } else if (ParseFieldText(text, one)) {
              value = glm::vec4(one, 0, 0, 0);
            } else {
              document.Fail(key_node, "cannot read key value '" + std::string(text) + "'");
            }
          }
          key.value = value;
          curve.keys.push_back(key);
        }
        state.clip.curves.push_back(std::move(curve));
      }
      animator.states.push_back(std::move(state));
    }
  }

  void BindReferences(Build& build) {
    for (const Reference& reference : build.references) {
      // Paths start at the template's root, not at the object that holds the component, and this
      // is so for references written in a style too.
      GameObject* target = reference.path.empty() ? build.root : build.root->Find(reference.path);
      if (!target) {
        reference.document->Fail(reference.node, "no object '" + reference.path + "' for field '" +
                                                     reference.field + "'");
      }
      const ComponentType* type = reference.component->type();
      if (FieldError error = type->set_reference(*reference.component, reference.field, *target)) {
        reference.document->Fail(reference.node, *error);
      }
    }
  }

  void CheckLoaded(const Build& build) {
    for (const Build::Made& made : build.made) {
      // Only components that also implement LoadCheck are asked; the first problem ends the build.
      if (auto* check = dynamic_cast<const LoadCheck*>(made.component)) {
        if (std::optional<std::string> problem = check->CheckLoaded()) {
          made.document->Fail(made.node, *problem);
        }
      }
    }
  }

  const GameObject& Prototype(std::string_view name, const Document& from,
                              const pugi::xml_node& node) {
    // Called first because it empties the prototype list when the holder is gone, before that list
    // is searched.
    Holder();
    if (auto found = prototypes.find(name); found != prototypes.end()) {
      // A prototype that has been destroyed gives null here and is built again from the cached
      // document.
      if (GameObject* kept = found->second.Get()) return *kept;
    }
    Document& document = DocumentFor(name, from, node);
    // Added only after DocumentFor, which puts the name on the list itself while parsing and would
    // refuse a new document whose name was already there.
    building.emplace_back(name);
    GameObject* made = nullptr;
    try {
      made = &BuildPrototype(document);
    } catch (...) {
      // Taken off on failure as well, or a later instance of this template would be refused as
      // including itself.
      building.pop_back();
      throw;
    }
    building.pop_back();
    // Recorded only after a full build, so a failed template is tried again on the next Load.
    prototypes[std::string(name)] = Handle<GameObject>(made);
    return *made;
  }
};

TemplateLibrary::TemplateLibrary(Locate locate) : impl_(std::make_unique<Impl>()) {
  // Templates find component types by name in the registry, so the types have to be registered
  // before the first load.
  RegisterUiComponents();
  impl_->locate = std::move(locate);
}

TemplateLibrary TemplateLibrary::FromIndex(const render::AssetIndex& index) {
  // The index is held by reference and must outlive the library.
  return TemplateLibrary([&index](std::string_view name) -> std::optional<std::filesystem::path> {
    const render::FileEntry* entry = index.FindTemplate(name);
    if (!entry) return std::nullopt;
    return index.PathOf(entry->file);
  });
}

TemplateLibrary TemplateLibrary::FromFolder(std::filesystem::path folder) {
  return TemplateLibrary(
      [folder = std::move(folder)](std::string_view name) -> std::optional<std::filesystem::path> {
        // Names, not paths: nothing outside the folder can be reached.
        if (!SafeName(name)) return std::nullopt;
        // "menu" becomes menu.xml directly inside the folder.
        std::filesystem::path path = folder / (std::string(name) + ".xml");
        if (!std::filesystem::is_regular_file(path)) return std::nullopt;
        return path;
      });
}

// These are defaulted here because destroying or moving the owned Impl needs its full definition.
TemplateLibrary::~TemplateLibrary() = default;
TemplateLibrary::TemplateLibrary(TemplateLibrary&&) noexcept = default;
TemplateLibrary& TemplateLibrary::operator=(TemplateLibrary&&) noexcept = default;

const GameObject& TemplateLibrary::Load(std::string_view name) {
  static const pugi::xml_document none;
  Document caller;
  caller.file = "(template '" + std::string(name) + "')";
  return impl_->Prototype(name, caller, none);
}

const GameObject& TemplateLibrary::LoadText(std::string_view name, std::string_view xml,
                                            std::string file) {
  // Both entries go, or Load would return the prototype built from the earlier text.
  impl_->documents.erase(std::string(name));
  impl_->prototypes.erase(std::string(name));
  impl_->building.emplace_back(name);
  try {
    impl_->Parse(name, std::string(xml), std::move(file));
  } catch (...) {
    impl_->building.pop_back();
    throw;
  }
  impl_->building.pop_back();
  // Builds at once, so errors in the objects are thrown here and not at the first use.
  return Load(name);
}

GameObject& TemplateLibrary::Instantiate(std::string_view name, GameObject* parent) {
  return engine::Instantiate(Load(name), parent);
}

std::vector<std::string> TemplateLibrary::LoadEach(const std::vector<std::string>& names) {
  std::vector<std::string> errors;
  for (const std::string& name : names) {
    try {
      Load(name);
    } catch (const TemplateError& error) {
      // One failure does not stop the rest. The result has one message per failed name and is
      // empty when all have loaded; exceptions of other types still reach the caller.
      errors.emplace_back(error.what());
    }
  }
  return errors;
}

}  // namespace hemline::engine
