#pragma once
// Loads an asset by its address in the built-asset index, either at once or on a later frame.
// What a type loads as is told by its AssetTraits: a configuration table loads as a fresh copy
// of its class. Other kinds of asset add their traits where they are defined.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"
#include "game/data/table_asset.h"

namespace hemline::render {
class AssetIndex;
}

namespace hemline::game {

// How an asset of type T is loaded: `Result` is what Load gives (empty when the address is
// unknown or the asset does not read), `Load` does it.
template <class T>
struct AssetTraits;

namespace Core {

class ResourceMgr {
 public:
  // The loader; it reads through the launch's asset index.
  static ResourceMgr& Instance();

  // The asset at `name` as a T, or empty.
  template <class T>
  typename AssetTraits<T>::Result Load(std::string_view name) {
    return AssetTraits<T>::Load(*this, name);
  }
  // Starts a load and returns at once; `callback` (when given) gets the asset, or empty, on a
  // later frame.
  template <class T>
  void LoadAsync(std::string name, std::function<void(typename AssetTraits<T>::Result)> callback) {
    auto result = std::make_shared<typename AssetTraits<T>::Result>();
    Later([this, name = std::move(name), callback = std::move(callback), result] {
      *result = Load<T>(name);
      if (callback) callback(std::move(*result));
    });
  }

  // The table of class `name`, read from the file the index names; empty when there is none or
  // it does not read (logged).
  std::unique_ptr<TableAsset> LoadTable(std::string_view name) const;
  // The index in use: the launch's, unless one was set.
  const render::AssetIndex* Index() const;
  void SetIndex(const render::AssetIndex* index) { index_ = index; }

 private:
  // Runs `action` on the main thread on a frame after this one.
  static void Later(std::function<void()> action);

  const render::AssetIndex* index_ = nullptr;
};

}  // namespace Core

// Configuration tables load by their class name and come as a fresh copy.
template <class T>
requires std::derived_from<T, TableAsset>
struct AssetTraits<T> {
  using Result = std::unique_ptr<T>;
  static Result Load(Core::ResourceMgr& loader, std::string_view name) {
    std::unique_ptr<TableAsset> table = loader.LoadTable(name);
    if constexpr (std::is_same_v<T, TableAsset>) {
      return table;
    } else {
      if (auto* typed = dynamic_cast<T*>(table.get())) {
        table.release();
        return Result(typed);
      }
      return nullptr;
    }
  }
};

}  // namespace hemline::game
