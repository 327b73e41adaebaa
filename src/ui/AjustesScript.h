#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Ui.h"
#include "progress/Preferencias.h"

namespace caza {

/// The player's settings on a canvas: loads the preferences file once per process, applies it
/// to the scene (the left-handed HUD, the floating joystick, the volumes) on the first frame,
/// and offers the actions of the settings panel, each of which saves the file and applies at
/// once.
class AjustesScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<AjustesScript>& c);

  // Class-level: the preferences in use, for the whole process.
  static inline engine::Handle<AjustesScript> ajustesScript;
  /// The preferences file read in this process; empty until the first canvas reads it, and read
  /// again only when the data directory changes.
  static inline std::string ArchivoLeido;
  static inline bool ManoIzquierda = false;
  static inline bool JoystickFlotante = false;
  static inline int32_t VolumenMusica = Preferencias::kVolumenMaximo;
  static inline int32_t VolumenEfectos = Preferencias::kVolumenMaximo;
  static inline bool PistaMoverVista = false;
  static inline bool PistaDispararVista = false;
  static inline bool PistaHackearVista = false;

  // The settings panel's labels (scene data; missing in a scene without the panel).
  engine::Handle<engine::UiText> TextoManoIzquierda;
  engine::Handle<engine::UiText> TextoJoystickFlotante;
  engine::Handle<engine::UiText> TextoMusica;
  engine::Handle<engine::UiText> TextoEfectos;

  /// The preferences in use.
  static Preferencias Actuales();
  /// Sets `vista`, one of the hint flags above, and saves the file when it was not set.
  static void MarcarVista(bool& vista);

  void CambiarManoIzquierda();
  void CambiarJoystickFlotante();
  void SubirMusica();
  void BajarMusica();
  void SubirEfectos();
  void BajarEfectos();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Cambiado();
  void Aplicar();
  void Rotular();
  /// The HUD's joystick, or null in a scene without one.
  engine::UiJoystick* Joystick() const;

  bool espejado_ = false;  // the HUD now shows mirrored
  engine::Handle<engine::UiPanel> zona_;
};

}  // namespace caza
