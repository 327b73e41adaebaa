#include "scenes/AnimacionesComputador.h"

namespace caza::escenas {
namespace {

constexpr float kIcono = 0.25f;    // seconds per idle icon
constexpr float kProgreso = 0.2f;  // seconds per step of the progress bar
constexpr float kDestello = 0.08f;
const engine::Color kReposo{1, 1, 1, 1};
const engine::Color kBrillo{0.7f, 1, 0.7f, 1};

}  // namespace

std::shared_ptr<const engine::AnimatorController> ControladorIconosPantallaHack() {
  static const auto controlador = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->Bool("Hackear");
    c->Clip({"Espera",
             {{"computer_icons/folder", kIcono},
              {"computer_icons/lock", kIcono},
              {"computer_icons/chip", kIcono},
              {"computer_icons/download", kIcono}}});
    c->Clip({"Hackeando",
             {{"hack_progress/p0", kProgreso},
              {"hack_progress/p1", kProgreso},
              {"hack_progress/p2", kProgreso},
              {"hack_progress/p3", kProgreso},
              {"hack_progress/p4", kProgreso}},
             false});
    c->Clip({"Completo", {{"hack_progress/p5", kProgreso}}});
    c->Transition({"Espera", "Hackeando", {{"Hackear", true}}});
    c->Transition({"Hackeando", "Completo", {{"Hackear", true}}, true});
    c->Transition({"", "Espera", {{"Hackear", false}}});
    return c;
  }();
  return controlador;
}

std::shared_ptr<const engine::AnimatorController> ControladorBotonHack() {
  static const auto controlador = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->Trigger("Normal");
    c->Clip({"Reposo", {{"", kDestello, kReposo}}});
    // The frames name no picture and differ only in tint: 0.08 s bright, then 0.08 s at rest,
    // after which the clip gives way to "Reposo".
    c->Clip({"Normal", {{"", kDestello, kBrillo}, {"", kDestello, kReposo}}, false});
    c->Transition({"", "Normal", {{"Normal", true}}, false, true});
    c->Transition({"Normal", "Reposo", {}, true});
    return c;
  }();
  return controlador;
}

}  // namespace caza::escenas
