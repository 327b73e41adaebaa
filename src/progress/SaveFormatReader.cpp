// Reading side of the save stream laid out in SaveFormatNrbf.cpp. It is no general
// deserialiser: it walks exactly that sequence of records and nothing else. Every read is
// checked against the bytes left first, strings stay views into the input and counts are
// compared with the schema before use, so no length taken from a file ever sizes an allocation.
#include <limits>
#include <sstream>
#include <utility>

#include "progress/SaveFormatNrbf.h"

namespace caza {
namespace {

using namespace nrbf;

// Counts input bytes, not characters written: an escaped byte takes four characters, so 48
// unprintable bytes give 192 between the quotes.
constexpr std::size_t kQuotedTextLimit = 48;

// Joins the parts through a stream, which would print a std::uint8_t as a character; callers
// therefore wrap record, binary and primitive types in int{} before passing them.
template <class... A>
std::string Concat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Foreign text in a reason: printable ASCII as is, other bytes escaped, long text cut.
std::string Quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kQuotedTextLimit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The quote and the backslash are escaped too, so a closing quote or a \x in a reason can't
    // have come from the foreign text itself. A line feed becomes \x0A.
    if (c >= ' ' && c <= '~' && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  out += text.size() > kQuotedTextLimit ? "\"..." : "\"";
  return out;
}

// Expects the type the schema asks for, not the byte found in the file: whatever isn't Int32 is
// named Boolean.
std::string_view TypeName(std::uint8_t type) {
  return type == static_cast<std::uint8_t>(MemberType::Int32) ? "Int32" : "Boolean";
}

// A forward-only position over bytes it doesn't own. pos_ never passes the end, so Left() can't
// wrap around. A failing read stores its reason and returns false, which lets callers chain reads
// with && and stop at the first failure; reading on after one could overwrite the reason.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Offset() const { return pos_; }
  std::size_t Left() const { return bytes_.size() - pos_; }
  const std::string& Reason() const { return reason_; }
  bool Fail(std::string reason) {
    reason_ = std::move(reason);
    return false;
  }

