#include "engine/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace hemline::engine {

std::string PlainTypeName(const std::type_info& type) {
  std::string full = boost::core::demangle(type.name());
  // Drop template arguments before looking for the last scope.
  if (auto angle = full.find('<'); angle != std::string::npos) full.erase(angle);
  if (auto colon = full.rfind("::"); colon != std::string::npos) full.erase(0, colon + 2);
  return full;
}

}  // namespace hemline::engine
