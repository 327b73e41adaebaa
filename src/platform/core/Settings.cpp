/*
 * Builds one shared settings object on first call; later calls return it, edits included.
 */
#include "platform/core/Settings.h"

namespace engine {

Settings& Settings::Get() {
  static Settings settings;
  return settings;
}

}  // namespace engine
