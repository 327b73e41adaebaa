#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A named recipe that builds an object hierarchy ("an object template"). The root it is given
/// already bears the template's name.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};
using TemplateRef = const Template*;

}  // namespace engine
