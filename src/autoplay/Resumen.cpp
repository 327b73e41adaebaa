/*
 * Turns the figures of a run into plain text. Texto fills one fixed layout and takes its memory
 * line from Memoria, which can also be called alone.
 */
#include "autoplay/Resumen.h"

#include <cstdio>

namespace caza::autoplay {

std::string Resumen::Memoria() const {
  // Any negative figure counts as not known; 512.34 prints as "512.3 MB".
  auto mb = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MB", v);
    return std::string(v < 0 ? "unknown" : buf);
  };
  std::string s = mb(memoriaAlEmpezar) + " at the start, ";
  // A run that never reached ten minutes leaves this at -1, and the phrase is dropped instead of
  // printed as unknown.
  if (memoriaA10Minutos >= 0)
    s += mb(memoriaA10Minutos) + " at 10 min, ";
  return s + mb(memoriaAlTerminar) + " at the end, " + mb(memoriaPico) + " at most";
}

std::string Resumen::Texto() const {
  constexpr double kMilisegundos = 1000.0;
  std::string lista;
  // The set iterates in sorted order, so the names are not in order of visit. Repeated loads add
  // to escenas but not to this list.
  for (const std::string& e : escenasDistintas)
    lista += (lista.empty() ? "" : " ") + e;
  char buf[1024];
  // The 64-bit values are cast because their fixed-width types differ between platforms, while
  // %llu and %lld need exactly long long.
  std::snprintf(buf, sizeof buf,
                "autoplay: summary (seed %llu, %.1f s of game time)\n"
                "autoplay:   scenes visited    %d (%s)\n"
                "autoplay:   levels            %d\n"
                "autoplay:   kills             %d\n"
                "autoplay:   deaths            %d\n"
                "autoplay:   coins earned      %lld\n"
                "autoplay:   coins spent       %lld (%d purchases)\n"
                "autoplay:   motherboards      %d\n"
                "autoplay:   mini-games won    %d\n"
                "autoplay:   mini-games lost   %d\n"
                "autoplay:   adverts shown     %d\n"
                "autoplay:   frames            %llu\n"
                "autoplay:   slowest frame     %.2f ms\n"
                "autoplay:   memory            %s\n",
                static_cast<unsigned long long>(semilla), segundosDeJuego, escenas, lista.c_str(),
                niveles, bajas, muertes, static_cast<long long>(monedasGanadas),
                static_cast<long long>(monedasGastadas), compras, placasMadre, miniJuegosGanados,
                miniJuegosPerdidos, anuncios, static_cast<unsigned long long>(fotogramas),
                fotogramaMasLento * kMilisegundos, Memoria().c_str());
  return buf;
}

}  // namespace caza::autoplay
