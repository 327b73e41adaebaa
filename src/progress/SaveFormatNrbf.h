#pragma once
// The byte level of the save files: which classes and members each file kind holds, and a
// reader and writer for the one stream layout the game uses. SaveFormat.h builds the typed
// records on top of this.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace caza {

/// Fixed values of the stream layout (record type bytes, ids, the library name, the
/// length-prefix encoding).
namespace nrbf {
inline constexpr std::uint8_t kRecordHeader = 0;
inline constexpr std::uint8_t kRecordClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kRecordMessageEnd = 11;
inline constexpr std::uint8_t kRecordBinaryLibrary = 12;
inline constexpr std::uint8_t kBinaryTypePrimitive = 0;
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr unsigned kLengthBitsPerByte = 7;
inline constexpr std::uint8_t kLengthMoreBit = 0x80;
inline constexpr std::uint8_t kLengthValueMask = 0x7F;
inline constexpr int kLengthMaxBytes = 5;
inline constexpr int kInt32Bytes = 4;
inline constexpr unsigned kBitsPerByte = 8;
}  // namespace nrbf

enum class SaveKind { Main, WeaponShop, SkinShop };

/// A member's stored type; the numbers are the stream's primitive type codes.
enum class MemberType : std::uint8_t { Boolean = 1, Int32 = 8 };

struct MemberLayout {
  std::string_view name;
  MemberType type;
};

inline constexpr std::size_t kMaxSaveMembers = 6;

/// Everything fixed about one kind of save file.
struct RecordSchema {
  SaveKind kind;
  std::string_view className;  ///< record class name written in the stream
  std::string_view fileName;   ///< begins with "/", appended to the persistent data directory
  std::span<const MemberLayout> members;  ///< in the order the game writes them
};

/// The schema of a file kind (never fails).
const RecordSchema& SchemaFor(SaveKind kind);
/// The schema whose record class has this name; nullptr for any other name.
const RecordSchema* SchemaForClass(std::string_view className);

/// Member values indexed like the schema's members; bools are 0 or 1.
using StoredValues = std::array<std::int32_t, kMaxSaveMembers>;

/// One record as read from a file.
struct StoredRecord {
  const RecordSchema* schema = nullptr;
  StoredValues values{};                                   ///< in schema order
  std::array<std::size_t, kMaxSaveMembers> storedOrder{};  ///< schema indices in file order
};

/// A value, or the reason there is none. Never holds both.
template <typename T>
struct ReadResult {
  std::optional<T> value;
  std::string reason;  ///< human-readable, empty on success
  explicit operator bool() const { return value.has_value(); }
};

/// Parses a whole file. Accepts only a single record of one of the three save classes with
/// exactly its members, once each, with their own types, in any order; anything else (other
/// records, classes or types, truncation, bytes before or after MessageEnd) fails with a reason.
ReadResult<StoredRecord> ReadStoredRecord(std::span<const std::uint8_t> bytes);

/// Writes the record with members in schema order; a non-zero bool value is written as 1.
std::vector<std::uint8_t> WriteStoredRecord(const RecordSchema& schema, const StoredValues& values);

}  // namespace caza
