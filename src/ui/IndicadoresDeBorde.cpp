#include "ui/IndicadoresDeBorde.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "enemies/EnemyController.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "minigames/ComputadoraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "player/PlayerController.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

using engine::UiRect;
using engine::Vec2;

// The arrow's art, one frame per compass point, counter-clockwise from east.
constexpr const char* kArte = "edge_arrow/";
constexpr std::array<const char*, 8> kRumbos = {"e", "ne", "n", "nw", "w", "sw", "s", "se"};

struct Medidas {
  float lado;       ///< The arrow's side, reference pixels (11 art pixels).
  float margen;     ///< Screen pixels between the arrow and the screen's edge.
  float dentro;     ///< A point this many screen pixels inside the edge counts as on screen.
  float paso;       ///< Arrow sides per step back toward the player, clear of a control.
  float retroceso;  ///< Arrow sides it may step back at most: further in, it would not read as
                    ///< an edge's arrow, and it is hidden instead.
  float alcance;    ///< World units: an awake enemy nearer than this is coming.
};
constexpr Medidas kMedidas{
    .lado = 66, .margen = 10, .dentro = 16, .paso = 0.25f, .retroceso = 10, .alcance = 16};

constexpr engine::Color kComputadora{1, 0.80f, 0.46f, 1};  // the exclamation sign's yellow
constexpr engine::Color kEnemigo{0.94f, 0.25f, 0.22f, 1};

bool EnPantalla(Vec2 p, Vec2 pantalla) {
  return p.x >= kMedidas.dentro && p.y >= kMedidas.dentro && p.x <= pantalla.x - kMedidas.dentro &&
         p.y <= pantalla.y - kMedidas.dentro;
}

Vec2 Posicion(const engine::GameObject& o) {
  const engine::Vec3 p = o.Position();
  return {p.x, p.y};
}

void Ocultar(const engine::ObjectHandle& h) {
  if (engine::GameObject* o = h.Get())
    o->SetActive(false);
}

// The compass frame nearest the direction from `desde` to `hacia` (screen pixels, y down).
const char* Rumbo(Vec2 desde, Vec2 hacia) {
  const float angulo = std::atan2(desde.y - hacia.y, hacia.x - desde.x);
  const float octavo = std::numbers::pi_v<float> / 4;
  const int i = static_cast<int>(std::lround(angulo / octavo));
  return kRumbos[static_cast<size_t>((i % 8 + 8) % 8)];
}

}  // namespace

void IndicadoresDeBorde::Describe(engine::ClassBuilder<IndicadoresDeBorde>& c) {
  c.Field("FlechaComputadora", &IndicadoresDeBorde::FlechaComputadora)
      .Field("MarcasEnemigos", &IndicadoresDeBorde::MarcasEnemigos)
      .Field("EnemigosMarcados", &IndicadoresDeBorde::EnemigosMarcados);
}

