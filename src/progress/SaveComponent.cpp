#include "progress/SaveComponent.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/storage/Storage.h"

namespace caza {
namespace {
// What an unreadable save file is renamed to before a save replaces it.
constexpr const char* kSufijoIlegible = ".ilegible";
}  // namespace

ReadResult<std::vector<std::uint8_t>> ReadSaveFile(const std::string& path, bool* missing) {
  std::error_code error;
  const bool absent =
      std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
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

bool SaveComponent::WriteRecord(std::span<const std::uint8_t> bytes) {
  if (unreadable_)
    KeepUnreadableAside();
  const engine::FileResult written = engine::Storage::WriteFile(rutaArchivo, bytes);
  if (written) {
    unreadable_ = false;
    return true;
  }
  engine::LogWarn(ClassName(), ": save not written, the previous file is kept (", written.error,
                  ")");
  return false;
}

// The unreadable file stays in place until a save replaces it whole, so a save that then fails
// leaves it there: the next scene finds it unreadable again, not missing, and keeps the values
// in memory instead of taking the first-run defaults.
void SaveComponent::KeepUnreadableAside() {
  std::error_code error;
  if (!std::filesystem::exists(rutaArchivo, error)) {
    unreadable_ = false;
    return;
  }
  const std::string aside = rutaArchivo + kSufijoIlegible;
  const engine::FileResult kept = engine::Storage::KeepCopy(rutaArchivo, aside);
  if (!kept) {
    engine::LogWarn(ClassName(), ": cannot keep a copy of the unreadable ", rutaArchivo, " (",
                    kept.error, "); saving without one");
    return;
  }
  unreadable_ = false;
  engine::LogWarn(ClassName(), ": a copy of the unreadable ", rutaArchivo, " is kept as ", aside);
}

void SaveComponent::ReportUnreadable(const std::string& reason) const {
  unreadable_ = true;
  engine::LogWarn(ClassName(), ": cannot load ", rutaArchivo, " (", reason,
                  "); the values in memory are kept");
}

std::string SaveComponent::ClassName() const {
  const engine::ClassInfo* info = engine::Registry::Find(*this);
  return info ? info->name : "save component";
}

}  // namespace caza
