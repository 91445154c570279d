/*
 * Lays a table of named defaults out over fixed positions and keeps each material's values in the
 * same layout. A shader fills its positions once; a material copies the defaults into its own
 * vector, so a position looked up in the shader indexes the material's values too. Access by name
 * goes through that lookup, while the state snapshot reads the recolour values straight by
 * position.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <utility>

namespace hemline::render {
namespace {

// Positions below the recolour values hold the sprite's usual inputs and the gloss settings; the
// rest are unused and read as empty names.
constexpr int kPropertyCount = 48;

struct NamedProperty {
  int position;
  const char* name;
  float default_value;
};

constexpr NamedProperty kSpriteProperties[] = {
    {0, "_MainTex", 0},
    {1, "_Color", 1},
    {2, "_StencilComp", 8},
    {3, "_Stencil", 0},
    {4, "_StencilOp", 0},
    {5, "_StencilWriteMask", 255},
    {6, "_StencilReadMask", 255},
    {7, "_ColorMask", 15},
    {8, "_UseUIAlphaClip", 0},
    {40, "_ShineWidth", 0.12f},
    {41, "_ShineSpeed", 1},
    {42, "_ShineStrength", 0.6f},
    {Shader::kHuePosition, "_Hue", 0},
    {Shader::kSaturationPosition, "_Saturation", 1},
    {Shader::kValuePosition, "_Value", 1},
};

}  // namespace

// Every position starts with an empty name and 0, then the table fills its own. Table positions
// index the vector unchecked, so they must stay below kPropertyCount.
Shader::Shader(ShaderKind kind, std::string name)
    : kind_(kind), name_(std::move(name)), properties_(kPropertyCount) {
  for (const NamedProperty& p : kSpriteProperties) {
    properties_[p.position] = {p.name, p.default_value};
  }
}

// Built on the first call and kept until exit, so materials can hold its address.
const Shader& Shader::Sprite() {
  static const Shader shader(ShaderKind::kSprite, "Hemline/Sprite");
  return shader;
}

const Shader& Shader::Grey() {
  static const Shader shader(ShaderKind::kGrey, "Hemline/SpriteGrey");
  return shader;
}

std::string_view Shader::PropertyName(int position) const {
  if (position < 0 || position >= property_count()) return {};
  return properties_[position].name;
}

std::optional<int> Shader::PropertyPosition(std::string_view name) const {
  // Unused positions have empty names, so without this an empty name would match the first of
  // them, 9.
  if (name.empty()) return std::nullopt;
  for (int i = 0; i < property_count(); ++i) {
    if (properties_[i].name == name) return i;
  }
  return std::nullopt;
}

float Shader::DefaultValue(int position) const {
  if (position < 0 || position >= property_count()) return 0;
  return properties_[position].default_value;
}

// Keeps only the shader's address: the shader must outlive the material and its copies.
Material::Material(const Shader& shader) : shader_(&shader) {
  values_.reserve(shader.property_count());
  for (int i = 0; i < shader.property_count(); ++i) values_.push_back(shader.DefaultValue(i));
}

void Material::SetFloat(int position, float value) {
  if (position < 0 || position >= shader_->property_count()) return;
  // Unused positions thus stay at 0.
  if (shader_->PropertyName(position).empty()) return;
  values_[position] = value;
}

void Material::SetFloat(std::string_view name, float value) {
  if (const auto position = shader_->PropertyPosition(name)) values_[*position] = value;
}

float Material::GetFloat(int position) const {
  if (position < 0 || position >= shader_->property_count()) return 0;
  return values_[position];
}

float Material::GetFloat(std::string_view name) const {
  const auto position = shader_->PropertyPosition(name);
  return position ? values_[*position] : 0;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Each keyword is held once, however often it is enabled.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// An untouched sprite material gives 0, 1, 1 and no shine. Values at 40 to 42 are not carried, so
// materials differing only there compare equal.
MaterialState Material::State() const {
  return {shader_->kind(), values_[Shader::kHuePosition], values_[Shader::kSaturationPosition],
          values_[Shader::kValuePosition], IsKeywordEnabled(Shader::kShineKeyword)};
}

}  // namespace hemline::render
