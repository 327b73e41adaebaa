/*
 * Reads a number off a UI text by scanning back from its end, so words before or after the number
 * do not matter.
 */
#include "autoplay/Lectura.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/ui/UiElement.h"

namespace caza::autoplay {

int32_t NumeroEnTexto(engine::World& world, std::string_view nombre) {
  const engine::GameObject* o = world.Find(nombre);
  const engine::UiText* t = o ? o->Get<engine::UiText>() : nullptr;
  if (!t || !t->Shown())
    return -1;
  const std::string& s = t->text;
  size_t fin = s.size();
  while (fin > 0 && !std::isdigit(static_cast<unsigned char>(s[fin - 1])))
    --fin;
  // Digits alone count: "1,250" reads 250 and "-5" reads 5.
  size_t inicio = fin;
  while (inicio > 0 && std::isdigit(static_cast<unsigned char>(s[inicio - 1])))
    --inicio;
  int32_t valor = -1;
  // A number too large for int32_t fails here and also gives -1.
  if (inicio == fin || std::from_chars(s.data() + inicio, s.data() + fin, valor).ec != std::errc())
    return -1;
  return valor;
}

}  // namespace caza::autoplay
