#pragma once
// Running a test's world by whole frames of a fixed step, as the game runs headless: so many
// frames, so much game time, or until something has happened.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/World.h"

namespace caza::prueba {

/// One frame at 60 frames a second, in seconds.
constexpr double kFrame = 1.0 / 60;

/// Runs `n` frames of `paso` seconds.
inline void Frames(engine::World& world, int n, double paso = kFrame) {
  for (int i = 0; i < n; ++i)
    world.Frame(paso);
}

/// The whole frames of `paso` seconds nearest to `segundos` of game time.
inline int FramesDe(double segundos, double paso = kFrame) {
  return static_cast<int>(std::lround(segundos / paso));
}

/// Runs frames until `listo` holds (checked before each frame), for at most `limite` seconds of
/// frames; whether it came to hold.
inline bool EsperarA(engine::World& world, const std::function<bool()>& listo, double limite,
                     double paso = kFrame) {
  for (int i = FramesDe(limite, paso); i > 0; --i) {
    if (listo())
      return true;
    world.Frame(paso);
  }
  return listo();
}

/// Frame stepping for a fixture: it names its world once (the world itself, or the pointer it
/// makes afresh in SetUp) and gets Frames, Esperar and EsperarA on it.
class Pasos {
 public:
  explicit Pasos(engine::World& world, double paso = kFrame)
      : mundo_([&world]() -> engine::World& { return world; }), paso_(paso) {}
  explicit Pasos(std::unique_ptr<engine::World>& world, double paso = kFrame)
      : mundo_([&world]() -> engine::World& { return *world; }), paso_(paso) {}
  virtual ~Pasos() = default;

  /// Runs `n` frames.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      AntesDelFrame();
      mundo_().Frame(paso_);
    }
  }
  /// Runs the frames covering `segundos` of game time, to the nearest whole frame.
  void Esperar(double segundos) { Frames(FramesDe(segundos, paso_)); }
  /// Runs frames until `listo` holds, for at most `limite` seconds; whether it came to hold.
  bool EsperarA(const std::function<bool()>& listo, double limite) {
    for (int i = FramesDe(limite, paso_); i > 0; --i) {
      if (listo())
        return true;
      Frames(1);
    }
    return listo();
  }
  double Paso() const { return paso_; }

  /// What a fixture does before every frame it runs (a driver of fingers or keys).
  virtual void AntesDelFrame() {}

 private:
  std::function<engine::World&()> mundo_;
  double paso_;
};

}  // namespace caza::prueba
