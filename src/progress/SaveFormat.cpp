// Typed save records over the stream layer in SaveFormatNrbf.cpp: each record converts to and
// from the member values in the order the game writes them, and a decode either yields the
// whole record or nothing, never part of one.
#include "progress/SaveFormat.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace caza {
namespace {

// The weapon shop has no skin of its own, yet its record carries the member.
constexpr std::int32_t kWeaponShopStoredSkin = 0;

// The order must match the schema's member list, because WriteStoredRecord pairs value i with
// member i. Bools become 0 or 1; the three slots left over are zero and are not written, since the
// main schema has three members.
StoredValues ToValues(const MainSaveData& d) {
  return {d.Monedas, d.AnunciosEliminadosComprado, d.ComputadorasHackeadasTotales};
}
// Slot 0 belongs to the skin number, so the weapon flags start at slot 1.
StoredValues ToValues(const WeaponShopSaveData& d) {
  return {kWeaponShopStoredSkin, d.Arma1Comprada, d.Arma2Comprada,
          d.Arma3Comprada,       d.Arma4Comprada, d.Arma5Comprada};
}
StoredValues ToValues(const SkinShopSaveData& d) {
  return {d.UltimaSkinSeleccionada, d.Skin1Comprada, d.Skin2Comprada,
          d.Skin3Comprada,          d.Skin4Comprada, d.Skin5Comprada};
}

// Undoes ToValues by position, so a change of order in one has to be made in the other too.
MainSaveData MainFrom(const StoredValues& v) {
  return {.Monedas = v[0],
          .AnunciosEliminadosComprado = v[1] != 0,
          .ComputadorasHackeadasTotales = v[2]};
}
// Reading starts at v[1]; v[0] is the stored skin number, which this record leaves out.
WeaponShopSaveData WeaponShopFrom(const StoredValues& v) {
  return {.Arma1Comprada = v[1] != 0,
          .Arma2Comprada = v[2] != 0,
          .Arma3Comprada = v[3] != 0,
          .Arma4Comprada = v[4] != 0,
          .Arma5Comprada = v[5] != 0};
}
SkinShopSaveData SkinShopFrom(const StoredValues& v) {
  return {.UltimaSkinSeleccionada = v[0],
          .Skin1Comprada = v[1] != 0,
          .Skin2Comprada = v[2] != 0,
          .Skin3Comprada = v[3] != 0,
          .Skin4Comprada = v[4] != 0,
          .Skin5Comprada = v[5] != 0};
}

// Parses first and checks the kind second, since a valid file of another kind parses without
// error. Weapon-shop bytes given to DecodeMainSave are refused with both class names in the
// reason. `from` runs only after both checks and can index by schema position, because `values` is
// in schema order even when the file's members are not.
template <typename T, typename From>
ReadResult<T> DecodeAs(std::span<const std::uint8_t> bytes, SaveKind kind, From from) {
  ReadResult<StoredRecord> stored = ReadStoredRecord(bytes);
  if (!stored)
    return {std::nullopt, std::move(stored.reason)};
  const RecordSchema& wanted = SchemaFor(kind);
  if (stored.value->schema->kind != kind) {
    return {std::nullopt, std::string("root class ") +
                              std::string(stored.value->schema->className) + " is not " +
                              std::string(wanted.className)};
  }
  return {from(stored.value->values), {}};
}

// Reads at most one byte more than any save, so a huge or endless file costs nothing.
ReadResult<std::vector<std::uint8_t>> ReadSmallFile(const std::string& path) {
  // With an error_code, a failed lookup doesn't throw but shows up in the status tested below.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status))
    return {std::nullopt, "no file at " + path};
  // Refused before opening, because opening a pipe, for instance, can block.
  if (!std::filesystem::is_regular_file(status))
    return {std::nullopt, path + " is not a regular file"};
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return {std::nullopt, "cannot open " + path};
  // The extra byte reveals a file that is too long: 261 bytes leave it unused and pass, while a
  // longer file fills all 262 and is refused below.
  std::vector<std::uint8_t> bytes(kLargestSaveBytes + 1);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short file sets eof and fail but not bad, so only a real read error ends here; gcount then
  // gives the true length.
  if (file.bad())
    return {std::nullopt, "cannot read " + path};
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  if (bytes.size() > kLargestSaveBytes) {
    return {std::nullopt,
            "longer than any save file (over " + std::to_string(kLargestSaveBytes) + " bytes)"};
  }
  return {std::move(bytes), {}};
}

}  // namespace

