#include "platform/core/World.h"

#include <algorithm>
#include <limits>

#include "platform/core/Library.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
World* gWorld = nullptr;
}  // namespace

World::World() {
  gWorld = this;
}

World::~World() {
  components_.clear();
  pendingCreate_.clear();
  // Children are destroyed with the vector; nothing below runs hooks any more.
  objects_.clear();
  services_.clear();
  if (gWorld == this)
    gWorld = nullptr;
}

World& World::Current() {
  return *gWorld;
}
bool World::Exists() {
  return gWorld != nullptr;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  o.order_ = nextOrder_++;
  if (parent)
    o.Reparent(parent);
  return o;
}

GameObject* World::Instantiate(TemplateRef t, Vec3 position, float rotation, GameObject* parent) {
  if (!t) {
    LogWarn("Instantiate: no template set");
    return nullptr;
  }
  GameObject* root = nullptr;
  Build([&] {
    root = &CreateObject(t->name, parent);
    t->build(*root);
    root->SetPosition(position);
    root->SetRotation(rotation);
  });
  Library::CountCopy(t->name);
  return root;
}

void World::Build(const std::function<void()>& fn) {
  ++buildDepth_;
  fn();
  if (--buildDepth_ > 0)
    return;
  // Take the batch first: a creation hook that makes a copy runs a build of its own, whose
  // components must be created inside that call, not picked up by this loop.
  std::vector<Component*> batch;
  batch.swap(pendingCreate_);
  for (Component* c : batch) {
    if (!c->created_ && c->object_->ActiveInScene())
      Create(*c);
  }
}

void World::ComponentAttached(Component& c) {
  c.order_ = nextOrder_++;
  components_.push_back(&c);
  if (!c.object_->ActiveInScene())
    return;
  if (buildDepth_ > 0) {
    pendingCreate_.push_back(&c);
  } else {
    Create(c);
  }
}

void World::Create(Component& c) {
  c.created_ = true;
  c.OnCreate();
}

namespace {
// Visits `o` and every descendant that is active in the scene along with it. Hooks run on the
// way may add children: those were created as they came and are not visited.
template <class F>
void ForActiveSubtree(GameObject& o, F&& f) {
  f(o);
  const std::vector<GameObject*> children = o.Children();
  for (GameObject* child : children) {
    if (child->ActiveSelf() && child->Parent() == &o)
      ForActiveSubtree(*child, f);
  }
}
}  // namespace

// By index over the components present on entry: a creation hook may add more, which are
// created as they are attached. Only created components hear about activation changes; one
// still waiting in a build is told by its creation.
void World::ObjectActivated(GameObject& object) {
  ForActiveSubtree(object, [&](GameObject& o) {
    const size_t n = o.components_.size();
    for (size_t i = 0; i < n && o.ActiveInScene(); ++i) {
      Component* c = o.components_[i].get();
      if (!c->created_) {
        if (buildDepth_ > 0) {
          pendingCreate_.push_back(c);
          continue;
        }
        Create(*c);
      }
      c->OnActiveChanged(true);
    }
  });
}

void World::ObjectDeactivated(GameObject& object) {
  ForActiveSubtree(object, [&](GameObject& o) {
    const size_t n = o.components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = o.components_[i].get();
      c->StopAllRoutines();
      if (c->created_)
        c->OnActiveChanged(false);
    }
  });
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->name == name && !o->removed_ && o->ActiveInScene())
      return o.get();
  }
  return nullptr;
}

GameObject* World::FindAny(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->name == name && !o->removed_)
      return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    out.push_back(o.get());
  return out;
}

bool World::LoadScene(const std::string& name) {
  if (!Library::HasScene(name)) {
    LogError("LoadScene: there is no scene named ", name);
    return false;
  }
  requestedScene_ = name;
  sceneRequested_ = true;
  return true;
}

bool World::LoadSceneNow(const std::string& name) {
  if (inFrame_) {
    LogWarn("LoadSceneNow during a frame: ", name, " loads after it");
    return LoadScene(name);
  }
  if (!Library::HasScene(name)) {
    LogError("LoadScene: there is no scene named ", name);
    return false;
  }
  UnloadScene();
  loggedThisScene_.clear();
  sceneName_ = name;
  LogInfo("scene ", name, " loaded");
  Build([&] { Library::BuildScene(name, *this); });
  FlushServices();
  return true;
}

void World::UnloadScene() {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->parent_ && !o->persistent && !o->removed_)
      roots.push_back(o.get());
  }
  for (GameObject* r : roots)
    Destroy(*r);
  Compact();
}

void World::LogOncePerScene(std::string_view text) {
  if (loggedThisScene_.emplace(text).second)
    LogDebug(text);
}

void World::Post(std::function<void()> fn) {
  posted_.push_back(std::move(fn));
}

void World::SetTimeScale(float scale) {
  timeScale_ = scale > 0 ? scale : 0.0f;
}

}  // namespace engine
