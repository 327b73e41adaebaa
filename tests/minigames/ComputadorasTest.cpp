// The computers of a level and the computer screen: which computers switch on, who stands at one,
// hacking while the game is paused, and the mini-game cycle that closing the screen drives across
// levels, mini-games and menu visits. Most tests run the real scenes; the contact tests use a
// small world of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraPantallaScript.h"
#include "minigames/ComputadoraScript.h"
#include "minigames/Computadoras.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/scenario/Scenario.h"
#include "platform/ui/Ui.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"
#include "ui/hud/PantallaComputador.h"

namespace caza {
namespace {

using engine::GameObject;
using engine::Library;
using engine::Log;
using engine::Vec2;
using engine::World;
using ::testing::ElementsAre;

constexpr int kFramesDelHackeo = 66;  // 1.1 s: the hack clip lasts 1 s

class ComputadorasTest : public prueba::PruebaConDatos {
 protected:
  ComputadorasTest() : PruebaConDatos("caza-computadoras") {}
  void SetUp() override {
    PruebaConDatos::SetUp();
    Log::Clear();
    world_ = std::make_unique<World>();
  }

  void Cargar(const std::string& escena) {
    ASSERT_TRUE(world_->LoadSceneNow(escena));
    Frames(1);
  }
  CanvasScript& Canvas() { return *CanvasScript::canvasScript.Get(); }
  GameManager& Gm() { return *GameManager::gameManager.Get(); }
  ComputadorSpawnerScript& Spawner() {
    return *ComputadorSpawnerScript::computadorSpawnerScript.Get();
  }
  std::vector<GameObject*> Encendidas() {
    std::vector<GameObject*> on;
    for (const engine::ObjectHandle& c : Spawner().Computadoras) {
      if (c && c->ActiveInScene())
        on.push_back(c.Get());
    }
    return on;
  }

  // The process starts (in the menu) and draws `inicio` as the start of the mini-game cycle.
  // The draw is the source's; this tries seeds until one gives it, so both ends must come up.
  void ProcesoConInicio(int32_t inicio) {
    for (uint64_t semilla = 1; semilla < 64; ++semilla) {
      world_.reset();
      prueba::ReiniciarProceso();
      engine::Random::Seed(semilla);
      world_ = std::make_unique<World>();
      Cargar("Menu");
      ASSERT_TRUE(CanvasScript::NumeroDeMiniJuegoDefinido);
      const int32_t n = CanvasScript::NumeroDeMiniJuego;
      ASSERT_TRUE(n == 1 || n == 2) << n;
      if (n == inicio)
        return;
    }
    FAIL() << "no seed draws " << inicio;
  }

