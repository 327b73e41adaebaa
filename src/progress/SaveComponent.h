#pragma once
// What the three save components share: where their file is, the strict whole-file read and the
// atomic whole-file write. Each save component adds its record, its first-load flag and the
// copying between the record and its owner's class-level fields.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "progress/SaveFormat.h"

namespace caza {

/// Reads a save file whole; anything longer than the largest save is refused unread. `missing`
/// (when given) is set when there is no file at `path`, as opposed to one that cannot be read.
ReadResult<std::vector<std::uint8_t>> ReadSaveFile(const std::string& path,
                                                   bool* missing = nullptr);

class SaveComponent : public engine::Component {
 public:
  /// Full path of the file: the persistent data directory followed by the file's name.
  std::string rutaArchivo;

 protected:
  /// Points `rutaArchivo` at the file of `kind` in the data directory.
  void SetRuta(SaveKind kind);

  /// The file's record; the first-run defaults (a default-made `Data`) when there is no file;
  /// nothing, after a debug-log line, when it cannot be read or is not this kind's record.
  template <class Data>
  std::optional<Data> ReadRecord(ReadResult<Data> (*decode)(std::span<const std::uint8_t>)) const {
    bool missing = false;
    ReadResult<std::vector<std::uint8_t>> bytes = ReadSaveFile(rutaArchivo, &missing);
    if (missing)
      return Data{};
    if (!bytes) {
      ReportUnreadable(bytes.reason);
      return std::nullopt;
    }
    ReadResult<Data> record = decode(*bytes.value);
    if (!record) {
      ReportUnreadable(record.reason);
      return std::nullopt;
    }
    return record.value;
  }

  /// Replaces the file with `bytes` in one step. On failure the old file stays as it was and
  /// the reason goes to the debug log; false then. A file this component could not read has
  /// already been copied beside it as "<file>.ilegible" when the load failed (the file itself
  /// stays until a save replaces it), and anything but a file in its place (a directory, a
  /// device, a link to one) is moved there by the save, so a save made with the values of a
  /// failed load never destroys the only copy of the player's progress.
  bool WriteRecord(std::span<const std::uint8_t> bytes);

 private:
  void ReportUnreadable(const std::string& reason) const;
  void KeepUnreadableAside() const;
  mutable bool unreadable_ = false;
  std::string ClassName() const;
};

}  // namespace caza
