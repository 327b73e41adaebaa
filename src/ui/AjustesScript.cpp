#include "ui/AjustesScript.h"

#include <algorithm>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "ui/CanvasScript.h"
#include "ui/EspejoHud.h"

namespace caza {
namespace {

// The values are appended straight after these labels, so their trailing spaces matter.
struct Rotulos {
  const char* manoIzquierda;
  const char* joystickFlotante;
  const char* musica;
  const char* efectos;
  const char* si;
  const char* no;
};
constexpr Rotulos kRotulos{
    "Mano izquierda: ", "Joystick flotante: ", "Música: ", "Efectos: ", "sí", "no"};

// The floating joystick's catch area: the half of the screen on the stick's side, under every
// control laid over it.
constexpr engine::Vec2 kZonaMinimo{0, 0};
// Covers x from 0 to 0.5 at full height, the left half; mirroring the HUD is what takes it to the
// right.
constexpr engine::Vec2 kZonaMaximo{0.5f, 1};

// Turns steps into a level from 0 to 1. Both sides are cast, as an integer division would give 0
// for every step below the maximum.
float Nivel(int32_t pasos) {
  return static_cast<float>(pasos) / static_cast<float>(Preferencias::kVolumenMaximo);
}

void Escribir(engine::UiText* t, const std::string& texto) {
  if (t)
    t->text = texto;
}

// Three steps of music give "Música: 3/" followed by the maximum.
std::string Volumen(const char* rotulo, int32_t pasos) {
  return rotulo + std::to_string(pasos) + "/" + std::to_string(Preferencias::kVolumenMaximo);
}

// Changes the field in place and stops at both ends: lowering 0 leaves 0.
void Paso(int32_t& volumen, int32_t cambio) {
  volumen = std::clamp(volumen + cambio, int32_t{0}, Preferencias::kVolumenMaximo);
}

}  // namespace

void AjustesScript::Describe(engine::ClassBuilder<AjustesScript>& c) {
  c.Current("ajustesScript", &AjustesScript::ajustesScript)
      .Field("ArchivoLeido", &AjustesScript::ArchivoLeido)
      .Field("ManoIzquierda", &AjustesScript::ManoIzquierda)
      .Field("JoystickFlotante", &AjustesScript::JoystickFlotante)
      .Field("VolumenMusica", &AjustesScript::VolumenMusica)
      .Field("VolumenEfectos", &AjustesScript::VolumenEfectos)
      .Field("PistaMoverVista", &AjustesScript::PistaMoverVista)
      .Field("PistaDispararVista", &AjustesScript::PistaDispararVista)
      .Field("PistaHackearVista", &AjustesScript::PistaHackearVista)
      .Field("TextoManoIzquierda", &AjustesScript::TextoManoIzquierda)
      .Field("TextoJoystickFlotante", &AjustesScript::TextoJoystickFlotante)
      .Field("TextoMusica", &AjustesScript::TextoMusica)
      .Field("TextoEfectos", &AjustesScript::TextoEfectos)
      .Operation("CambiarManoIzquierda", &AjustesScript::CambiarManoIzquierda)
      .Operation("CambiarJoystickFlotante", &AjustesScript::CambiarJoystickFlotante)
      .Operation("SubirMusica", &AjustesScript::SubirMusica)
      .Operation("BajarMusica", &AjustesScript::BajarMusica)
      .Operation("SubirEfectos", &AjustesScript::SubirEfectos)
      .Operation("BajarEfectos", &AjustesScript::BajarEfectos);
}

Preferencias AjustesScript::Actuales() {
  return {.manoIzquierda = ManoIzquierda,
          .joystickFlotante = JoystickFlotante,
          .volumenMusica = VolumenMusica,
          .volumenEfectos = VolumenEfectos,
          .pistaMoverVista = PistaMoverVista,
          .pistaDispararVista = PistaDispararVista,
          .pistaHackearVista = PistaHackearVista};
}

void AjustesScript::MarcarVista(bool& vista) {
  if (vista)
    return;
  vista = true;
  GuardarPreferencias(Actuales());
}

void AjustesScript::OnCreate() {
  ajustesScript = this;
  const std::string archivo = engine::Storage::PathOf(kArchivoPreferencias);
  if (ArchivoLeido == archivo)
    return;
  ArchivoLeido = archivo;
  const Preferencias p = CargarPreferencias();
  ManoIzquierda = p.manoIzquierda;
  JoystickFlotante = p.joystickFlotante;
  VolumenMusica = p.volumenMusica;
  VolumenEfectos = p.volumenEfectos;
  PistaMoverVista = p.pistaMoverVista;
  PistaDispararVista = p.pistaDispararVista;
  PistaHackearVista = p.pistaHackearVista;
}

void AjustesScript::OnFirstFrame() {
  // Needed even when OnCreate skipped the read, since this scene's labels and HUD have not been
  // given the values yet.
  Aplicar();
}

void AjustesScript::CambiarManoIzquierda() {
  ManoIzquierda = !ManoIzquierda;
  Cambiado();
}
void AjustesScript::CambiarJoystickFlotante() {
  JoystickFlotante = !JoystickFlotante;
  Cambiado();
}
void AjustesScript::SubirMusica() {
  // At the limit the value stays put, yet it is still saved and applied.
  Paso(VolumenMusica, 1);
  Cambiado();
}
void AjustesScript::BajarMusica() {
  Paso(VolumenMusica, -1);
  Cambiado();
}
void AjustesScript::SubirEfectos() {
  Paso(VolumenEfectos, 1);
  Cambiado();
}
void AjustesScript::BajarEfectos() {
  Paso(VolumenEfectos, -1);
  Cambiado();
}

void AjustesScript::Cambiado() {
  // Each change is written at once, so none waits for the scene to close.
  GuardarPreferencias(Actuales());
  Aplicar();
}

// Null when the canvas script, its controls object or a joystick under it is missing.
engine::UiJoystick* AjustesScript::Joystick() const {
  CanvasScript* canvas = Object().Get<CanvasScript>();
  engine::GameObject* controles = canvas ? canvas->Controles.Get() : nullptr;
  return controles ? controles->GetInChildren<engine::UiJoystick>() : nullptr;
}

// Plan: the catch area is made once, before any mirroring, so it mirrors with its stick; the
// mirror is its own inverse, so the HUD is mirrored again whenever its state and the preference
// differ.
void AjustesScript::Aplicar() {
  // Volumes and labels come before the stick check, so they also work in a scene without a
  // joystick.
  GetWorld().GetService<engine::Audio>().SetVolumes(Nivel(VolumenMusica), Nivel(VolumenEfectos));
  Rotular();
  engine::UiJoystick* stick = Joystick();
  if (!stick)
    return;
  // Aplicar runs after every change; without this test each run would add another panel.
  if (!zona_) {
    auto* zona = stick->Object().Add<engine::UiPanel>();
    zona->anchorMin = kZonaMinimo;
    zona->anchorMax = kZonaMaximo;
    zona->size = {};
    zona->blocksPointer = true;
    zona_ = zona;
  }
  stick->floating = JoystickFlotante;
  // The panel is made even when floating is off, and just disabled, so it is mirrored along with
  // the rest and is in place when switched on.
  zona_->SetEnabled(JoystickFlotante);
  // From an unmirrored HUD, choosing left-handed mirrors it once; a later volume change finds both
  // values equal and leaves it alone, and switching back mirrors it again.
  if (espejado_ != ManoIzquierda) {
    CanvasScript* canvas = Object().Get<CanvasScript>();
    EspejarHud(Object(), canvas ? canvas->Controles.Get() : nullptr);
    espejado_ = ManoIzquierda;
    engine::LogDebug("AjustesScript: HUD ", espejado_ ? "left-handed" : "right-handed");
  }
}

void AjustesScript::Rotular() {
  auto siNo = [](bool v) { return v ? kRotulos.si : kRotulos.no; };
  // The label becomes a std::string first, because two character pointers cannot be joined with +.
  Escribir(TextoManoIzquierda.Get(), std::string(kRotulos.manoIzquierda) + siNo(ManoIzquierda));
  Escribir(TextoJoystickFlotante.Get(),
           std::string(kRotulos.joystickFlotante) + siNo(JoystickFlotante));
  Escribir(TextoMusica.Get(), Volumen(kRotulos.musica, VolumenMusica));
  Escribir(TextoEfectos.Get(), Volumen(kRotulos.efectos, VolumenEfectos));
}

}  // namespace caza
