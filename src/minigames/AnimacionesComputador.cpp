#include "minigames/AnimacionesComputador.h"

#include <vector>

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
    // The hack counts once, when the bar is full: the clip's last moment.
    const std::vector<engine::AnimFrame> progreso{{"hack_progress/p0", kProgreso},
                                                  {"hack_progress/p1", kProgreso},
                                                  {"hack_progress/p2", kProgreso},
                                                  {"hack_progress/p3", kProgreso},
                                                  {"hack_progress/p4", kProgreso}};
    const float fin = kProgreso * static_cast<float>(progreso.size());
    c->Clip(
        {"Hackear", progreso, false, {{fin, "ComputadoraHackeada", "ComputadoraPantallaScript"}}});
    c->Clip({"Completo", {{"hack_progress/p5", kProgreso}}});
    c->Transition({"Espera", "Hackear", {{"Hackear", true}}});
    c->Transition({"Hackear", "Completo", {{"Hackear", true}}, true});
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
    c->Clip({"Normal", {{"", kDestello, kBrillo}, {"", kDestello, kReposo}}, false});
    c->Transition({"", "Normal", {{"Normal", true}}, false, true});
    c->Transition({"Normal", "Reposo", {}, true});
    return c;
  }();
  return controlador;
}

}  // namespace caza::escenas