// Plan: everything in screen pixels of this frame's view; each arrow goes where the way from the
// player to its target leaves the screen, then steps back toward the player until it covers no
// control and no HUD text.
void IndicadoresDeBorde::OnFrame() {
  engine::World& world = GetWorld();
  const engine::Canvas* lienzo = Object().Get<engine::Canvas>();
  const engine::Camera* camara = engine::Camera::Main(world);
  const PlayerController* jugador = PlayerController::playerController.Get();
  EnemigosMarcados = 0;
  const bool jugando =
      lienzo && camara && jugador && PlayerController::Salud > 0 && world.TimeScale() > 0;
  if (!jugando) {
    Ocultar(FlechaComputadora);
    for (const engine::ObjectHandle& m : MarcasEnemigos)
      Ocultar(m);
    return;
  }
  engine::Ui& ui = world.GetService<engine::Ui>();
  const Vec2 pantalla = ui.ScreenSize();
  const float escala = lienzo->ScaleFor(pantalla);
  const double t = world.Time();
  const auto aPantalla = [&](Vec2 p) { return camara->WorldToScreen(p, pantalla, t); };
  const Vec2 centro = Posicion(jugador->Object());
  const Vec2 desde = aPantalla(centro);

  // What an arrow must keep off, laid out only in a frame that has an arrow to place: every
  // control and text shown.
  std::vector<UiRect> ocupadoYa;
  bool medido = false;
  const auto ocupado = [&]() -> const std::vector<UiRect>& {
    if (!std::exchange(medido, true)) {
      for (const engine::UiDrawItem& i : ui.DrawList()) {
        const bool control = i.kind == engine::UiKind::Button || i.kind == engine::UiKind::Joystick;
        if (control || (i.kind == engine::UiKind::Text && !i.text.empty()))
          ocupadoYa.push_back(i.rect);
      }
    }
    return ocupadoYa;
  };

  // The nearest lit computer, unless one is in sight.
  const engine::GameObject* cercana = nullptr;
  float mejor = 0;
  bool vista = false;
  if (const ComputadorSpawnerScript* s = ComputadorSpawnerScript::computadorSpawnerScript.Get()) {
    for (const engine::ObjectHandle& h : s->Computadoras) {
      const engine::GameObject* o = h.Get();
      const ComputadoraScript* c = o ? o->Get<ComputadoraScript>() : nullptr;
      if (!c || !c->IsActiveAndEnabled())
        continue;
      vista = vista || EnPantalla(aPantalla(Posicion(*o)), pantalla);
      const float d = (Posicion(*o) - centro).Length();
      if (!cercana || d < mejor) {
        cercana = o;
        mejor = d;
      }
    }
  }
  if (engine::GameObject* flecha = FlechaComputadora.Get()) {
    if (cercana && !vista) {
      if (Poner(*flecha, desde, aPantalla(Posicion(*cercana)), ocupado(), escala)) {
        if (auto* imagen = flecha->Get<engine::UiImage>())
          imagen->color = kComputadora;
      }
    } else {
      flecha->SetActive(false);
    }
  }

  // The awake enemies off screen and near, nearest first, one marker each while markers last.
  struct Cerca {
    float distancia;
    Vec2 pantalla;
  };
  std::vector<Cerca> enemigos;
  if (const WeaponsScript* armas = WeaponsScript::weaponsScript.Get()) {
    for (const engine::ObjectHandle& h : armas->Enemigos) {
      const engine::GameObject* o = h.Get();
      const EnemyController* e = o ? o->Get<EnemyController>() : nullptr;
      if (!e || !e->IsActiveAndEnabled() || e->Salud <= 0)
        continue;
      const Vec2 p = aPantalla(Posicion(*o));
      const float d = (Posicion(*o) - centro).Length();
      if (!EnPantalla(p, pantalla) && d < kMedidas.alcance)
        enemigos.push_back({d, p});
    }
  }
  std::sort(enemigos.begin(), enemigos.end(),
            [](const Cerca& a, const Cerca& b) { return a.distancia < b.distancia; });
  size_t siguiente = 0;
  for (const engine::ObjectHandle& h : MarcasEnemigos) {
    engine::GameObject* marca = h.Get();
    if (!marca)
      continue;
    marca->SetActive(false);
    while (siguiente < enemigos.size() && !marca->ActiveInScene()) {
      if (Poner(*marca, desde, enemigos[siguiente++].pantalla, ocupado(), escala)) {
        if (auto* imagen = marca->Get<engine::UiImage>())
          imagen->color = kEnemigo;
        ++EnemigosMarcados;
      }
    }
  }
}

bool IndicadoresDeBorde::Poner(engine::GameObject& flecha, Vec2 desde, Vec2 hacia,
                               const std::vector<UiRect>& ocupado, float escala) {
  auto* imagen = flecha.Get<engine::UiImage>();
  const Vec2 pantalla = GetWorld().GetService<engine::Ui>().ScreenSize();
  const float lado = kMedidas.lado * escala;
  const float borde = lado * 0.5f + kMedidas.margen;
  const Vec2 d = hacia - desde;
  if (!imagen || d.Length() <= 0 || pantalla.x <= 2 * borde || pantalla.y <= 2 * borde) {
    flecha.SetActive(false);
    return false;
  }
  // Where the way leaves the screen's inner rectangle: the first side it meets.
  const float minimo = borde, maximoX = pantalla.x - borde, maximoY = pantalla.y - borde;
  const Vec2 inicio{std::clamp(desde.x, minimo, maximoX), std::clamp(desde.y, minimo, maximoY)};
  float hasta = 1e9f;
  if (d.x > 0)
    hasta = std::min(hasta, (maximoX - inicio.x) / d.x);
  if (d.x < 0)
    hasta = std::min(hasta, (minimo - inicio.x) / d.x);
  if (d.y > 0)
    hasta = std::min(hasta, (maximoY - inicio.y) / d.y);
  if (d.y < 0)
    hasta = std::min(hasta, (minimo - inicio.y) / d.y);
  const Vec2 fin = inicio + d * hasta;
  const Vec2 vuelta = inicio - fin;
  const float largo = vuelta.Length();
  for (float atras = 0; atras <= kMedidas.retroceso * lado && atras < largo;
       atras += kMedidas.paso * lado) {
    const Vec2 p = fin + vuelta * (atras / largo);
    const UiRect caja{p.x - lado * 0.5f, p.y - lado * 0.5f, lado, lado};
    if (std::any_of(ocupado.begin(), ocupado.end(),
                    [&](const UiRect& r) { return caja.Overlaps(r); }))
      continue;
    imagen->image = std::string(kArte) + Rumbo(desde, hacia);
    imagen->anchorMin = imagen->anchorMax = {0, 0};
    imagen->pivot = {0.5f, 0.5f};
    imagen->position = p * (1.0f / escala);
    imagen->size = {kMedidas.lado, kMedidas.lado};
    flecha.SetActive(true);
    return true;
  }
  flecha.SetActive(false);
  return false;
}

}  // namespace caza
