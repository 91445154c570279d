#pragma once
// Materials: a shader with float properties, set by position or by name, and keywords. Each model
// copies its materials, so a Material is a plain value; draw lists take a snapshot of it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hemline::render {

enum class ShaderKind : std::uint8_t {
  kSprite,  // textured, tinted by vertex colour, recoloured by hue, saturation and value
  kGrey,    // the same, drawn in greys (disabled controls, locked items)
};

// The shader's property list. Its layout is fixed, because tables and templates address the
// recolour values by position.
class Shader {
 public:
  static constexpr int kHuePosition = 43;
  static constexpr int kSaturationPosition = 44;
  static constexpr int kValuePosition = 45;
  static constexpr std::string_view kShineKeyword = "SHINE_ON";

  static const Shader& Sprite();
  static const Shader& Grey();

  ShaderKind kind() const { return kind_; }
  std::string_view name() const { return name_; }
  int property_count() const { return static_cast<int>(properties_.size()); }
  // The name of the property at a position; empty for an unused or out-of-range position.
  std::string_view PropertyName(int position) const;
  std::optional<int> PropertyPosition(std::string_view name) const;
  float DefaultValue(int position) const;

 private:
  struct Property {
    std::string name;
    float default_value = 0;
  };
  Shader(ShaderKind kind, std::string name);

  ShaderKind kind_;
  std::string name_;
  std::vector<Property> properties_;
};

// What a draw command needs to know of a material, compared for batching.
struct MaterialState {
  ShaderKind shader = ShaderKind::kSprite;
  // Hue shift in turns (0.5 turns red into cyan), then saturation and value as factors; 0, 1 and
  // 1 leave the colours as drawn.
  float hue = 0;
  float saturation = 1;
  float value = 1;
  bool shine = false;  // the gloss sweep of "SHINE_ON"
  friend bool operator==(const MaterialState&, const MaterialState&) = default;
};

class Material {
 public:
  explicit Material(const Shader& shader = Shader::Sprite());

  const Shader& shader() const { return *shader_; }
  // Unknown positions and names are ignored, as a shader without that property would.
  void SetFloat(int position, float value);
  void SetFloat(std::string_view name, float value);
  float GetFloat(int position) const;
  float GetFloat(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  MaterialState State() const;

 private:
  const Shader* shader_;
  std::vector<float> values_;
  std::vector<std::string> keywords_;
};

}  // namespace hemline::render
