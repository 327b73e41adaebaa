// The drawing benchmark's scene: 300 animated sprites, 40 UI elements and text, no frame cap.
#include <memory>
#include <string>

#include "comun/Piezas.h"
#include "platform/core/Library.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "scenes/Instalar.h"
#include "ui/canvas/Lienzo.h"

namespace {

using namespace engine;

// Builds a fixed drawing load and registers it as a scene. One builder lifts the frame limits,
// adds a camera, scatters sprites through the world, then fills a canvas with buttons and texts.
// The counts set the loops, and the loop index picks each item's image, layer and grid place, so
// only the sprites' positions are random.
constexpr int kSprites = 300;
constexpr int kButtons = 20;
constexpr int kTexts = 20;
// Order matters: the animation test in Build relies on "coin" being at index 2.
constexpr const char* kArt[] = {"player", "enemy", "coin", "barrel", "explosion", "medkit"};

void Build(World& world) {
  // Uncapped, so the figure is what the renderer can do.
  world.targetFrameRate = -1;
  world.vSyncCount = 0;
  GameObject& cam = world.CreateObject("MainCamera");
  cam.Add<Camera>()->background = {0.1f, 0.1f, 0.15f, 1};

  // One controller is shared by every animated sprite.
  auto spin = std::make_shared<AnimatorController>();
  spin->Clip(
      {"Gira",
       {{"coin/spin0", 0.1f}, {"coin/spin1", 0.1f}, {"coin/spin2", 0.1f}, {"coin/spin3", 0.1f}}});
  for (int i = 0; i < kSprites; ++i) {
    GameObject& o = world.CreateObject("Sprite" + std::to_string(i));
    o.SetPosition(Vec3{Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
    caza::escenas::Dibujo(o, kArt[i % std::size(kArt)], i % 3);
    // Picks the coins, whose frames the clip holds: i = 2, 8, 14 and so on, 50 of the 300.
    if (i % 6 == 2)
      o.Add<Animator>()->SetController(spin);
  }

  GameObject& canvas = world.CreateObject("Canvas");
  canvas.Add<Canvas>();
  for (int i = 0; i < kButtons; ++i) {
    // The last button starts at x = 20 + 90 * 19 = 1730.
    caza::escenas::BotonBasico(world, canvas, "Boton" + std::to_string(i),
                               {UiAnchor::TopLeft, {20.0f + 90.0f * i, 900}, {80, 80}},
                               i % 2 ? "button_fire" : "button_knife");
  }
  for (int i = 0; i < kTexts; ++i) {
    GameObject& t = world.CreateObject("Texto" + std::to_string(i), &canvas);
    auto* text = t.Add<UiText>();
    text->text = "Monedas: " + std::to_string(i * 37) + " ¡Felicidades! ñ";
    text->fontSize = 28;
    // Four columns, with integer division giving the row: i = 19 lands in column 3, row 4, at
    // (1430, 260).
    text->Place(UiAnchor::TopLeft, {20.0f + 470.0f * (i % 4), 20.0f + 60.0f * (i / 4)}, {460, 50});
  }
}

}  // namespace

void caza::escenas::InstalarBenchDibujo() {
  Library::DefineScene("BenchDibujo", Build);
}
