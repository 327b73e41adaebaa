/*
 * Turns the bot's choices into pointer presses on the engine's UI. A tap goes down at once and
 * waits in a list until Tick lifts it, a held button stays down under its name until released, and
 * a single thumb works the joystick from one call to the next. Every press keeps its id and point,
 * because the release must send the same id.
 */
#include "autoplay/Dedos.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace caza::autoplay {
namespace {

// The bot's pointer ids: clear of the window's mouse and fingers (1000 up) and of the engine's
// scripted presses (far below zero).
constexpr int64_t kPrimerId = 500;
constexpr int64_t kIds = 400;

}  // namespace

int64_t Dedos::NuevoId() {
  const int64_t id = kPrimerId + siguiente_;
  // Ids run from 500 to 899, then start again at 500.
  siguiente_ = (siguiente_ + 1) % kIds;
  return id;
}

engine::UiButton* Dedos::Boton(std::string_view nombre) const {
  engine::GameObject* o = world_.Find(nombre);
  engine::UiButton* b = o ? o->Get<engine::UiButton>() : nullptr;
  // The null test comes first, since Reachable is given the button itself.
  if (!b || !b->interactable || !world_.GetService<engine::Ui>().Reachable(*b))
    return nullptr;
  return b;
}

bool Dedos::Tocar(std::string_view nombre) {
  engine::UiButton* b = Boton(nombre);
  if (!b)
    return false;
  engine::Ui& ui = world_.GetService<engine::Ui>();
  const Dedo d{NuevoId(), ui.ScreenRect(*b).Centre()};
  ui.PointerDown(d.id, d.punto.x, d.punto.y);
  // Still down on return: true means pressed, with the release left to Tick.
  porLevantar_.push_back(d);
  return true;
}

bool Dedos::Mantener(std::string_view nombre) {
  // Callers may ask at every look; a name already held gets no second pointer.
  if (Sostiene(nombre))
    return true;
  engine::UiButton* b = Boton(nombre);
  if (!b)
    return false;
  engine::Ui& ui = world_.GetService<engine::Ui>();
  const Dedo d{NuevoId(), ui.ScreenRect(*b).Centre()};
  ui.PointerDown(d.id, d.punto.x, d.punto.y);
  sostenidos_.emplace(std::string(nombre), d);
  return true;
}

void Dedos::Soltar(std::string_view nombre) {
  auto it = sostenidos_.find(nombre);
  if (it == sostenidos_.end())
    return;
  world_.GetService<engine::Ui>().PointerUp(it->second.id, it->second.punto.x, it->second.punto.y);
  sostenidos_.erase(it);
}

engine::UiJoystick* Dedos::Palanca() const {
  engine::Ui& ui = world_.GetService<engine::Ui>();
  engine::UiJoystick* j = ui.FindJoystick();
  return j && j->IsActiveAndEnabled() ? j : nullptr;
}

bool Dedos::Empujar(engine::Vec2 direccion) {
  engine::Ui& ui = world_.GetService<engine::Ui>();
  engine::UiJoystick* j = Palanca();
  const float largo = direccion.Length();
  // A zero push lifts the thumb, and also keeps the division by `largo` below from dividing by
  // zero.
  if (!j || largo == 0) {
    if (pulgarAbajo_)
      ui.PointerUp(pulgarId_, pulgar_.x, pulgar_.y);
    pulgarAbajo_ = false;
    return j != nullptr;
  }
  const engine::UiRect r = ui.ScreenRect(*j);
  // A thumb that has let go (the stick was hidden a moment) is put down again.
  if (pulgarAbajo_ && !j->Held()) {
    ui.PointerUp(pulgarId_, pulgar_.x, pulgar_.y);
    pulgarAbajo_ = false;
  }
  if (!pulgarAbajo_) {
    if (!ui.Reachable(*j))
      return false;
    pulgarId_ = NuevoId();
    pulgar_ = r.Centre();
    ui.PointerDown(pulgarId_, pulgar_.x, pulgar_.y);
    pulgarAbajo_ = true;
  }
  const float radio = std::min(r.w, r.h) * 0.5f * j->handleRange;
  // Caps the length at 1 and keeps gentler pushes as they are: (3, 4) has length 5 and becomes
  // (0.6, 0.8), while (0, 0.5) is unchanged.
  const engine::Vec2 empuje = direccion * (std::min(largo, 1.0f) / largo);
  // Screen y grows downward.
  pulgar_ = r.Centre() + engine::Vec2{empuje.x * radio, -empuje.y * radio};
  ui.PointerMove(pulgarId_, pulgar_.x, pulgar_.y);
  return true;
}

void Dedos::SoltarTodo() {
  engine::Ui& ui = world_.GetService<engine::Ui>();
  for (const auto& [nombre, d] : sostenidos_)
    ui.PointerUp(d.id, d.punto.x, d.punto.y);
  sostenidos_.clear();
  // Lifts the thumb too; taps still waiting are left to Tick.
  Empujar({});
}

void Dedos::Tick() {
  engine::Ui& ui = world_.GetService<engine::Ui>();
  for (const Dedo& d : porLevantar_)
    ui.PointerUp(d.id, d.punto.x, d.punto.y);
  porLevantar_.clear();
}

}  // namespace caza::autoplay
