#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Template.h"

namespace engine {

class World;

/// Process-wide registries of templates and scenes, filled by scene code.
class Library {
 public:
  /// Defines (or replaces) a template; the returned pointer stays valid for the process.
  static TemplateRef DefineTemplate(const std::string& name,
                                    std::function<void(GameObject&)> build);
  /// nullptr when no template has that name.
  static TemplateRef FindTemplate(std::string_view name);
  /// Registers a scene builder under `name`.
  static void DefineScene(const std::string& name, std::function<void(World&)> build);
  static bool HasScene(std::string_view name);
  static std::vector<std::string> SceneNames();
  /// Copies made of the template named `name` since the process started.
  static int CopiesMade(std::string_view name);

 private:
  friend class World;
  static void CountCopy(const std::string& name);
  static void BuildScene(const std::string& name, World& world);
};

}  // namespace engine
