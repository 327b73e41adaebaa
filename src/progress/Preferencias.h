#pragma once
// The player's preferences: the left-handed layout, the floating joystick, the music and
// effects volumes, and which of the first level's hints the player has seen. They live in a small
// text file of their own beside the saves, never in the three save files, and hold nothing the
// game's rules depend on (the mute stays unsaved).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace caza {

struct Preferencias {
  static constexpr int32_t kVolumenMaximo = 10;  ///< volumes are steps from 0 to this

  bool manoIzquierda = false;     ///< joystick on the right, buttons on the left
  bool joystickFlotante = false;  ///< the joystick starts where the thumb lands
  int32_t volumenMusica = kVolumenMaximo;
  int32_t volumenEfectos = kVolumenMaximo;
  // The first level's hints already shown, so none is shown twice.
  bool pistaMoverVista = false;
  bool pistaDispararVista = false;
  bool pistaHackearVista = false;

  friend bool operator==(const Preferencias&, const Preferencias&) = default;
};

/// The file's name in the data directory.
inline constexpr const char* kArchivoPreferencias = "preferencias.txt";

/// The preferences a file's text holds: one "name value" line each, '#' comments and blank
/// lines skipped, names left out keep their defaults, unknown names with a whole-number value
/// are skipped. Null, with the reason in `motivo`, when the text is damaged (its last line cut
/// short of its newline, a line that is not "name number", a value out of range, a name
/// twice).
std::optional<Preferencias> LeerPreferencias(std::string_view texto, std::string& motivo);
/// The text LeerPreferencias reads back as `p`.
std::string EscribirPreferencias(const Preferencias& p);

/// The preferences of the data directory's file; the defaults, with a log line, when it is
/// missing, unreadable or damaged (a warning then, and the damaged file kept beside it as
/// "preferencias.txt.ilegible" before anything replaces it).
Preferencias CargarPreferencias();
/// Writes the file, all or nothing (anything but a file in its place, a directory say, moved
/// aside as "preferencias.txt.ilegible"); false, with a log line, when it cannot be written.
bool GuardarPreferencias(const Preferencias& p);

}  // namespace caza
