#include "progress/SaveComponent.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

namespace caza {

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

bool SaveComponent::WriteRecord(std::span<const std::uint8_t> bytes) const {
  const engine::FileResult written = engine::Storage::WriteFile(rutaArchivo, bytes);
  if (written)
    return true;
  engine::LogWarn(ClassName(), ": save not written, the previous file is kept (", written.error,
                  ")");
  return false;
}

void SaveComponent::ReportUnreadable(const std::string& reason) const {
  engine::LogWarn(ClassName(), ": cannot load ", rutaArchivo, " (", reason,
                  "); the values in memory are kept");
}

std::string SaveComponent::ClassName() const {
  const engine::ClassInfo* info = engine::Registry::Find(*this);
  return info ? info->name : "save component";
}

}  // namespace caza
