/*
 * Stores templates and scene builders by name, and counts copies per name, in one state object
 * created on first use. Defining something only stores its function; a scene's builder runs when
 * BuildScene is called, which is left to World along with the counting.
 */
#include "platform/core/Library.h"

#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {
struct LibraryState {
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
  std::map<std::string, std::function<void(World&)>, std::less<>> scenes;
  std::map<std::string, int, std::less<>> copies;
};
LibraryState& State() {
  static LibraryState state;
  return state;
}
}  // namespace

TemplateRef Library::DefineTemplate(const std::string& name,
                                    std::function<void(GameObject&)> build) {
  // A second definition refills the same Template object, so references handed out earlier stay
  // valid and see the new build function.
  auto& slot = State().templates[name];
  if (!slot)
    slot = std::make_unique<Template>();
  slot->name = name;
  slot->build = std::move(build);
  return slot.get();
}

TemplateRef Library::FindTemplate(std::string_view name) {
  auto& t = State().templates;
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second.get();
}

void Library::DefineScene(const std::string& name, std::function<void(World&)> build) {
  State().scenes[name] = std::move(build);
}

bool Library::HasScene(std::string_view name) {
  return State().scenes.find(name) != State().scenes.end();
}

std::vector<std::string> Library::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, fn] : State().scenes)
    names.push_back(name);
  return names;
}

int Library::CopiesMade(std::string_view name) {
  // Uses find rather than [], so asking about an unknown name adds no entry.
  auto it = State().copies.find(name);
  return it == State().copies.end() ? 0 : it->second;
}

void Library::CountCopy(const std::string& name) {
  ++State().copies[name];
}

// An unknown name builds nothing and reports nothing; HasScene can tell beforehand.
void Library::BuildScene(const std::string& name, World& world) {
  auto it = State().scenes.find(name);
  if (it != State().scenes.end())
    it->second(world);
}

}  // namespace engine
