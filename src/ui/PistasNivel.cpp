#include "ui/PistasNivel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "ui/AjustesScript.h"

namespace caza {
namespace {

// What each hint asks, and how the game sees it done.
struct Pista {
  const char* texto;
  bool* vista;
  bool (*hecha)(const PistasNivel&);
  double segundos;  ///< Longest it stays up, in game time.
};

// A push past this share of the stick's travel is the player moving.
constexpr float kEmpuje = 0.3f;

bool SeMueve(const PistasNivel& p) {
  const engine::UiJoystick* stick = p.Joystick.Get();
  return stick &&
         (std::abs(stick->Horizontal()) > kEmpuje || std::abs(stick->Vertical()) > kEmpuje);
}
bool Dispara(const PistasNivel& p) {
  const engine::UiButton* fuego = p.BotonDisparar.Get();
  return fuego && fuego->Held();
}
bool Hackea(const PistasNivel&) {
  const GameManager* gm = GameManager::gameManager.Get();
  return gm && gm->ComputadorasHackeadas > 0;
}

const std::array<Pista, 3> kPistas{{
    {"Usa el joystick para moverte", &AjustesScript::PistaMoverVista, SeMueve, 6},
    {"Mantén el botón rojo para disparar", &AjustesScript::PistaDispararVista, Dispara, 6},
    {"Hackea 3 computadoras para jugar un minijuego", &AjustesScript::PistaHackearVista, Hackea, 8},
}};

struct Tiempos {
  double inicio;  ///< After the scene's fade, before the first hint.
  double minimo;  ///< A hint done at once still stays this long, so it is read, not flashed.
  double entre;   ///< Between two hints.
};
constexpr Tiempos kTiempos{.inicio = 1.0, .minimo = 1.5, .entre = 0.5};

// The plate's band: under the objective's plate at the top in the middle, clear of the coin and
// health plates on the left and of the thumb column on the right; no wider than a hint needs.
struct Banda {
  float izquierda, derecha, arriba, alto, anchoMaximo;
};
constexpr Banda kBanda{
    .izquierda = 440, .derecha = 440, .arriba = 142, .alto = 150, .anchoMaximo = 1100};

bool Vivo() {
  return PlayerController::Salud > 0;
}

}  // namespace

void PistasNivel::Describe(engine::ClassBuilder<PistasNivel>& c) {
  c.Field("Cartel", &PistasNivel::Cartel)
      .Field("TextoPista", &PistasNivel::TextoPista)
      .Field("Joystick", &PistasNivel::Joystick)
      .Field("BotonDisparar", &PistasNivel::BotonDisparar)
      .Field("PistaActual", &PistasNivel::PistaActual);
}

void PistasNivel::OnFirstFrame() {
  Mostrar(0);
  const bool quedan =
      std::any_of(kPistas.begin(), kPistas.end(), [](const Pista& p) { return !*p.vista; });
  if (quedan)
    Secuencia();
}

void PistasNivel::OnFrame() {
  if (PistaActual != 0)
    Ajustar();
}

// Plan: each hint not yet seen in turn, up until done (but long enough to be read) or for its
// time; death ends the hints and leaves the one on screen unseen, for the next level.
engine::Routine PistasNivel::Secuencia() {
  co_await engine::Wait(kTiempos.inicio);
  for (size_t i = 0; i < kPistas.size(); ++i) {
    const Pista& pista = kPistas[i];
    if (*pista.vista)
      continue;
    if (!Vivo())
      break;
    Mostrar(static_cast<int32_t>(i + 1));
    engine::World& world = GetWorld();
    const double desde = world.Time();
    while (Vivo() && world.Time() - desde < pista.segundos &&
           !(pista.hecha(*this) && world.Time() - desde >= kTiempos.minimo))
      co_await engine::Wait(0);
    Mostrar(0);
    if (!Vivo())
      break;
    AjustesScript::MarcarVista(*pista.vista);
    co_await engine::Wait(kTiempos.entre);
  }
}

void PistasNivel::Mostrar(int32_t numero) {
  PistaActual = numero;
  if (engine::UiText* t = TextoPista.Get())
    t->text = numero > 0 ? kPistas[static_cast<size_t>(numero - 1)].texto : "";
  if (engine::GameObject* cartel = Cartel.Get())
    cartel->SetActive(numero > 0);
  if (numero > 0)
    Ajustar();
}

void PistasNivel::Ajustar() {
  engine::GameObject* cartel = Cartel.Get();
  engine::UiElement* placa = cartel ? cartel->Get<engine::UiElement>() : nullptr;
  const engine::Canvas* lienzo = Object().Get<engine::Canvas>();
  if (!placa || !lienzo)
    return;
  const float ancho = lienzo->AreaFor(GetWorld().GetService<engine::Ui>().ScreenSize()).w;
  const float libre = ancho - kBanda.izquierda - kBanda.derecha;
  // The left-handed HUD has its corners the other way round.
  const float izquierda = AjustesScript::ManoIzquierda ? kBanda.derecha : kBanda.izquierda;
  placa->anchorMin = placa->anchorMax = {0, 0};
  placa->pivot = {0.5f, 0};
  placa->size = {std::min(libre, kBanda.anchoMaximo), kBanda.alto};
  placa->position = {izquierda + libre * 0.5f, kBanda.arriba};
}

}  // namespace caza
