#include "shops/TiendaScript.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/DestelloDeTexto.h"
#include "comun/Mensajes.h"
#include "comun/SoundManager.h"
#include "platform/app/Platform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Settings.h"
#include "progress/GameManager.h"
#include "weapons/ArmasTabla.h"
#include "weapons/RuedaDeArmasScript.h"

namespace caza {
namespace {

constexpr const char* kQuien = "TiendaScript";

void Mostrar(const engine::ObjectHandle& objeto, bool visible) {
  if (engine::GameObject* o = objeto.Get())
    o->SetActive(visible);
}

}  // namespace

void TiendaScript::Describe(engine::ClassBuilder<TiendaScript>& c) {
  c.Current("tiendaScript", &TiendaScript::tiendaScript)
      .Field("cargarYGuardarTienda", &TiendaScript::cargarYGuardarTienda);
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaEnTienda& t = kArmas[i].tienda;
    c.Field(t.nombreComprada, t.comprada)
        .View<engine::ObjectHandle>(
            t.comprado, [i](const TiendaScript& s) { return s.TextosComprado[i]; },
            [i](TiendaScript& s, engine::ObjectHandle o) { s.TextosComprado[i] = o; })
        .View<engine::ObjectHandle>(
            t.valor, [i](const TiendaScript& s) { return s.Valores[i]; },
            [i](TiendaScript& s, engine::ObjectHandle o) { s.Valores[i] = o; });
  }
  c.Operation("ComprarArma", &TiendaScript::ComprarArma)
      .Operation("VerificarCompras", &TiendaScript::VerificarCompras)
      .Operation("BorrarPartidaTienda", &TiendaScript::BorrarPartidaTienda)
      .Operation("AbrirURL", &TiendaScript::AbrirURL);
}

void TiendaScript::OnFirstFrame() {
  tiendaScript = this;
  cargarYGuardarTienda = Object().Get<CargarYGuardarTienda>();
  VerificarCompras();
}

void TiendaScript::VerificarCompras() {
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& fila = kArmas[i];
    if (fila.ajustes.precio == 0 || !*fila.tienda.comprada)
      continue;
    Desbloquear(fila.numero);
    MostrarComprada(i);
  }
}

// A weapon owned from the start (no price) only saves; a bought one is unlocked again. A buy
// needs the game manager (the coins) and the save component before anything moves, so coins are
// never taken without the weapon being bought and saved.
void TiendaScript::ComprarArma(int32_t NumeroDeSkin) {
  const ArmaFila* fila = FilaDeArma(NumeroDeSkin);
  if (!fila)
    return;
  const size_t indice = static_cast<size_t>(fila - kArmas.data());
  if (fila->ajustes.precio == 0) {
    Guardar();
    return;
  }
  if (*fila->tienda.comprada) {
    Desbloquear(NumeroDeSkin);
    Guardar();
    return;
  }
  GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
  if (!gm || !Guardado())
    return;
  if (gm->MonedasVisibles < fila->ajustes.precio) {
    SoundManager::Reproducir(&SoundManager::SonidoError);
    DestelloDeTexto::En(Valores[indice].Get());
    return;
  }
  SoundManager::Reproducir(&SoundManager::SonidoKaching);
  gm->Object().Send(mensajes::kRestarMonedas, engine::Value(fila->ajustes.precio));
  Desbloquear(NumeroDeSkin);
  *fila->tienda.comprada = true;
  MostrarComprada(indice);
  Guardar();
}

void TiendaScript::BorrarPartidaTienda() {
  for (const ArmaFila& fila : kArmas)
    *fila.tienda.comprada = fila.ajustes.precio == 0;
  Guardar();
}

void TiendaScript::AbrirURL() {
  engine::Platform::OpenUrl(engine::Settings::Get().privacyPolicyUrl);
}

// The menu has no wheel: there the flag and the file are all a buy changes, and the wheel of the
// next level unlocks the weapon on its shop's first frame.
void TiendaScript::Desbloquear(int32_t numero) {
  if (RuedaDeArmasScript* rueda =
          Actual(RuedaDeArmasScript::ruedaDeArmasScript, kQuien, "RuedaDeArmasScript"))
    rueda->VerificarArmasCompradas(numero);
}

void TiendaScript::MostrarComprada(size_t indice) {
  Mostrar(TextosComprado[indice], true);
  Mostrar(Valores[indice], false);
}

CargarYGuardarTienda* TiendaScript::Guardado() {
  CargarYGuardarTienda* guardado = cargarYGuardarTienda.Get();
  if (!guardado)
    AvisoPorEscena(std::string(kQuien) + ": no CargarYGuardarTienda beside it on " + Object().name +
                   "; the weapon shop is not saved");
  return guardado;
}

void TiendaScript::Guardar() {
  if (CargarYGuardarTienda* guardado = Guardado())
    guardado->Guardar(*this);
}

}  // namespace caza
