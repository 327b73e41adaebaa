#pragma once
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "autoplay/Dedos.h"
#include "autoplay/Resumen.h"
#include "platform/core/Handle.h"
#include "platform/core/Service.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace caza::autoplay {

/// A range of seconds or of chances, drawn from uniformly.
struct Tramo {
  float desde, hasta;
};

/// The bot of a world: at each frame start it times the frame, keeps the figures of the run,
/// closes advert cards as a player would, and gives each new scene a scene object carrying
/// that scene's player (the menu's, a level's or a mini-game's), which plays through the bot's
/// fingers. Its choices come from its own random source, so a seed repeats a run exactly.
class Autopiloto : public engine::Service {
 public:
  explicit Autopiloto(engine::World& world) : world_(world), dedos_(world) {}

  /// Turns the bot on in `world`, its choices drawn from `semilla`.
  static Autopiloto& Encender(engine::World& world, uint64_t semilla);
  /// The bot of `world`; null when autoplay is off.
  static Autopiloto* De(engine::World& world);

  Dedos& dedos() { return dedos_; }
  Resumen& resumen() { return resumen_; }
  /// Prints each scene change to standard output as it comes (on by default).
  bool anunciarEscenas = true;

  /// A float drawn from the range.
  float Azar(Tramo t);
  /// True with chance `p` (0 to 1).
  bool Suerte(float p);
  /// A whole number from `desde` to `hasta`, both included.
  int Entero(int desde, int hasta);

  void FrameStart() override;
  /// The end of the run: the last memory figures.
  void Terminar();

 private:
  void NuevaEscena();
  void Observar();
  void Anuncio();
  void Memoria();

  engine::World& world_;
  Dedos dedos_;
  Resumen resumen_;
  std::mt19937_64 azar_;
  engine::ObjectHandle jugador_;  // this scene's player object, gone with the scene
  std::chrono::steady_clock::time_point ultimoFotograma_;
  bool empezado_ = false;
  bool vistaLaPartida_ = false;  // the saved progress is known (the first game manager ran)
  int32_t monedas_ = 0;
  int32_t placas_ = 0;
  bool gameOver_ = false;
  bool anuncioVisto_ = false;
  double proximaMemoria_ = 0;
  double cierreDelAnuncio_ = 0;  // unscaled game time at which to close the card; 0: wait it out
};

}  // namespace caza::autoplay
