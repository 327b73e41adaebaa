#pragma once
// The three save records as values, their exact file bytes, and a reader that yields either a
// whole record or the reason the file is unreadable, so a failed load can leave every field as
// it was.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "progress/SaveFormatNrbf.h"

namespace caza {

/// Main file "/datos.dat". Default values are the first-run defaults.
struct MainSaveData {
  std::int32_t Monedas = 0;
  bool AnunciosEliminadosComprado = false;
  std::int32_t ComputadorasHackeadasTotales = 0;
  bool operator==(const MainSaveData&) const = default;
};

/// Weapon-shop file "/datosTienda.dat". Default values are the first-run defaults. The file's
/// `UltimaSkinSeleccionada` member is always written as 0 and dropped on reading, so it has
/// no field here.
struct WeaponShopSaveData {
  bool Arma1Comprada = true;
  bool Arma2Comprada = false;
  bool Arma3Comprada = false;
  bool Arma4Comprada = false;
  bool Arma5Comprada = false;
  bool operator==(const WeaponShopSaveData&) const = default;
};

/// Skin-shop file "/datosTiendaSkins.dat". Default values are the first-run defaults.
/// `UltimaSkinSeleccionada` is kept exactly as stored; deciding what an out-of-range number
/// means is the skin shop's business.
struct SkinShopSaveData {
  std::int32_t UltimaSkinSeleccionada = 1;
  bool Skin1Comprada = true;
  bool Skin2Comprada = false;
  bool Skin3Comprada = false;
  bool Skin4Comprada = false;
  bool Skin5Comprada = false;
  bool operator==(const SkinShopSaveData&) const = default;
};

/// Size in bytes of the largest save file (the skin-shop file); anything longer is not a save.
inline constexpr std::size_t kLargestSaveBytes = 261;

/// The whole file content for a record (215, 256 or 261 bytes).
std::vector<std::uint8_t> EncodeSave(const MainSaveData& data);
std::vector<std::uint8_t> EncodeSave(const WeaponShopSaveData& data);
std::vector<std::uint8_t> EncodeSave(const SkinShopSaveData& data);

/// Whole file content to a record; on failure no value, only the reason (also when the file
/// holds a valid record of another kind).
ReadResult<MainSaveData> DecodeMainSave(std::span<const std::uint8_t> bytes);
ReadResult<WeaponShopSaveData> DecodeWeaponShopSave(std::span<const std::uint8_t> bytes);
ReadResult<SkinShopSaveData> DecodeSkinShopSave(std::span<const std::uint8_t> bytes);

/// A save file of any kind as stored: class name and (member name, value text) pairs in file
/// order, bools as "true"/"false".
struct SaveInspection {
  std::string className;
  std::vector<std::pair<std::string, std::string>> members;
};

/// Inspects file content of any of the three kinds; on failure only the reason.
ReadResult<SaveInspection> InspectSaveBytes(std::span<const std::uint8_t> bytes);

/// Prints the class name line and one name=value line per member and returns 0; for a
/// missing or unreadable file prints "unreadable: REASON" and returns 1.
int InspectSave(const std::string& path, std::ostream& out);

}  // namespace caza
