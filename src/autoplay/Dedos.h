#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class World;
class UiButton;
class UiJoystick;
}  // namespace engine

namespace caza::autoplay {

/// The bot's fingers: taps and holds on buttons found by their scene names and a thumb on the
/// joystick, all sent as pointer events at screen positions through the UI's hit testing, as a
/// finger's would be, so a button that is hidden, covered or not interactable does not react.
class Dedos {
 public:
  explicit Dedos(engine::World& world) : world_(world) {}

  /// The shown, interactable button named `nombre` that a finger would reach now; null if none.
  engine::UiButton* Boton(std::string_view nombre) const;
  /// Taps that button: down now, up on the next frame. False (nothing sent) when unreachable.
  bool Tocar(std::string_view nombre);
  /// Presses that button and keeps it down until Soltar. False when unreachable.
  bool Mantener(std::string_view nombre);
  void Soltar(std::string_view nombre);
  bool Sostiene(std::string_view nombre) const { return sostenidos_.contains(nombre); }

  /// Pushes the scene's joystick toward `direccion` (y up; its length, up to 1, is how far).
  /// A zero push lifts the thumb. False when no joystick is reachable.
  bool Empujar(engine::Vec2 direccion);
  /// Lifts every finger, the thumb included.
  void SoltarTodo();

  /// Once per frame, before deciding: lifts the taps of the frame before.
  void Tick();

 private:
  struct Dedo {
    int64_t id;
    engine::Vec2 punto;
  };
  int64_t NuevoId();
  engine::UiJoystick* Palanca() const;

  engine::World& world_;
  std::vector<Dedo> porLevantar_;
  std::map<std::string, Dedo, std::less<>> sostenidos_;
  bool pulgarAbajo_ = false;
  int64_t pulgarId_ = 0;
  engine::Vec2 pulgar_;
  int64_t siguiente_ = 0;
};

}  // namespace caza::autoplay
