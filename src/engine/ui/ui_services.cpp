/*
 * Holds the one shared UiServices, made on the first call.
 */
#include "engine/ui/ui_services.h"

namespace hemline::engine {

UiServices& UiServices::Get() {
  static UiServices services;
  return services;
}

}  // namespace hemline::engine
