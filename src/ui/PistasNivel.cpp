#include "ui/PistasNivel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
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
  float izquierda, derecha, arriba, abajo, alto, anchoMaximo;
  float alrededor;  ///< World units kept clear round the player.
};
constexpr Banda kBanda{.izquierda = 440,
                       .derecha = 440,
                       .arriba = 142,
                       .abajo = 24,
                       .alto = 150,
                       .anchoMaximo = 1100,
                       .alrededor = 1};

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
  const engine::Vec2 pantalla = GetWorld().GetService<engine::Ui>().ScreenSize();
  const engine::UiRect area = lienzo->AreaFor(pantalla);
  const float libre = area.w - kBanda.izquierda - kBanda.derecha;
  // The left-handed HUD has its corners the other way round.
  const float izquierda = AjustesScript::ManoIzquierda ? kBanda.derecha : kBanda.izquierda;
  const engine::UiRect arriba{izquierda + (libre - std::min(libre, kBanda.anchoMaximo)) * 0.5f,
                              kBanda.arriba, std::min(libre, kBanda.anchoMaximo), kBanda.alto};
  // Where the view keeps the player near the top (at a map's edge), the hint goes to the bottom.
  float y = arriba.y;
  if (CubreAlJugador(arriba, pantalla, lienzo->ScaleFor(pantalla)))
    y = area.h - kBanda.abajo - kBanda.alto;
  placa->anchorMin = placa->anchorMax = {0, 0};
  placa->pivot = {0.5f, 0};
  placa->size = {arriba.w, arriba.h};
  placa->position = {arriba.x + arriba.w * 0.5f, y};
}

bool PistasNivel::CubreAlJugador(const engine::UiRect& r, engine::Vec2 pantalla,
                                 float escala) const {
  const engine::Camera* camara = engine::Camera::Main(GetWorld());
  const PlayerController* jugador = PlayerController::playerController.Get();
  if (!camara || !jugador || escala <= 0)
    return false;
  const engine::Vec3 p = jugador->Object().Position();
  const double t = GetWorld().Time();
  const float m = kBanda.alrededor;
  const engine::Vec2 a = camara->WorldToScreen({p.x - m, p.y + m}, pantalla, t) * (1 / escala);
  const engine::Vec2 b = camara->WorldToScreen({p.x + m, p.y - m}, pantalla, t) * (1 / escala);
  return a.x < r.x + r.w && r.x < b.x && a.y < r.y + r.h && r.y < b.y;
}

}  // namespace caza
