#include "autoplay/BotMenu.h"

#include <string>
#include <vector>

#include "autoplay/Autopiloto.h"
#include "autoplay/Lectura.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shops/SkinsTabla.h"
#include "weapons/ArmasTabla.h"

namespace caza::autoplay {
namespace {

// The menu's pace and habits: how long the bot looks at the menu before acting, between two
// taps, and how often it watches an advert or visits each shop before playing.
struct EnElMenu {
  Tramo mirar;
  Tramo entreToques;
  float verAnuncio;
  float tiendaArmas;
  float tiendaSkins;
  float cambiarDeColor;   ///< In the colour shop: wearing an owned colour rather than nothing.
  int esperasRecompensa;  ///< Looks for the reward panel after an advert, one tap apart.
  float reintentar;       ///< Seconds before trying play again, should the menu still be there.
};
constexpr EnElMenu kMenu{
    .mirar = {0.6f, 1.6f},
    .entreToques = {0.3f, 0.8f},
    .verAnuncio = 0.25f,
    .tiendaArmas = 0.6f,
    .tiendaSkins = 0.3f,
    .cambiarDeColor = 0.5f,
    .esperasRecompensa = 8,
    .reintentar = 2.0f,
};

struct Controles {
  const char* jugar;
  const char* verAnuncio;
  const char* aceptarRecompensa;
  const char* abrirArmas;
  const char* cerrarArmas;
  const char* comprarArma;  ///< Followed by the weapon's number.
  const char* abrirSkins;
  const char* cerrarSkins;
  const char* comprarSkin;  ///< Followed by the colour's number.
  const char* monedas;
};
constexpr Controles kControles{
    .jugar = "BotonJugar",
    .verAnuncio = "BotonVerAnuncio",
    .aceptarRecompensa = "BotonAceptarRecompensa",
    .abrirArmas = "BotonTiendaArmas",
    .cerrarArmas = "BotonCerrarTiendaArmas",
    .comprarArma = "BotonComprarArma",
    .abrirSkins = "BotonTiendaSkins",
    .cerrarSkins = "BotonCerrarTiendaSkins",
    .comprarSkin = "BotonComprarSkin",
    .monedas = "MonedasTiendaText",
};

}  // namespace

void BotMenu::OnFirstFrame() {
  Jugar();
}

int32_t BotMenu::Monedas() const {
  return NumeroEnTexto(Object().GetWorld(), kControles.monedas);
}

int32_t BotMenu::Precio(std::string_view nombre) const {
  return NumeroEnTexto(Object().GetWorld(), nombre);
}

int32_t BotMenu::ArmaAlAlcance(Autopiloto& bot) const {
  const int32_t monedas = Monedas();
  std::vector<int32_t> posibles;
  for (const ArmaFila& a : kArmas) {
    const int32_t precio = Precio(a.tienda.valor);
    const std::string boton = kControles.comprarArma + std::to_string(a.numero);
    if (precio > 0 && precio <= monedas && bot.dedos().Boton(boton))
      posibles.push_back(a.numero);
  }
  return posibles.empty() ? 0 : posibles[bot.Entero(0, static_cast<int>(posibles.size()) - 1)];
}

int32_t BotMenu::SkinAlAlcance(Autopiloto& bot) const {
  const int32_t monedas = Monedas();
  std::vector<int32_t> comprables, puestas;
  for (const SkinFila& s : kSkins) {
    const std::string boton = kControles.comprarSkin + std::to_string(s.numero);
    if (!bot.dedos().Boton(boton))
      continue;
    const int32_t precio = Precio(s.nombreValor);
    if (precio > 0 && precio <= monedas)
      comprables.push_back(s.numero);
    // No price shown: owned; worn when its mark shows.
    if (precio < 0 && !Object().GetWorld().Find(s.nombreEquipada))
      puestas.push_back(s.numero);
  }
  auto una = [&](const std::vector<int32_t>& v) {
    return v[bot.Entero(0, static_cast<int>(v.size()) - 1)];
  };
  if (!comprables.empty())
    return una(comprables);
  if (!puestas.empty() && bot.Suerte(kMenu.cambiarDeColor))
    return una(puestas);
  return 0;
}

engine::Routine BotMenu::Jugar() {
  Autopiloto* bot = Autopiloto::De(Object().GetWorld());
  if (!bot)
    co_return;
  Dedos& dedos = bot->dedos();
  co_await engine::WaitRealtime(bot->Azar(kMenu.mirar));

  // While an advert shows the world is held and this routine waits with it.
  if (bot->Suerte(kMenu.verAnuncio) && dedos.Tocar(kControles.verAnuncio)) {
    for (int i = 0; i < kMenu.esperasRecompensa; ++i) {
      co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
      if (dedos.Tocar(kControles.aceptarRecompensa))
        break;
    }
    co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
  }

  if (bot->Suerte(kMenu.tiendaArmas) && dedos.Tocar(kControles.abrirArmas)) {
    co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
    if (const int32_t arma = ArmaAlAlcance(*bot)) {
      dedos.Tocar(kControles.comprarArma + std::to_string(arma));
      co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
    }
    dedos.Tocar(kControles.cerrarArmas);
    co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
  }

  if (bot->Suerte(kMenu.tiendaSkins) && dedos.Tocar(kControles.abrirSkins)) {
    co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
    if (const int32_t skin = SkinAlAlcance(*bot)) {
      dedos.Tocar(kControles.comprarSkin + std::to_string(skin));
      co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
    }
    dedos.Tocar(kControles.cerrarSkins);
    co_await engine::WaitRealtime(bot->Azar(kMenu.entreToques));
  }

  while (true) {
    dedos.Tocar(kControles.jugar);
    co_await engine::WaitRealtime(kMenu.reintentar);
  }
}

}  // namespace caza::autoplay
