#include "weapons/ArmasAnimaciones.h"

#include <vector>

namespace caza::escenas {
namespace {

using engine::AnimatorController;
using engine::AnimClip;
using engine::AnimFrame;
using engine::Color;

constexpr float kFotograma = 0.07f;  // seconds per explosion frame
constexpr float kImpacto = 0.05f;    // seconds per impact frame
constexpr float kOculto = 0.1f;      // the transparent frame that ends one-shot clips
constexpr int kFotogramasExplosion = 5;
constexpr Color kTransparente{1, 1, 1, 0};

AnimFrame Oculto() {
  return {"", kOculto, kTransparente};
}

// Every projectile machine knows both impact triggers, so a kind that never fires one of them
// still reads it without a warning.
std::shared_ptr<AnimatorController> Base(const std::vector<AnimFrame>& vuelo) {
  auto c = std::make_shared<AnimatorController>();
  c->Trigger("Choca").Trigger("ChocaExplota");
  c->Clip({"Vuela", vuelo});
  return c;
}

std::vector<AnimFrame> Impacto(const std::string& arte) {
  return {{arte + "/hit0", kImpacto}, {arte + "/hit1", kImpacto}, Oculto()};
}

// The blast: the explosion frames, with the zone switched on as it starts.
AnimClip Estallido(const char* nombre, const std::string& zona) {
  std::vector<AnimFrame> frames;
  for (int i = 0; i < kFotogramasExplosion; ++i)
    frames.push_back({"explosion/boom" + std::to_string(i), kFotograma});
  frames.push_back(Oculto());
  return {nombre, frames, false, {{0.0f, "ActivarZona", "ExplosionScript", zona}}};
}

}  // namespace

std::shared_ptr<const AnimatorController> ControladorProyectil(TipoProyectil tipo,
                                                               const std::string& arte,
                                                               const std::string& zona) {
  switch (tipo) {
    case TipoProyectil::Bala: {
      auto c = Base({{arte + "/fly", kImpacto}});
      c->Clip({"Choca", Impacto(arte), false});
      c->Transition({"", "Choca", {{"Choca"}}});
      return c;
    }
    case TipoProyectil::Escopeta:
      return Base({});  // the pellets carry the pictures
    case TipoProyectil::Cohete: {
      auto c = Base({{arte + "/fly0", kFotograma}, {arte + "/fly1", kFotograma}});
      c->Clip(Estallido("Choca", zona));
      c->Transition({"", "Choca", {{"Choca"}}});
      return c;
    }
    case TipoProyectil::Granada: {
      auto c = Base({{arte + "/spin0", kFotograma}, {arte + "/spin1", kFotograma}});
      c->Clip(Estallido("ChocaExplota", zona));
      c->Transition({"", "ChocaExplota", {{"ChocaExplota"}}});
      return c;
    }
  }
  return Base({});
}

std::shared_ptr<const AnimatorController> ControladorPerdigon() {
  static const auto c = [] {
    auto p = std::make_shared<AnimatorController>();
    p->Trigger("Choca").Trigger("Desaparece");
    p->Clip({"Vuela", {{"pellet/fly", kImpacto}}});
    p->Clip({"Choca", Impacto("pellet"), false});
    p->Clip(
        {"Desaparece", {{"pellet/fade0", kOculto}, {"pellet/fade1", kOculto}, Oculto()}, false});
    p->Transition({"", "Choca", {{"Choca"}}});
    p->Transition({"", "Desaparece", {{"Desaparece"}}});
    return p;
  }();
  return c;
}

std::shared_ptr<const AnimatorController> ControladorFogonazo() {
  static const auto c = [] {
    auto f = std::make_shared<AnimatorController>();
    f->Clip({"Fogonazo",
             {{"muzzle_flash/flash0", 0.04f},
              {"muzzle_flash/flash1", 0.04f},
              {"muzzle_flash/flash2", 0.05f},
              Oculto()},
             false});
    return f;
  }();
  return c;
}

std::shared_ptr<const AnimatorController> ControladorJugador() {
  static const auto c = [] {
    auto j = std::make_shared<AnimatorController>();
    j->Bool("Walk").Trigger("Hurt").Trigger("Death");
    j->Clip({"Idle", {{"player/idle", 0.2f}}});
    j->Clip({"Walk",
             {{"player/walk0", 0.12f},
              {"player/walk1", 0.12f},
              {"player/walk2", 0.12f},
              {"player/walk3", 0.12f}}});
    j->Clip({"Hurt", {{"player/hurt", 0.15f}}, false});
    j->Clip({"Death", {{"player/death0", 0.15f}, {"player/death1", 0.6f}}, false});
    j->Transition({"", "Death", {{"Death"}}});
    j->Transition({"Idle", "Hurt", {{"Hurt"}}});
    j->Transition({"Walk", "Hurt", {{"Hurt"}}});
    j->Transition({"Hurt", "Idle", {}, true});
    j->Transition({"Idle", "Walk", {{"Walk", true}}});
    j->Transition({"Walk", "Idle", {{"Walk", false}}});
    return j;
  }();
  return c;
}

// A knife waits put away; "Attack" plays the swing, whose end puts the knife away again.
std::shared_ptr<const AnimatorController> ControladorCuchillo() {
  static const auto c = [] {
    auto k = std::make_shared<AnimatorController>();
    k->Trigger("Attack");
    k->Clip({"Guardado", {{"knife/swing0", 0.1f}}});
    engine::AnimClip ataque{"Attack",
                            {{"knife/swing0", 0.04f},
                             {"knife/swing1", 0.04f},
                             {"knife/swing2", 0.04f},
                             {"knife/swing3", 0.06f}},
                            false};
    ataque.events.push_back({ataque.Length(), "Desactiva", "CuchilloScript"});
    k->Clip(ataque);
    k->Transition({"Guardado", "Attack", {{"Attack"}}});
    return k;
  }();
  return c;
}

}  // namespace caza::escenas