  // Closes the screen and checks that exactly the scene `nombre` was asked for. Until the
  // mini-game scenes exist, the request shows as the engine's refusal of the unknown name.
  void CerrarYEsperarEscena(const std::string& nombre) {
    Log::Clear();
    Canvas().CerrarPC();
    Frames(1);
    if (Library::HasScene(nombre))
      EXPECT_EQ(world_->SceneName(), nombre);
    else
      EXPECT_EQ(Log::Count("there is no scene named " + nombre), 1) << nombre;
    EXPECT_EQ(Log::Count("there is no scene named MiniJuego"), Library::HasScene(nombre) ? 0 : 1);
  }
};

// Three hacks counted through the screen's own component, as the clip's end does.
void ContarTresHackeos(CanvasScript& canvas) {
  auto* pantalla = canvas.IconosPantallaHack->Get<ComputadoraPantallaScript>();
  for (int i = 0; i < 3; ++i)
    pantalla->ComputadoraHackeada();
}

struct Ciclo {
  int32_t inicio;
  std::array<int32_t, 7> miniJuegos;
};
class CicloDeMiniJuegos : public ComputadorasTest, public ::testing::WithParamInterface<Ciclo> {};

TEST_P(CicloDeMiniJuegos, FollowsTheDrawnStartAcrossLevelsMiniGamesAndMenuVisits) {
  const Ciclo& c = GetParam();
  ProcesoConInicio(c.inicio);
  for (size_t i = 0; i < c.miniJuegos.size(); ++i) {
    // A menu visit between rounds does not draw again.
    if (i == 2 || i == 4) {
      Cargar("Menu");
      EXPECT_TRUE(CanvasScript::NumeroDeMiniJuegoDefinido);
    }
    Cargar("Nivel" + std::to_string(i % 3 + 1));
    EXPECT_EQ(Gm().ComputadorasHackeadas, 0) << "the level's count starts again";
    EXPECT_EQ(Encendidas().size(), 3u);
    ContarTresHackeos(Canvas());
    EXPECT_EQ(Canvas().ComputadorasHackeadasTextGUI->text, "3/3");
    const int32_t n = c.miniJuegos[i];
    CerrarYEsperarEscena("MiniJuego" + std::to_string(n));
    EXPECT_EQ(CanvasScript::NumeroDeMiniJuego, n == 3 ? 0 : n) << "after mini-game " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(DosInicios, CicloDeMiniJuegos,
                         ::testing::Values(Ciclo{1, {2, 3, 1, 2, 3, 1, 2}},
                                           Ciclo{2, {3, 1, 2, 3, 1, 2, 3}}),
                         [](const auto& info) {
                           return "Inicio" + std::to_string(info.param.inicio);
                         });

TEST_F(ComputadorasTest, ClosingWithFewerThanThreeHacksOnlyResumes) {
  Cargar("Nivel1");
  const int32_t ciclo = CanvasScript::NumeroDeMiniJuego;
  auto* pantalla = Canvas().IconosPantallaHack->Get<ComputadoraPantallaScript>();
  pantalla->ComputadoraHackeada();
  pantalla->ComputadoraHackeada();
  EXPECT_EQ(Canvas().ComputadorasHackeadasText->text, "2/3");

  Canvas().Computador->SetActive(true);
  world_->SetTimeScale(0);
  Canvas().CerrarPC();
  EXPECT_FALSE(Canvas().Computador->ActiveSelf());
  EXPECT_EQ(world_->TimeScale(), 1.0f);

  // Again with the screen already closed: it only resumes.
  world_->SetTimeScale(0);
  Canvas().CerrarPC();
  EXPECT_EQ(world_->TimeScale(), 1.0f);
  Frames(1);
  EXPECT_EQ(world_->SceneName(), "Nivel1");
  EXPECT_EQ(Log::Count("there is no scene named"), 0);
  EXPECT_EQ(CanvasScript::NumeroDeMiniJuego, ciclo);
}

TEST_F(ComputadorasTest, TheHackClipCountsOnceAtItsEndWhilePausedAndTheScreenStaysOpenUntilThen) {
  Cargar("Nivel2");
  CanvasScript& canvas = Canvas();
  GameObject* computadora = Encendidas().front();
  canvas.NumeroDeComputadoraActiva = computadora->Get<ComputadoraScript>()->NumeroDeComputador;
  canvas.Computador->SetActive(true);
  canvas.JuegoPausado();

  canvas.HackearPC();
  EXPECT_FALSE(computadora->Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(computadora->Get<ComputadoraScript>()->Enabled());
  EXPECT_FALSE(computadora->FindChild("SignoExclamacion")->ActiveSelf());
  EXPECT_FALSE(canvas.BotonHack->interactable);
  EXPECT_FALSE(canvas.BotonCerrarPC->interactable);
  EXPECT_TRUE(canvas.IconosPantallaHack->Get<engine::Animator>()->GetBool("Hackear"));

  Frames(kFramesDelHackeo / 2);
  EXPECT_EQ(Gm().ComputadorasHackeadas, 0);
  // The close control takes no press before the hack is counted, so the hack cannot be lost.
  engine::Scenario::Run("q", "click BotonCerrarPC\n", *world_);
  EXPECT_TRUE(canvas.Computador->ActiveSelf());
  EXPECT_EQ(world_->TimeScale(), 0.0f);

  Frames(kFramesDelHackeo);
  EXPECT_EQ(world_->TimeScale(), 0.0f);
  EXPECT_EQ(Gm().ComputadorasHackeadas, 1);
  EXPECT_EQ(canvas.ComputadorasHackeadasText->text, "1/3");
  EXPECT_EQ(canvas.ComputadorasHackeadasTextGUI->text, "1/3");
  EXPECT_TRUE(canvas.BotonCerrarPC->interactable);
  EXPECT_FALSE(canvas.BotonHack->interactable);

  EXPECT_EQ(engine::Scenario::Run("q", "click BotonCerrarPC\n", *world_), 0);
  EXPECT_FALSE(canvas.Computador->ActiveSelf());
  EXPECT_TRUE(canvas.BotonHack->interactable);
  EXPECT_EQ(world_->TimeScale(), 1.0f);
  EXPECT_EQ(Gm().ComputadorasHackeadas, 1);
}

// The whole of a level's part through the real controls: walk to each lit computer, open its
// screen, hack, wait for the count, close; the third close asks for the mini-game.
TEST_F(ComputadorasTest, ThreeComputersHackedThroughTheButtonsLeadToTheNextMiniGame) {
  ProcesoConInicio(2);
  Cargar("Nivel3");
  EXPECT_FALSE(Canvas().BotonHackear->ActiveSelf());
  std::vector<GameObject*> encendidas = Encendidas();
  ASSERT_EQ(encendidas.size(), 3u);
  for (size_t i = 0; i < encendidas.size(); ++i) {
    const engine::Vec3 p = encendidas[i]->Position();
    std::ostringstream guion;
    guion << "teleport Player " << p.x << " " << p.y << "\nframes 3\n"
          << "expect active BotonHackear true\nclick BotonHackear\nexpect timescale 0\n"
          << "click BotonHack\nexpect active BotonHackear false\n"
          // The screen covers the pause button: the pause key cannot open its panel under it
          // (nor close the screen while the hack is being counted).
          << "key Escape\nexpect active PanelPausa false\nexpect active Computador true\n"
          << "wait 1.1\n"
          << "expect text ComputadorasHackeadasTextGUI " << i + 1 << "/3\n";
    ASSERT_EQ(engine::Scenario::Run("nivel", guion.str(), *world_), 0) << guion.str();
    if (i + 1 < encendidas.size()) {
      ASSERT_EQ(engine::Scenario::Run("cerrar",
                                      "click BotonCerrarPC\nexpect timescale 1\n"
                                      "expect scene Nivel3\n",
                                      *world_),
                0);
    }
  }
  for (GameObject* c : encendidas)
    EXPECT_FALSE(c->Get<ComputadoraScript>()->Enabled()) << c->name;
  EXPECT_EQ(Log::Count("there is no scene named"), 0);
  // Start 2: the first mini-game of the process is number 3, and the cycle starts again at 0.
  engine::GameObject* cerrar = &Canvas().BotonCerrarPC->Object();
  ASSERT_TRUE(cerrar->ActiveInScene());
  Log::Clear();
  ASSERT_EQ(engine::Scenario::Run("cerrar", "click BotonCerrarPC\n", *world_), 0);
  if (Library::HasScene("MiniJuego3"))
    EXPECT_EQ(world_->SceneName(), "MiniJuego3");
  else
    EXPECT_EQ(Log::Count("there is no scene named MiniJuego3"), 1);
  EXPECT_EQ(CanvasScript::NumeroDeMiniJuego, 0);
}

// A small world: a canvas with the HUD hack button, computers from the level's own piece, and
// two kinematic movers for the player and a bullet.
class ContactosTest : public ComputadorasTest {
 protected:
  void Construir(std::initializer_list<Vec2> computadoras) {
    const std::vector<Vec2> lugares(computadoras);
    world_->Build([&] {
      GameObject& root = world_->CreateObject("Canvas");
      canvas_ = root.Add<CanvasScript>();
      boton_ = &world_->CreateObject("BotonHackear", &root);
      boton_->SetActive(false);
      canvas_->BotonHackear = boton_;
      escenas::CrearComputadoras(*world_, lugares);
      jugador_ = &Movil("Player", "Player");
      bala_ = &Movil("Bala", "");
    });
    Frames(1);
  }
  GameObject& Movil(const std::string& nombre, const std::string& tag) {
    GameObject& o = world_->CreateObject(nombre);
    o.tag = tag;
    o.SetPosition(kLejos);
    o.Add<engine::Rigidbody2D>()->SetType(engine::BodyType::Kinematic);
    o.Add<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return o;
  }
  void Mover(GameObject& o, Vec2 p) {
    o.SetPosition(p);
    Frames(3);
  }
  GameObject& Computadora(int i) { return *world_->FindAny("Computadora" + std::to_string(i)); }

  static constexpr Vec2 kLejos{50, 50};
  CanvasScript* canvas_ = nullptr;
  GameObject* boton_ = nullptr;
  GameObject* jugador_ = nullptr;
  GameObject* bala_ = nullptr;
};

TEST_F(ContactosTest, AnyColliderLeavingHidesTheButtonUntilThePlayerComesBack) {
  Construir({{0, 0}, {6, 0}, {-6, 0}});
  Mover(*jugador_, {6, 0});
  EXPECT_TRUE(boton_->ActiveSelf());
  EXPECT_EQ(canvas_->NumeroDeComputadoraActiva, 1);

  Mover(*bala_, {6.3f, 0});  // a bullet entering changes nothing
  EXPECT_TRUE(boton_->ActiveSelf());
  Mover(*bala_, kLejos);  // leaving, it hides the button with the player still there
  EXPECT_FALSE(boton_->ActiveSelf());

  Mover(*jugador_, kLejos);
  Mover(*jugador_, {-6, 0});
  EXPECT_TRUE(boton_->ActiveSelf());
  EXPECT_EQ(canvas_->NumeroDeComputadoraActiva, 2);
}

TEST_F(ContactosTest, TheComputerEnteredLastIsHackedAndItsButtonGoesAtOnceWhilePaused) {
  Construir({{0, 0}, {1, 0}, {8, 0}});
  Mover(*jugador_, {-0.5f, 0});
  Mover(*jugador_, {0.5f, 0});  // now in both areas, the second entered last
  EXPECT_EQ(canvas_->NumeroDeComputadoraActiva, 1);

  world_->SetTimeScale(0);
  canvas_->HackearPC();
  Frames(1);
  EXPECT_FALSE(boton_->ActiveSelf());
  EXPECT_FALSE(Computadora(2).Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(Computadora(2).FindChild("SignoExclamacion")->ActiveSelf());
  EXPECT_TRUE(Computadora(1).Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_TRUE(Computadora(1).Get<ComputadoraScript>()->Enabled());
  EXPECT_TRUE(Computadora(1).FindChild("SignoExclamacion")->ActiveSelf());
}

TEST_F(ContactosTest, AComputerNumberOutsideTheListIsLoggedAndIgnored) {
  Construir({{0, 0}, {3, 0}, {6, 0}});
  for (int32_t fuera : {-1, 3, 1000}) {
    prueba::AvisosEsperados avisos;
    canvas_->NumeroDeComputadoraActiva = fuera;
    canvas_->HackearPC();
    EXPECT_THAT(avisos.Lineas(),
                ElementsAre("ComputadorSpawnerScript.DesactivarComputadoraYaHackeada: computer " +
                            std::to_string(fuera) + " is outside the list of 3; ignored"));
  }
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(Computadora(i).Get<ComputadoraScript>()->Enabled());
}

struct Eleccion {
  const char* caso;
  int total;
  int yaEncendidas;
  int encendidasAlFinal;
  bool avisa;
};
class EleccionDeComputadoras : public ComputadorasTest,
                               public ::testing::WithParamInterface<Eleccion> {};

// Three distinct computers switch on when there are enough; with fewer than 3 still off the
// choice ends with what there is, and says so, instead of drawing for ever.
TEST_P(EleccionDeComputadoras, SwitchesOnThreeOrAsManyAsAreOff) {
  const Eleccion& e = GetParam();
  std::vector<Vec2> lugares;
  for (int i = 0; i < e.total; ++i)
    lugares.push_back({static_cast<float>(i * 3), 0});
  prueba::AvisosEsperados avisos;
  world_->Build([&] {
    escenas::CrearComputadoras(*world_, lugares);
    for (int i = 0; i < e.yaEncendidas; ++i)
      world_->FindAny("Computadora" + std::to_string(i + 1))->SetActive(true);
  });
  Frames(1);
  EXPECT_EQ(static_cast<int>(Encendidas().size()), e.encendidasAlFinal);
  EXPECT_EQ(avisos.Contar("of its computers are off"), e.avisa ? 1 : 0);
  EXPECT_EQ(avisos.Lineas().size(), e.avisa ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, EleccionDeComputadoras,
                         ::testing::Values(Eleccion{"Siete", 7, 0, 3, false},
                                           Eleccion{"Tres", 3, 0, 3, false},
                                           Eleccion{"Dos", 2, 0, 2, true},
                                           Eleccion{"Ninguna", 0, 0, 0, true},
                                           Eleccion{"CincoConTresYaEncendidas", 5, 3, 5, true}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(ComputadorasTest, AComputerGoneFromTheListIsNeverChosen) {
  world_->Build([&] {
    escenas::CrearComputadoras(*world_, std::vector<Vec2>{{0, 0}, {3, 0}, {6, 0}});
    world_->FindAny("ComputadorSpawner")
        ->Get<ComputadorSpawnerScript>()
        ->Computadoras.emplace_back(nullptr);
  });
  Frames(1);
  EXPECT_EQ(Encendidas().size(), 3u);
  EXPECT_EQ(Log::Count("of its computers are off"), 0);
}

}  // namespace
}  // namespace caza
