#include "shops/TiendaSkinsScript.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/DestelloDeTexto.h"
#include "comun/Mensajes.h"
#include "comun/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "shops/SkinsTabla.h"

namespace caza {
namespace {

constexpr const char* kQuien = "TiendaSkinsScript";

// An empty handle is skipped, so the same code runs in scenes that have no panel.
void Mostrar(const engine::ObjectHandle& objeto, bool visible) {
  if (engine::GameObject* o = objeto.Get())
    o->SetActive(visible);
}

}  // namespace

void TiendaSkinsScript::Describe(engine::ClassBuilder<TiendaSkinsScript>& c) {
  c.Current("tiendaSkinsScript", &TiendaSkinsScript::tiendaSkinsScript)
      .Field("UltimaSkinSeleccionada", &TiendaSkinsScript::UltimaSkinSeleccionada)
      .Field("cargarYGuardarTiendaSkins", &TiendaSkinsScript::cargarYGuardarTiendaSkins)
      .Field("PlayerSkinMarcoMenuPrincipal", &TiendaSkinsScript::PlayerSkinMarcoMenuPrincipal);
  for (const SkinFila& f : kSkins) {
    c.Field(f.nombreComprada, f.comprada)
        .Field(f.nombreComprado, f.comprado)
        .Field(f.nombreValor, f.valor)
        .Field(f.nombreEquipada, f.equipada);
  }
  c.Operation("ComprarSkin", &TiendaSkinsScript::ComprarSkin)
      .Operation("VerificarCompras", &TiendaSkinsScript::VerificarCompras)
      .Operation("CambiarElColorDelPlayerMenuPrincipal",
                 &TiendaSkinsScript::CambiarElColorDelPlayerMenuPrincipal)
      .Operation("DesactivarSkinEquipadoText", &TiendaSkinsScript::DesactivarSkinEquipadoText)
      .Operation("BorrarPartidaTiendaSkins", &TiendaSkinsScript::BorrarPartidaTiendaSkins);
}

// The equipped skin is equipped again through the buy button's own path, so the player is
// tinted, the marks are set and the file is written. The number is read again at every step,
// as a buy made at one step changes it.
void TiendaSkinsScript::OnFirstFrame() {
  tiendaSkinsScript = this;
  // Must come before the loop, since ComprarSkin saves through this handle.
  cargarYGuardarTiendaSkins = Object().Get<CargarYGuardarTiendaSkins>();
  for (const SkinFila& f : kSkins) {
    if (UltimaSkinSeleccionada == f.numero)
      ComprarSkin(f.numero);
  }
  VerificarCompras();
  CambiarElColorDelPlayerMenuPrincipal();
}

// A skin owned from the start (no price) or already bought is only equipped. A buy needs the
// game manager (the coins) and the save component before anything moves, so coins are never
// taken without the skin being bought and saved.
void TiendaSkinsScript::ComprarSkin(int32_t NumeroDeSkin) {
  const SkinFila* skin = FilaDeSkin(NumeroDeSkin);
  if (skin && (skin->ajustes.precio == 0 || *skin->comprada)) {
    Equipar(*skin);
    Guardar();
  } else if (skin) {
    GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
    if (gm && Guardado()) {
      if (gm->MonedasVisibles < skin->ajustes.precio) {
        SoundManager::Reproducir(&SoundManager::SonidoError);
        DestelloDeTexto::En((this->*skin->valor).Get());
      } else {
        SoundManager::Reproducir(&SoundManager::SonidoKaching);
        gm->Object().Send(mensajes::kRestarMonedas, engine::Value(skin->ajustes.precio));
        *skin->comprada = true;
        Mostrar(this->*skin->comprado, true);
        Mostrar(this->*skin->valor, false);
        Equipar(*skin);
        Guardar();
      }
    }
  }
  CambiarElColorDelPlayerMenuPrincipal();
}

void TiendaSkinsScript::VerificarCompras() {
  for (const SkinFila& f : kSkins) {
    if (f.ajustes.precio == 0 || !*f.comprada)
      continue;
    Mostrar(this->*f.comprado, true);
    Mostrar(this->*f.valor, false);
  }
}

void TiendaSkinsScript::CambiarElColorDelPlayerMenuPrincipal() {
  const SkinFila* skin = FilaDeSkin(UltimaSkinSeleccionada);
  engine::GameObject* marco = PlayerSkinMarcoMenuPrincipal.Get();
  engine::UiImage* imagen = marco ? marco->Get<engine::UiImage>() : nullptr;
  if (skin && imagen)
    imagen->color = skin->ajustes.color;
}

void TiendaSkinsScript::DesactivarSkinEquipadoText() {
  for (const SkinFila& f : kSkins)
    Mostrar(this->*f.equipada, false);
}

void TiendaSkinsScript::BorrarPartidaTiendaSkins() {
  UltimaSkinSeleccionada = kSkins.front().numero;
  for (const SkinFila& f : kSkins)
    *f.comprada = f.ajustes.precio == 0;
  Guardar();
}

void TiendaSkinsScript::Equipar(const SkinFila& skin) {
  TenirJugador(skin.ajustes.color);
  DesactivarSkinEquipadoText();
  Mostrar(this->*skin.equipada, true);
  UltimaSkinSeleccionada = skin.numero;
}

void TiendaSkinsScript::TenirJugador(engine::Color color) {
  PlayerController* jugador =
      Actual(PlayerController::playerController, kQuien, "PlayerController");
  engine::GameObject* skins = jugador ? jugador->Skins.Get() : nullptr;
  engine::Sprite* sprite = skins ? skins->Get<engine::Sprite>() : nullptr;
  // The debug line is for a player without a skin sprite; a missing player ends here without that
  // line.
  if (sprite) {
    sprite->color = color;
  } else if (jugador) {
    AvisoPorEscena(std::string(kQuien) + ": the player has no skin sprite; not tinted");
  }
}

CargarYGuardarTiendaSkins* TiendaSkinsScript::Guardado() {
  CargarYGuardarTiendaSkins* guardado = cargarYGuardarTiendaSkins.Get();
  if (!guardado)
    AvisoPorEscena(std::string(kQuien) + ": no CargarYGuardarTiendaSkins beside it on " +
                   Object().name + "; the skin shop is not saved");
  return guardado;
}

void TiendaSkinsScript::Guardar() {
  // Without the component nothing is written, but the flags and number in memory stay changed.
  if (CargarYGuardarTiendaSkins* guardado = Guardado())
    guardado->Guardar(*this);
}

}  // namespace caza
