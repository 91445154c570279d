#pragma once
// The base of the configuration tables. The loading screen keeps every loaded table as one of
// these; Global::GetData<T>() finds a table by its exact class.

namespace hemline::game {

class TableAsset {
 public:
  virtual ~TableAsset() = default;
};

}  // namespace hemline::game
