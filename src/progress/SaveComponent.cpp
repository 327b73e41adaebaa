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
  if (written)
    return true;
  engine::LogWarn(ClassName(), ": save not written, the previous file is kept (", written.error,
                  ")");
  return false;
}

void SaveComponent::KeepUnreadableAside() {
  unreadable_ = false;
  std::error_code error;
  if (!std::filesystem::exists(rutaArchivo, error))
    return;
  const std::string aside = rutaArchivo + kSufijoIlegible;
  std::filesystem::rename(rutaArchivo, aside, error);
  if (error) {
    engine::LogWarn(ClassName(), ": cannot keep the unreadable ", rutaArchivo, " aside (",
                    error.message(), ")");
  } else {
    engine::LogWarn(ClassName(), ": the unreadable file is kept as ", aside);
  }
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
