// The pad's way through the menus: the D-pad steps a focus through the buttons a finger could
// press now, and A (fire in play) clicks the focused one whenever the fire button is not there
// to take it (the menu, the shops, the pause and end panels).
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
  InputMap::BindFocusPress("fire");
  for (const char* tecla : {"PadUp", "PadLeft"})
    InputMap::BindKey(tecla, InputMap::kFocusPrevious);
  for (const char* tecla : {"PadDown", "PadRight"})
    InputMap::BindKey(tecla, InputMap::kFocusNext);
}