  bool Byte(std::uint8_t& out, std::string_view what) {
    if (!Need(1, what))
      return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Int32(std::int32_t& out, std::string_view what) {
    if (!Need(kInt32Bytes, what))
      return false;
    // The bytes are joined least significant first, whatever the host's own order: 2C 01 00 00
    // gives 300. The work is done unsigned so that the top byte can reach the sign bit before the
    // final cast.
    std::uint32_t bits = 0;
    for (int i = 0; i < kInt32Bytes; ++i)
      bits |= std::uint32_t{bytes_[pos_ + i]} << (kBitsPerByte * i);
    pos_ += kInt32Bytes;
    out = static_cast<std::int32_t>(bits);
    return true;
  }
  // Reads a length prefix in groups of seven bits, lowest group first, where the high bit says
  // another byte follows; then takes that many bytes. AC 02 means 44 + (2 << 7) = 300. The view
  // points into the input, so it is good only while those bytes live.
  bool String(std::string_view& out, std::string_view what) {
    const std::size_t start = pos_;
    // Wide enough for every group the loop accepts, so an excessive length reaches the range check
    // below whole instead of wrapping into a small one.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      // Tested before another byte is read: a prefix whose last permitted byte still announces
      // more is refused here.
      if (i == kLengthMaxBytes)
        return Fail(Concat("bad length prefix of ", what, " at byte ", start));
      std::uint8_t b = 0;
      if (!Byte(b, what))
        return false;
      length |= static_cast<std::uint64_t>(b & kLengthValueMask) << (kLengthBitsPerByte * i);
      if ((b & kLengthMoreBit) == 0) {
        // A last group of zero adds nothing, so 80 00 would be a second spelling of length 0.
        // Refusing it leaves one spelling per length; a lone 00 is still the empty string.
        if (b == 0 && i > 0)
          return Fail(Concat("over-long length prefix of ", what, " at byte ", start));
        break;
      }
    }
    if (length > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
      return Fail(Concat("bad length prefix of ", what, " at byte ", start));
    }
    if (length > Left()) {
      return Fail(Concat("length ", length, " of ", what, " at byte ", start, " exceeds the ",
                         Left(), " bytes left"));
    }
    out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

 private:
  // The offset reported is the end of the input, where the data ran out, not the place where the
  // read began.
  bool Need(std::size_t count, std::string_view what) {
    if (Left() >= count)
      return true;
    return Fail(Concat("truncated at byte ", bytes_.size(), " while reading ", what));
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::string reason_;
};

bool ExpectRecord(Cursor& in, std::uint8_t type, std::string_view name) {
  // Taken before the read moves the cursor, so the reason points at the record's own byte.
  const std::size_t at = in.Offset();
  std::uint8_t found = 0;
  if (!in.Byte(found, name))
    return false;
  if (found == type)
    return true;
  return in.Fail(Concat("expected ", name, " (record type ", int{type}, ") at byte ", at,
                        ", found record type ", int{found}));
}

bool ExpectInt(Cursor& in, std::int32_t expected, std::string_view what) {
  std::int32_t found = 0;
  if (!in.Int32(found, what))
    return false;
  // Fail returns false, so the right-hand side both records the reason and gives the result.
  return found == expected || in.Fail(Concat(what, " is ", found, ", expected ", expected));
}

bool ReadPreamble(Cursor& in) {
  std::string_view library;
  // The order of the && operands is the order of the fields in the stream; moving one would read
  // the wrong bytes.
  return ExpectRecord(in, kRecordHeader, "SerializationHeaderRecord") &&
         ExpectInt(in, kRootId, "RootId") && ExpectInt(in, kHeaderId, "HeaderId") &&
         ExpectInt(in, kMajorVersion, "MajorVersion") &&
         ExpectInt(in, kMinorVersion, "MinorVersion") &&
         ExpectRecord(in, kRecordBinaryLibrary, "BinaryLibrary") &&
         ExpectInt(in, kLibraryId, "LibraryId") && in.String(library, "library name") &&
         (library == kLibraryName || in.Fail(Concat("unknown library ", Quote(library))));
}

// Class name, member names and their types; fills schema and storedOrder.
bool ReadClass(Cursor& in, StoredRecord& record) {
  std::string_view className;
  if (!ExpectRecord(in, kRecordClassWithMembersAndTypes, "ClassWithMembersAndTypes") ||
      !ExpectInt(in, kRootId, "ObjectId") || !in.String(className, "class name")) {
    return false;
  }
  // The class name alone decides which kind of save this is; the later checks and ReadValues all
  // depend on the schema chosen here.
  record.schema = SchemaForClass(className);
  if (record.schema == nullptr)
    return in.Fail(Concat("unknown class ", Quote(className)));
  const auto& members = record.schema->members;
  std::int32_t count = 0;
  if (!in.Int32(count, "member count"))
    return false;
  // The sign is tested first because the cast would turn -1 into a huge size. Once the count
  // matches, the loops below can run over the schema's members instead of a number from the file.
  if (count < 0 || static_cast<std::size_t>(count) != members.size()) {
    return in.Fail(
        Concat("class ", className, " has ", count, " members, expected ", members.size()));
  }
  // Members may come in any order, but each must be known and none may repeat. As the count
  // already equals the schema's, passing both tests means that no member is absent.
  std::array<bool, kMaxSaveMembers> seen{};
  for (std::size_t i = 0; i < members.size(); ++i) {
    std::string_view name;
    if (!in.String(name, "member name"))
      return false;
    std::size_t index = 0;
    while (index < members.size() && members[index].name != name)
      ++index;
    if (index == members.size())
      return in.Fail(Concat("unknown member ", Quote(name), " in ", className));
    if (seen[index])
      return in.Fail(Concat("duplicate member ", name));
    seen[index] = true;
    // Maps a position in the file to an index in the schema. If the file lists schema member 2
    // first, storedOrder[0] is 2.
    record.storedOrder[i] = index;
  }
  // The stream holds all binary types first and then all primitive types, each in the file's
  // member order, hence two separate passes through storedOrder.
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::string_view name = members[record.storedOrder[i]].name;
    std::uint8_t binaryType = 0;
    if (!in.Byte(binaryType, "binary type"))
      return false;
    if (binaryType != kBinaryTypePrimitive) {
      return in.Fail(Concat("member ", name, " has binary type ", int{binaryType},
                            ", expected 0 (Primitive)"));
    }
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberLayout& member = members[record.storedOrder[i]];
    const auto expected = static_cast<std::uint8_t>(member.type);
    std::uint8_t type = 0;
    if (!in.Byte(type, "primitive type"))
      return false;
    if (type != expected) {
      return in.Fail(Concat("member ", member.name, " has primitive type ", int{type},
                            ", expected ", int{expected}, " (", TypeName(expected), ")"));
    }
  }
  return ExpectInt(in, kLibraryId, "class LibraryId");
}

// Needs the schema and storedOrder that ReadClass fills. Values are read in file order but stored
// at their schema index, so values[i] belongs to schema->members[i] whatever order the file used.
bool ReadValues(Cursor& in, StoredRecord& record) {
  const auto& members = record.schema->members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t index = record.storedOrder[i];
    const MemberLayout& member = members[index];
    if (member.type == MemberType::Int32) {
      if (!in.Int32(record.values[index], member.name))
        return false;
      continue;
    }
    std::uint8_t flag = 0;
    if (!in.Byte(flag, member.name))
      return false;
    if (flag > 1)
      return in.Fail(
          Concat("member ", member.name, " holds ", int{flag}, ", not a Boolean 0 or 1"));
    record.values[index] = flag;
  }
  return true;
}

}  // namespace

ReadResult<StoredRecord> ReadStoredRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.empty())
    return {std::nullopt, "empty file"};
  Cursor in(bytes);
  StoredRecord record;
  // Short-circuiting matters here: ReadValues dereferences the schema, which is set only once
  // ReadClass has succeeded. The cursor's reason is then that of the first step that failed.
  if (!ReadPreamble(in) || !ReadClass(in, record) || !ReadValues(in, record) ||
      !ExpectRecord(in, kRecordMessageEnd, "MessageEnd")) {
    return {std::nullopt, in.Reason()};
  }
  // A complete record followed by more data is refused as well, so a file is accepted only when
  // every byte of it was accounted for.
  if (in.Left() > 0)
    return {std::nullopt, Concat(in.Left(), " bytes after MessageEnd")};
  return {record, {}};
}

}  // namespace caza
