#include "progress/SaveComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/storage/Storage.h"
#include "progress/AvisosDeGuardado.h"

namespace caza {
namespace {
// What an unreadable save file is renamed to before a save replaces it.
constexpr const char* kSufijoIlegible = ".ilegible";
}  // namespace

ReadResult<std::vector<std::uint8_t>> ReadSaveFile(const std::string& path, bool* missing) {
  const bool absent = engine::Storage::KindOf(path) == engine::Storage::Kind::Missing;
  if (missing)
    *missing = absent;
  if (absent)
    return {std::nullopt, "no file at " + path};
  std::vector<std::uint8_t> bytes;
  const engine::FileResult read = engine::Storage::ReadFile(path, kLargestSaveBytes, bytes);
  if (!read)
    return {std::nullopt, read.error};
  return {std::move(bytes), {}};
}

void SaveComponent::SetRuta(SaveKind kind) {
  rutaArchivo = engine::Storage::PathOf(std::string(SchemaFor(kind).fileName));
}

// Anything but a file in the file's place (a directory, a device, a link to one) is moved aside
// by the write itself, once the new bytes are safe, and never copied.
bool SaveComponent::WriteRecord(std::span<const std::uint8_t> bytes) {
  if (unreadable_)
    KeepUnreadableAside();
  std::string fallo;
  if (!AvisosDeGuardado::PuedeGuardar(fallo)) {
    engine::LogWarn(ClassName(), ": save not written, the previous file is kept (", fallo, ")");
    AvisosDeGuardado::GuardadoFallido();
    return false;
  }
  const engine::FileResult written =
      engine::Storage::WriteFile(rutaArchivo, bytes, rutaArchivo + kSufijoIlegible);
  if (written) {
    unreadable_ = false;
    if (!written.setAside.empty())
      AvisosDeGuardado::CopiaApartada(written.setAside);
    return true;
  }
  engine::LogWarn(ClassName(), ": save not written, the previous file is kept (", written.error,
                  ")");
  AvisosDeGuardado::GuardadoFallido();
  return false;
}

// The unreadable file stays in place until a save replaces it whole, so a save that then fails
// leaves it there: the next scene finds it unreadable again, not missing, and keeps the values
// in memory instead of taking the first-run defaults. Its copy is made as soon as it is found
// unreadable, so the player can be told before anything replaces it.
void SaveComponent::KeepUnreadableAside() const {
  if (engine::Storage::KindOf(rutaArchivo) != engine::Storage::Kind::Regular) {
    unreadable_ = false;
    return;
  }
  const engine::FileResult kept =
      engine::Storage::KeepCopy(rutaArchivo, rutaArchivo + kSufijoIlegible);
  if (!kept) {
    engine::LogWarn(ClassName(), ": cannot keep a copy of the unreadable ", rutaArchivo, " (",
                    kept.error, "); saving without one");
    return;
  }
  unreadable_ = false;
  if (kept.setAside.empty())
    return;  // the same bytes were kept before
  engine::LogWarn(ClassName(), ": a copy of the unreadable ", rutaArchivo, " is kept as ",
                  kept.setAside);
  AvisosDeGuardado::CopiaApartada(kept.setAside);
}

void SaveComponent::ReportUnreadable(const std::string& reason) const {
  unreadable_ = true;
  engine::LogWarn(ClassName(), ": cannot load ", rutaArchivo, " (", reason,
                  "); the values in memory are kept");
  KeepUnreadableAside();
}

std::string SaveComponent::ClassName() const {
  const engine::ClassInfo* info = engine::Registry::Find(*this);
  return info ? info->name : "save component";
}

}  // namespace caza
