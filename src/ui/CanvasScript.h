#pragma once
#include <array>
#include <cstdint>

#include "comun/Pantalla.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/ArmasTabla.h"

namespace caza {

/// The screen overlay of a scene: the texts, images, buttons and panels other components write,
/// and the actions the canvas buttons invoke.
class CanvasScript : public engine::Component, public Pantalla {
 public:
  static void Describe(engine::ClassBuilder<CanvasScript>& c);

  // Class-level.
  static inline engine::Handle<CanvasScript> canvasScript;
  /// The remembered weapon: one selection flag per weapon, in weapon order; the flags named
  /// after the weapons are views of it.
  static inline std::array<bool, kNumeroDeArmas> ArmasSeleccionadas = [] {
    std::array<bool, kNumeroDeArmas> inicio{};
    for (size_t i = 0; i < kNumeroDeArmas; ++i)
      inicio[i] = kArmas[i].seleccionadaAlInicio;
    return inicio;
  }();
  static inline bool& Arma1RevolverSeleccionada = ArmasSeleccionadas[0];
  static inline bool& Arma2EscopetaSeleccionada = ArmasSeleccionadas[1];
  static inline bool& Arma3BazookaSeleccionada = ArmasSeleccionadas[2];
  static inline bool& Arma4GrenadeLuncherSeleccionada = ArmasSeleccionadas[3];
  static inline bool& Arma5MachinegunSeleccionada = ArmasSeleccionadas[4];
  static inline bool NumeroDeMiniJuegoDefinido = false;
  static inline int32_t NumeroDeMiniJuego = 0;
  static inline bool Silenciar = false;

  // Canvas elements (scene data). Any of them may be missing in a scene that does not use it.
  engine::ObjectHandle Controles;
  engine::ObjectHandle BotonHackear;
  engine::Handle<engine::UiText> SaludText;
  engine::Handle<engine::UiText> MonedasText;
  engine::Handle<engine::UiText> MonedasTiendaText;
  engine::Handle<engine::UiText> MunicionText;
  /// The highlight images of the weapons, in weapon order; each is also the field named in its
  /// weapon's row (RevolverImage to MachinegunImage).
  std::array<engine::Handle<engine::UiImage>, kNumeroDeArmas> ImagenesDeArmas;
  engine::ObjectHandle Computador;
  engine::Handle<engine::UiButton> BotonHack;
  engine::ObjectHandle IconosPantallaHack;
  engine::Handle<engine::UiText> ComputadorasHackeadasText;
  engine::Handle<engine::UiText> ComputadorasHackeadasTextGUI;
  /// The computer screen's close control: unavailable from HackearPC until the hack is counted.
  engine::Handle<engine::UiButton> BotonCerrarPC;
  engine::Handle<engine::Camera> MainCamera;
  engine::Handle<engine::UiButton> BotonComprarQuitarAnuncios;
  engine::Handle<engine::UiText> TextoEliminarAnuncios;
  engine::ObjectHandle PanelGameOver;
  engine::Handle<engine::UiText> InstruccionesDePlacasMadre;
  engine::Handle<engine::UiText> ComputadorasHackeadasTotales;
  /// The HUD's "No se puede guardar la partida", shown for a few seconds when a save fails.
  engine::ObjectHandle AvisoNoSeGuarda;
  int32_t NumeroDeComputadoraActiva = 0;

  // Menu and pause actions.
  void JuegoPausado();
  void JuegoDesPausado();
  void VolverAlMenu();
  void GMIniciarJuego();
  void GMComprarEliminarAnuncios();
  void BorrarPartida();
  void SilenciarJuego();
  void AbrirURL();
  void CerrarJuego();

  // The computer screen (defined with the computers, in CanvasScriptComputador.cpp, and
  // registered through DescribeComputador).
  static void DescribeComputador(engine::ClassBuilder<CanvasScript>& c);
  /// Switches off the computer the player stands at and starts the hack clip; the hack counts
  /// when the clip ends. Bound to BotonHack.
  void HackearPC();
  /// Closes the screen and resumes the game; with 3 computers of this level hacked, loads the
  /// next mini-game of the cycle. Bound to the screen's close control.
  void CerrarPC();
  /// Once per process, the first canvas draws where the mini-game cycle starts (1 or 2).
  void DefinirNumeroDeMiniJuego();

  // Weapon controls (defined with the weapons, in CanvasScriptArmas.cpp, and registered through
  // DescribeArmas).
  static void DescribeArmas(engine::ClassBuilder<CanvasScript>& c);
  void PlayerDispara();
  void PlayerSueltaDispara();
  void UsarElCuchillo();
  void CambiarArma(int32_t NumeroArma);
  /// Clears the five weapon-selection flags, then hides the five highlight images.
  void DesactivarBoolArmas();
  /// Selects again the remembered weapon: the first step of the canvas's first frame.
  void RestaurarArmaSeleccionada();

  // What the lower layers show through the canvas.
  bool Escribir(TextoDePantalla que, std::string_view texto) override;
  bool Mostrar(ElementoDePantalla que, bool visible) override;
  bool Habilitar(ElementoDePantalla que, bool disponible) override;
  void FijarComputadoraActiva(int32_t numero) override;
  bool Avisar(AvisoDePantalla que) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine OcultarAviso(engine::ObjectHandle aviso);
  bool avisoNoSeGuardaVisto_ = false;  // once per scene: the canvas goes with its scene
};

}  // namespace caza
