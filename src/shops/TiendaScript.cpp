#include "shops/TiendaScript.h"

#include <string>

#include "comun/AvisoPorEscena.h"
#include "comun/DestelloDeTexto.h"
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
// The message the game manager takes a payment by.
constexpr const char* kMensajePago = "RestarMonedas";

void Mostrar(const engine::ObjectHandle& objeto, bool visible) {
  if (engine::GameObject* o = objeto.Get())
    o->SetActive(visible);
}

}  // namespace

void TiendaScript::Describe(engine::ClassBuilder<TiendaScript>& c) {
  c.Current("tiendaScript", &TiendaScript::tiendaScript)
      .Field("Arma1Comprada", &TiendaScript::Arma1Comprada)
      .Field("Arma2Comprada", &TiendaScript::Arma2Comprada)
      .Field("Arma3Comprada", &TiendaScript::Arma3Comprada)
      .Field("Arma4Comprada", &TiendaScript::Arma4Comprada)
      .Field("Arma5Comprada", &TiendaScript::Arma5Comprada)
      .Field("cargarYGuardarTienda", &TiendaScript::cargarYGuardarTienda);
  for (const ArticuloTienda& a : kArticulosTienda) {
    c.Field(a.nombreComprado, a.comprado).Field(a.nombreValor, a.valor);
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
  for (const ArticuloTienda& a : kArticulosTienda) {
    const ArmaFila* fila = FilaDeArma(a.numero);
    if (!fila || fila->precio == 0 || !*a.comprada)
      continue;
    Desbloquear(a.numero);
    MostrarComprada(a);
  }
}

// A weapon owned from the start (no price) only saves; a bought one is unlocked again. A buy
// needs the game manager (the coins) and the save component before anything moves, so coins are
// never taken without the weapon being bought and saved.
void TiendaScript::ComprarArma(int32_t NumeroDeSkin) {
  const ArticuloTienda* articulo = ArticuloDeTienda(NumeroDeSkin);
  const ArmaFila* fila = FilaDeArma(NumeroDeSkin);
  if (!articulo || !fila)
    return;
  if (fila->precio == 0) {
    Guardar();
    return;
  }
  if (*articulo->comprada) {
    Desbloquear(NumeroDeSkin);
    Guardar();
    return;
  }
  GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
  if (!gm || !Guardado())
    return;
  if (gm->MonedasVisibles < fila->precio) {
    SoundManager::Reproducir(&SoundManager::SonidoError);
    DestelloDeTexto::En((this->*articulo->valor).Get());
    return;
  }
  SoundManager::Reproducir(&SoundManager::SonidoKaching);
  gm->Object().Send(kMensajePago, engine::Value(fila->precio));
  Desbloquear(NumeroDeSkin);
  *articulo->comprada = true;
  MostrarComprada(*articulo);
  Guardar();
}

void TiendaScript::BorrarPartidaTienda() {
  for (const ArticuloTienda& a : kArticulosTienda) {
    const ArmaFila* fila = FilaDeArma(a.numero);
    *a.comprada = fila && fila->precio == 0;
  }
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

void TiendaScript::MostrarComprada(const ArticuloTienda& articulo) {
  Mostrar(this->*articulo.comprado, true);
  Mostrar(this->*articulo.valor, false);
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
