// The pad's and the keyboard's way through the menus: the D-pad steps a focus through the
// buttons a finger could press now, and Enter, or A (fire in play) whenever the fire button is
// not there to take it, clicks the focused one. Space and J never do: fire held or mashed as
// the player dies must not restart the level from under the game-over panel.
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/InputMap.h"
#include "shops/SkinsTabla.h"
#include "ui/controls/Controles.h"
#include "weapons/ArmasTabla.h"

namespace {

// The focus order, screen by screen; what a scene does not show, or a panel covers, is skipped.
constexpr const char* kMenu[] = {
    "BotonJugar",     "BotonTiendaArmas", "BotonTiendaSkins",
    "BotonAjustes",   "BotonVerAnuncio",  "BotonComprarQuitarAnuncios",
    "BotonSilenciar", "BotonPrivacidad",  "BotonBorrarPartida",
    "BotonSalir",
};
constexpr const char* kPaneles[] = {
    "AdCardClose",
    "BotonAceptarRecompensa",
    "BotonConfirmarBorrado",
    "BotonCancelarBorrado",
    "BotonManoIzquierda",
    "BotonJoystickFlotante",
    "BotonCerrarAjustes",
    "BotonPrivacidadTienda",
    "BotonCerrarTiendaArmas",
    "BotonCerrarTiendaSkins",
    "BotonReanudar",
    "BotonMenu",
    "BotonJugarOtraVez",
    "BotonVolverAlMenu",
    "BotonNivelCompletado",
    "BotonMenuCompletado",
    "BotonNivelGameOver",
    "BotonMenuGameOver",
    "BotonHack",
    "BotonCerrarPC",
};

// The keys that confirm, and how long a panel must have shown before each presses in it: A is
// also fire, so a press meant for the game as a panel comes up waits.
struct Confirmar {
  const char* tecla;
  float tras;  ///< seconds
};
constexpr Confirmar kConfirmar[] = {
    {"Return", 0},
    {"Keypad Enter", 0},
    {"PadA", 0.3f},
};

}  // namespace

void caza::escenas::InstalarControlesMando() {
  using engine::InputMap;
  std::vector<std::string> anillo(std::begin(kMenu), std::end(kMenu));
  // A shop's cards come before its other buttons: buying is what a shop is opened for.
  for (const ArmaFila& arma : kArmas)
    anillo.push_back("BotonComprarArma" + std::to_string(arma.numero));
  for (const SkinFila& skin : kSkins)
    anillo.push_back("BotonComprarSkin" + std::to_string(skin.numero));
  anillo.insert(anillo.end(), std::begin(kPaneles), std::end(kPaneles));
  InputMap::Bind(InputMap::kFocus, anillo);
  for (const Confirmar& c : kConfirmar)
    InputMap::BindConfirm(c.tecla, c.tras);
  for (const char* tecla : {"PadUp", "PadLeft"})
    InputMap::BindKey(tecla, InputMap::kFocusPrevious);
  for (const char* tecla : {"PadDown", "PadRight"})
    InputMap::BindKey(tecla, InputMap::kFocusNext);
}
