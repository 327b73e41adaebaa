// Each save file is one MS-NRBF stream holding a single object of a flat class whose members
// are all Int32 or Boolean primitives, exactly as the platform's binary serialiser wrote it:
//   SerializationHeaderRecord (0)  RootId 1, HeaderId -1, version 1.0
//   BinaryLibrary (12)             id 2, "Assembly-CSharp, ..."
//   ClassWithMembersAndTypes (5)   object 1, class name, member count, member names,
//                                  a BinaryType byte per member (0, primitive), a primitive
//                                  type byte per member (8 Int32, 1 Boolean), library id 2
//   member values                  untagged, in member order: Int32 little-endian, bool 0/1
//   MessageEnd (11)
// Strings are a 7-bit variable-length byte count followed by UTF-8 bytes.
#include "progress/SaveFormatNrbf.h"

#include <utility>

namespace caza {
namespace {

using namespace nrbf;

constexpr MemberLayout kMainMembers[] = {
    {"Monedas", MemberType::Int32},
    {"AnunciosEliminadosComprado", MemberType::Boolean},
    {"ComputadorasHackeadasTotales", MemberType::Int32},
};
constexpr MemberLayout kWeaponShopMembers[] = {
    {"UltimaSkinSeleccionada", MemberType::Int32}, {"Arma1Comprada", MemberType::Boolean},
    {"Arma2Comprada", MemberType::Boolean},        {"Arma3Comprada", MemberType::Boolean},
    {"Arma4Comprada", MemberType::Boolean},        {"Arma5Comprada", MemberType::Boolean},
};
constexpr MemberLayout kSkinShopMembers[] = {
    {"UltimaSkinSeleccionada", MemberType::Int32}, {"Skin1Comprada", MemberType::Boolean},
    {"Skin2Comprada", MemberType::Boolean},        {"Skin3Comprada", MemberType::Boolean},
    {"Skin4Comprada", MemberType::Boolean},        {"Skin5Comprada", MemberType::Boolean},
};
// Indexed by SaveKind.
constexpr RecordSchema kSchemas[] = {
    {SaveKind::Main, "CargarYGuardar+DatosAGuardar", "/datos.dat", kMainMembers},
    {SaveKind::WeaponShop, "CargarYGuardarTienda+DatosAGuardar", "/datosTienda.dat",
     kWeaponShopMembers},
    {SaveKind::SkinShop, "CargarYGuardarTiendaSkins+DatosAGuardar", "/datosTiendaSkins.dat",
     kSkinShopMembers},
};

class Writer {
 public:
  void Byte(std::uint8_t b) { bytes_.push_back(b); }
  void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < kInt32Bytes; ++i)
      Byte(static_cast<std::uint8_t>(bits >> (kBitsPerByte * i)));
  }
  void String(std::string_view text) {
    std::size_t length = text.size();
    while (length > kLengthValueMask) {
      Byte(static_cast<std::uint8_t>((length & kLengthValueMask) | kLengthMoreBit));
      length >>= kLengthBitsPerByte;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

const RecordSchema& SchemaFor(SaveKind kind) {
  return kSchemas[static_cast<std::size_t>(kind)];
}

const RecordSchema* SchemaForClass(std::string_view className) {
  for (const RecordSchema& schema : kSchemas) {
    if (schema.className == className)
      return &schema;
  }
  return nullptr;
}

std::vector<std::uint8_t> WriteStoredRecord(const RecordSchema& schema,
                                            const StoredValues& values) {
  Writer out;
  out.Byte(kRecordHeader);
  out.Int32(kRootId);
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);
  out.Byte(kRecordBinaryLibrary);
  out.Int32(kLibraryId);
  out.String(kLibraryName);
  out.Byte(kRecordClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.String(schema.className);
  out.Int32(static_cast<std::int32_t>(schema.members.size()));
  for (const MemberLayout& member : schema.members)
    out.String(member.name);
  for (std::size_t i = 0; i < schema.members.size(); ++i)
    out.Byte(kBinaryTypePrimitive);
  for (const MemberLayout& member : schema.members)
    out.Byte(static_cast<std::uint8_t>(member.type));
  out.Int32(kLibraryId);
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    if (schema.members[i].type == MemberType::Int32) {
      out.Int32(values[i]);
    } else {
      out.Byte(values[i] != 0 ? 1 : 0);
    }
  }
  out.Byte(kRecordMessageEnd);
  return out.Take();
}

}  // namespace caza