// Each overload picks the schema that matches its record type, so a caller cannot pair a record
// with another kind's class name.
std::vector<std::uint8_t> EncodeSave(const MainSaveData& data) {
  return WriteStoredRecord(SchemaFor(SaveKind::Main), ToValues(data));
}
std::vector<std::uint8_t> EncodeSave(const WeaponShopSaveData& data) {
  return WriteStoredRecord(SchemaFor(SaveKind::WeaponShop), ToValues(data));
}
std::vector<std::uint8_t> EncodeSave(const SkinShopSaveData& data) {
  return WriteStoredRecord(SchemaFor(SaveKind::SkinShop), ToValues(data));
}

// The kind must agree with the record type: a wrong one would still compile, and then the right
// files would be refused.
ReadResult<MainSaveData> DecodeMainSave(std::span<const std::uint8_t> bytes) {
  return DecodeAs<MainSaveData>(bytes, SaveKind::Main, MainFrom);
}
ReadResult<WeaponShopSaveData> DecodeWeaponShopSave(std::span<const std::uint8_t> bytes) {
  return DecodeAs<WeaponShopSaveData>(bytes, SaveKind::WeaponShop, WeaponShopFrom);
}
ReadResult<SkinShopSaveData> DecodeSkinShopSave(std::span<const std::uint8_t> bytes) {
  return DecodeAs<SkinShopSaveData>(bytes, SaveKind::SkinShop, SkinShopFrom);
}

// Takes the kind from the file itself, so unlike the decoders it has no expected kind to compare.
ReadResult<SaveInspection> InspectSaveBytes(std::span<const std::uint8_t> bytes) {
  ReadResult<StoredRecord> stored = ReadStoredRecord(bytes);
  if (!stored)
    return {std::nullopt, std::move(stored.reason)};
  // Refers into `stored`, which has to outlive the loop.
  const StoredRecord& record = *stored.value;
  SaveInspection inspection{std::string(record.schema->className), {}};
  for (std::size_t i = 0; i < record.schema->members.size(); ++i) {
    // Position i in the file maps to a schema index. If the file holds
    // ComputadorasHackeadasTotales first, storedOrder[0] is 2, and both name and value come from
    // index 2.
    const std::size_t index = record.storedOrder[i];
    const MemberLayout& member = record.schema->members[index];
    const std::int32_t value = record.values[index];
    std::string text = member.type == MemberType::Boolean ? (value != 0 ? "true" : "false")
                                                          : std::to_string(value);
    inspection.members.emplace_back(std::string(member.name), std::move(text));
  }
  return {std::move(inspection), {}};
}

int InspectSave(const std::string& path, std::ostream& out) {
  ReadResult<std::vector<std::uint8_t>> file = ReadSmallFile(path);
  // A file that could not be read becomes a failed inspection with the same reason, so both kinds
  // of failure leave through the one branch below.
  ReadResult<SaveInspection> inspection =
      file ? InspectSaveBytes(*file.value) : ReadResult<SaveInspection>{std::nullopt, file.reason};
  if (!inspection) {
    out << "unreadable: " << inspection.reason << '\n';
    return 1;
  }
  out << inspection.value->className << '\n';
  for (const auto& [name, value] : inspection.value->members)
    out << name << '=' << value << '\n';
  return 0;
}

}  // namespace caza
