// The shop objects every scene with a weapon wheel or a player carries.
#include "shops/Tiendas.h"

#include "progress/CargarYGuardarTienda.h"
#include "progress/CargarYGuardarTiendaSkins.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"

namespace caza::escenas {

TiendaScript& CrearTiendaArmas(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject("TiendaArmas");
  auto* tienda = objeto.Add<TiendaScript>();
  objeto.Add<CargarYGuardarTienda>();
  return *tienda;
}

TiendaSkinsScript& CrearTiendaSkins(engine::World& world) {
  engine::GameObject& objeto = world.CreateObject("TiendaSkins");
  auto* tienda = objeto.Add<TiendaSkinsScript>();
  objeto.Add<CargarYGuardarTiendaSkins>();
  return *tienda;
}

}  // namespace caza::escenas
