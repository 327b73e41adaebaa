/*
 * Pins down the byte layout of three kinds of save file, each a .NET binary serialisation stream,
 * by comparing the encoders and decoders with files spelled out by hand. Shared header, library
 * and class fragments are joined with value bytes into whole files, and tests encode a struct to
 * match such a file or decode the file back to the struct. Damaged inputs are made by patching,
 * cutting or extending a good file, and each must be refused with a reason. The last tests write
 * files to a temporary directory and check the text and return code of the inspection command.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "progress/SaveFormat.h"

using namespace std::literals;

namespace caza {
namespace {

// Files as the platform's serialiser stores them, written out byte by byte.
constexpr auto kHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// The length byte 0x46 is 70, the number of characters in the library name. It sits in its own
// literal because a hex escape takes in every hex digit after it: "\x46" written directly before
// "Assembly" would swallow the A.
constexpr auto kLibrary =
    "\x0C\x02\x00\x00\x00\x46"
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"sv;
// Every name follows its own length byte, so renaming a member means changing that byte too. After
// the names come two parallel lists with one byte per member, then the library id 2, which must
// match the id given in kLibrary. The lists and the later values follow the order of the names.
constexpr auto kMainClass =
    "\x05\x01\x00\x00\x00\x1C"
    "CargarYGuardar+DatosAGuardar"
    "\x03\x00\x00\x00"
    "\x07"
    "Monedas"
    "\x1A"
    "AnunciosEliminadosComprado"
    "\x1C"
    "ComputadorasHackeadasTotales"
    "\x00\x00\x00"
    "\x08\x01\x08"
    "\x02\x00\x00\x00"sv;
// Same layout with six members: one integer, then five Booleans. The member count, both type lists
// and the value bytes must be changed together when a member is added.
constexpr auto kWeaponShopClass =
    "\x05\x01\x00\x00\x00\x22"
    "CargarYGuardarTienda+DatosAGuardar"
    "\x06\x00\x00\x00"
    "\x16"
    "UltimaSkinSeleccionada"
    "\x0D"
    "Arma1Comprada"
    "\x0D"
    "Arma2Comprada"
    "\x0D"
    "Arma3Comprada"
    "\x0D"
    "Arma4Comprada"
    "\x0D"
    "Arma5Comprada"
    "\x00\x00\x00\x00\x00\x00"
    "\x08\x01\x01\x01\x01\x01"
    "\x02\x00\x00\x00"sv;
// The member types are the same as the weapon shop's, so the types alone cannot tell the two files
// apart; the class and member names do.
constexpr auto kSkinShopClass =
    "\x05\x01\x00\x00\x00\x27"
    "CargarYGuardarTiendaSkins+DatosAGuardar"
    "\x06\x00\x00\x00"
    "\x16"
    "UltimaSkinSeleccionada"
    "\x0D"
    "Skin1Comprada"
    "\x0D"
    "Skin2Comprada"
    "\x0D"
    "Skin3Comprada"
    "\x0D"
    "Skin4Comprada"
    "\x0D"
    "Skin5Comprada"
    "\x00\x00\x00\x00\x00\x00"
    "\x08\x01\x01\x01\x01\x01"
    "\x02\x00\x00\x00"sv;

// Views made with the sv suffix carry their length, so the zero bytes inside the fragments
// survive. A plain C string would end at the first one.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts)
    out += part;
  return out;
}

// The span does not own the bytes. A temporary string passed here lives until the end of the full
// expression, which is long enough for one decode call but not for keeping the span.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
std::string AsString(const std::vector<std::uint8_t>& v) {
  return {v.begin(), v.end()};
}

// `from` must occur exactly once in `base`.
std::string Replaced(const std::string& base, std::string_view from, std::string_view to) {
  const std::size_t at = base.find(from);
  EXPECT_NE(at, std::string::npos) << "fragment missing";
  // The search resumes one byte after the first hit, so overlapping matches count as well. That
  // matters in runs of zeros, where a short fragment could match at several offsets.
  EXPECT_EQ(base.find(from, at + 1), std::string::npos) << "fragment not unique";
  // The copy leaves `base` untouched for the next case. `to` may differ in length from `from`,
  // which shifts everything behind it.
  return std::string(base).replace(at, from.size(), to);
}

// Values follow in member order, integers as four little-endian bytes and Booleans as one, and the
// closing 0x0B is the MessageEnd record.
const std::string kFreshMain = Join({kHeader, kLibrary, kMainClass,
                                     "\x00\x00\x00\x00"
                                     "\x00"
                                     "\x00\x00\x00\x00"
                                     "\x0B"sv});
// 0xFA is 250 and 0x25 is 37. Most of the damaged files are patched from this one, so changing its
// values can make a fragment given to Replaced vanish or stop being unique.
const std::string kMain250 = Join({kHeader, kLibrary, kMainClass,
                                   "\xFA\x00\x00\x00"
                                   "\x00"
                                   "\x25\x00\x00\x00"
                                   "\x0B"sv});
// The bytes 2E FB FF FF read as 0xFFFFFB2E, which is -1234 in two's complement; 0x97 is 151.
const std::string kMainNegative = Join({kHeader, kLibrary, kMainClass,
                                        "\x2E\xFB\xFF\xFF"
                                        "\x01"
                                        "\x97\x00\x00\x00"
                                        "\x0B"sv});
// Weapons 1, 3 and 5 owned.
const std::string kWeaponShop = Join({kHeader, kLibrary, kWeaponShopClass,
                                      "\x00\x00\x00\x00"
                                      "\x01\x00\x01\x00\x01"
                                      "\x0B"sv});
// Skins 1 and 3 owned, 3 in use.
const std::string kSkinShop = Join({kHeader, kLibrary, kSkinShopClass,
                                    "\x03\x00\x00\x00"
                                    "\x01\x00\x01\x00\x00"
                                    "\x0B"sv});

TEST(SaveFormat, MainFileBytesAndValues) {
  // 17 header bytes, 76 for the library, 112 for the class, 9 for the values and 1 for MessageEnd
  // make 215.
  EXPECT_EQ(kFreshMain.size(), 215u);
  EXPECT_EQ(AsString(EncodeSave(MainSaveData{})), kFreshMain);
  EXPECT_EQ(AsString(EncodeSave(MainSaveData{250, false, 37})), kMain250);
  EXPECT_EQ(AsString(EncodeSave(MainSaveData{-1234, true, 151})), kMainNegative);

  EXPECT_EQ(DecodeMainSave(Bytes(kFreshMain)).value, MainSaveData{});
  EXPECT_EQ(DecodeMainSave(Bytes(kMain250)).value, (MainSaveData{250, false, 37}));
  EXPECT_EQ(DecodeMainSave(Bytes(kMainNegative)).value, (MainSaveData{-1234, true, 151}));
}

TEST(SaveFormat, ExtremeIntegersRoundTrip) {
  for (std::int32_t n : {INT32_MIN, -1, INT32_MAX}) {
    // Both integer members get the same extreme, so each is tested with the sign bit alone, all
    // bits set, and the largest positive value.
    const MainSaveData data{n, true, n};
    EXPECT_EQ(DecodeMainSave(EncodeSave(data)).value, data) << n;
  }
}

// The weapon shop struct holds only the five ownership flags. The file's skin number therefore has
// nowhere to go when read, and is written as zero.
TEST(SaveFormat, WeaponShopWritesZeroSkinAndIgnoresStoredOne) {
  const WeaponShopSaveData owned{true, false, true, false, true};
  EXPECT_EQ(kWeaponShop.size(), 256u);
  EXPECT_EQ(AsString(EncodeSave(owned)), kWeaponShop);
  EXPECT_EQ(DecodeWeaponShopSave(Bytes(kWeaponShop)).value, owned);

  // Four zero bytes alone would match in several places, because the library id before them also
  // ends in zeros. The 01 00 01 of the first weapons pins the match to the skin number.
  const std::string storedSeven =
      Replaced(kWeaponShop, "\x00\x00\x00\x00\x01\x00\x01"sv, "\x07\x00\x00\x00\x01\x00\x01"sv);
  EXPECT_EQ(DecodeWeaponShopSave(Bytes(storedSeven)).value, owned);
  // Loading and saving again does not preserve the 7: the output equals the file with a zero skin.
  EXPECT_EQ(AsString(EncodeSave(*DecodeWeaponShopSave(Bytes(storedSeven)).value)), kWeaponShop);
}

TEST(SaveFormat, SkinShopKeepsSkinInUseAsStored) {
  const SkinShopSaveData skins{3, true, false, true, false, false};
  EXPECT_EQ(kSkinShop.size(), 261u);
  // The limit is exactly the size of this file, whose class name is five characters longer than
  // the weapon shop's (256 + 5 = 261). A longer name or an extra member here has to raise the
  // limit as well.
  EXPECT_EQ(kSkinShop.size(), kLargestSaveBytes);
  EXPECT_EQ(AsString(EncodeSave(skins)), kSkinShop);
  EXPECT_EQ(DecodeSkinShopSave(Bytes(kSkinShop)).value, skins);

  // A number outside 1..5 is still a well-formed file; the shop decides what it means.
  const std::string nine = Replaced(kSkinShop, "\x03\x00\x00\x00\x01"sv, "\x09\x00\x00\x00\x01"sv);
  EXPECT_EQ(DecodeSkinShopSave(Bytes(nine)).value->UltimaSkinSeleccionada, 9);
}

TEST(SaveFormat, FirstRunDefaults) {
  EXPECT_EQ(MainSaveData{}, (MainSaveData{0, false, 0}));
  // The first weapon counts as owned from the start, so a default-constructed struct is not all
  // false. The skin shop below does the same and also has skin 1 in use.
  EXPECT_EQ(WeaponShopSaveData{}, (WeaponShopSaveData{true, false, false, false, false}));
  EXPECT_EQ(SkinShopSaveData{}, (SkinShopSaveData{1, true, false, false, false, false}));
}

TEST(SaveFormat, MembersInAnotherOrderAreTakenByName) {
  const std::string main = Join({kHeader, kLibrary,
                                 "\x05\x01\x00\x00\x00\x1C"
                                 "CargarYGuardar+DatosAGuardar"
                                 "\x03\x00\x00\x00"
                                 "\x1C"
                                 "ComputadorasHackeadasTotales"
                                 "\x07"
                                 "Monedas"
                                 "\x1A"
                                 "AnunciosEliminadosComprado"
                                 "\x00\x00\x00"
                                 "\x08\x08\x01"
                                 "\x02\x00\x00\x00"
                                 "\x25\x00\x00\x00"
                                 "\xFA\x00\x00\x00"
                                 "\x01"
                                 "\x0B"sv});
  // The first stored value is 37 and the second 250, so a reader going by position would swap the
  // two integers and misread the Boolean.
  EXPECT_EQ(DecodeMainSave(Bytes(main)).value, (MainSaveData{250, true, 37}));

  // The skin number stands fifth here, after four one-byte Booleans, so the position of each value
  // depends on the types listed before it. Weapons 5 and 2 come first and are the two owned.
  const std::string shop = Join({kHeader, kLibrary,
                                 "\x05\x01\x00\x00\x00\x22"
                                 "CargarYGuardarTienda+DatosAGuardar"
                                 "\x06\x00\x00\x00"
                                 "\x0D"
                                 "Arma5Comprada"
                                 "\x0D"
                                 "Arma2Comprada"
                                 "\x0D"
                                 "Arma1Comprada"
                                 "\x0D"
                                 "Arma4Comprada"
                                 "\x16"
                                 "UltimaSkinSeleccionada"
                                 "\x0D"
                                 "Arma3Comprada"
                                 "\x00\x00\x00\x00\x00\x00"
                                 "\x01\x01\x01\x01\x08\x01"
                                 "\x02\x00\x00\x00"
                                 "\x01"
                                 "\x01"
                                 "\x00"
                                 "\x00"
                                 "\x04\x00\x00\x00"
                                 "\x00"
                                 "\x0B"sv});
  EXPECT_EQ(DecodeWeaponShopSave(Bytes(shop)).value,
            (WeaponShopSaveData{false, true, false, false, true}));

  // Inspection, unlike decoding into a struct, reports members in the order the file stores them.
  const auto inspection = InspectSaveBytes(Bytes(main));
  ASSERT_TRUE(inspection) << inspection.reason;
  const std::vector<std::pair<std::string, std::string>> stored = {
      {"ComputadorasHackeadasTotales", "37"},
      {"Monedas", "250"},
      {"AnunciosEliminadosComprado", "true"}};
  EXPECT_EQ(inspection.value->members, stored);
}

TEST(SaveFormat, ValidFileOfAnotherKindIsRefused) {
  const auto asMain = DecodeMainSave(Bytes(kSkinShop));
  EXPECT_FALSE(asMain);
  // The reason must name the class that was found, so a file of the wrong kind can be recognised
  // from the message.
  EXPECT_NE(asMain.reason.find("CargarYGuardarTiendaSkins+DatosAGuardar"), std::string::npos)
      << asMain.reason;
  EXPECT_FALSE(DecodeWeaponShopSave(Bytes(kMain250)));
  EXPECT_FALSE(DecodeSkinShopSave(Bytes(kWeaponShop)));
}

TEST(SaveFormat, EveryTruncationIsRefused) {
  for (const std::string* file : {&kMain250, &kWeaponShop, &kSkinShop}) {
    // Stops at one byte short of the whole file, where only MessageEnd is missing; that must be
    // refused too.
    for (std::size_t length = 0; length < file->size(); ++length) {
      const auto result = InspectSaveBytes(Bytes(file->substr(0, length)));
      EXPECT_FALSE(result) << length;
      EXPECT_FALSE(result.reason.empty()) << length;
    }
  }
}

// `reason` is only a view, so it has to point at text that outlives the case, such as a literal;
// `bytes` owns its data because most cases build it on the spot.
struct Damaged {
  const char* what;
  std::string bytes;
  std::string_view reason;  // fragment expected in the reason
};

TEST(SaveFormat, DamagedFilesAreRefusedWithAReason) {
  // Offsets used for the cuts: the header ends at 17, the library name fills 23 to 92, the class
  // name 99 to 126, the type lists start at 195, the values at 205, and MessageEnd is byte 214. A
  // cut inside a name is reported as a length that exceeds what is left, other cuts as truncated.
  const std::string& base = kMain250;
  // These 98 bytes end just before the length of the class name. A case adds its own length prefix
  // and continues with base.substr(99), which skips the original length byte.
  const std::string prefix = Join({kHeader, kLibrary, "\x05\x01\x00\x00\x00"sv});
  // Length prefixes hold seven bits per byte, lowest first, with the top bit meaning that more
  // follow. FF FF FF FF 07 gives 28 one bits plus 7 << 28, or 2147483647; a fifth byte of 7F no
  // longer fits. 9C 00 still means 28, but in one byte more than needed, and is refused for that.
  const std::vector<Damaged> cases = {
      {"empty file", "", "empty"},
      {"cut in the header", base.substr(0, 9), "truncated"},
      {"cut after the header", base.substr(0, 17), "truncated"},
      {"cut in the library name", base.substr(0, 60), "exceeds"},
      {"cut in the class name", base.substr(0, 110), "exceeds"},
      {"cut in the member types", base.substr(0, 197), "truncated"},
      {"cut in the values", base.substr(0, 207), "truncated"},
      {"no MessageEnd", base.substr(0, 214), "truncated"},
      {"not a stream at all", "hola, esto no es una partida", "SerializationHeaderRecord"},
      {"unknown record type first", "\x63"s + base.substr(1), "found record type 99"},
      {"unknown record type for the class",
       Replaced(base, "\x05\x01\x00\x00\x00\x1C"sv, "\x16\x01\x00\x00\x00\x1C"sv),
       "found record type 22"},
      {"system class record",
       Replaced(base, "\x05\x01\x00\x00\x00\x1C"sv, "\x04\x01\x00\x00\x00\x1C"sv),
       "ClassWithMembersAndTypes"},
      {"other major version", Replaced(base, "\xFF\xFF\xFF\xFF\x01"sv, "\xFF\xFF\xFF\xFF\x02"sv),
       "MajorVersion"},
      {"other library", Replaced(base, "Culture=neutral"sv, "Culture=neutrax"sv),
       "unknown library"},
      {"other class", Replaced(base, "DatosAGuardar"sv, "DatosAGuardaX"sv), "unknown class"},
      {"other object id", Replaced(base, "\x05\x01\x00\x00\x00"sv, "\x05\x02\x00\x00\x00"sv),
       "ObjectId"},
      {"member renamed", Replaced(base, "Monedas"sv, "Monedaz"sv), "unknown member"},
      {"member missing", Replaced(base, "\x03\x00\x00\x00\x07"sv, "\x02\x00\x00\x00\x07"sv),
       "2 members, expected 3"},
      {"huge member count", Replaced(base, "\x03\x00\x00\x00\x07"sv, "\xFF\xFF\xFF\x7F\x07"sv),
       "members, expected 3"},
      {"negative member count", Replaced(base, "\x03\x00\x00\x00\x07"sv, "\xFF\xFF\xFF\xFF\x07"sv),
       "-1 members"},
      {"duplicate member",
       Join({prefix,
             "\x1C"
             "CargarYGuardar+DatosAGuardar"
             "\x03\x00\x00\x00"
             "\x07"
             "Monedas"
             "\x07"
             "Monedas"
             "\x1C"
             "ComputadorasHackeadasTotales"
             "\x00\x00\x00"
             "\x08\x08\x08"
             "\x02\x00\x00\x00"
             "\x01\x00\x00\x00\x02\x00\x00\x00"
             "\x03\x00\x00\x00"
             "\x0B"sv}),
       "duplicate member Monedas"},
      {"member typed Boolean", Replaced(base, "\x08\x01\x08\x02"sv, "\x01\x01\x08\x02"sv),
       "Monedas has primitive type 1"},
      {"member typed Double", Replaced(base, "\x08\x01\x08\x02"sv, "\x08\x01\x06\x02"sv),
       "primitive type 6"},
      {"member not primitive",
       Replaced(base, "\x00\x00\x00\x08\x01\x08"sv, "\x00\x01\x00\x08\x01\x08"sv), "binary type 1"},
      {"other class library", Replaced(base, "\x08\x01\x08\x02"sv, "\x08\x01\x08\x03"sv),
       "class LibraryId"},
      {"bool neither 0 nor 1",
       Replaced(base, "\x00\x25\x00\x00\x00\x0B"sv, "\x02\x25\x00\x00\x00\x0B"sv), "not a Boolean"},
      {"huge class name length", Join({prefix, "\xFF\xFF\xFF\xFF\x07"sv, base.substr(99)}),
       "length 2147483647"},
      {"huge library name length",
       Replaced(base, "\x02\x00\x00\x00\x46"sv, "\x02\x00\x00\x00\xFF\xFF\xFF\xFF\x07"sv),
       "exceeds"},
      {"length prefix too wide", Join({prefix, "\xFF\xFF\xFF\xFF\x7F"sv, base.substr(99)}),
       "bad length prefix"},
      {"length prefix never ends", Join({prefix, "\xFF\xFF\xFF\xFF\xFF\xFF"sv, base.substr(99)}),
       "bad length prefix"},
      {"over-long length prefix", Join({prefix, "\x9C\x00"sv, base.substr(99)}), "over-long"},
      {"garbage before MessageEnd",
       Replaced(base, "\x25\x00\x00\x00\x0B"sv, "\x25\x00\x00\x00\x00\x0B"sv),
       "expected MessageEnd"},
      {"garbage after MessageEnd", base + "\x00\x00"s, "2 bytes after MessageEnd"},
      {"second stream appended", base + base, "215 bytes after MessageEnd"},
  };
  for (const Damaged& c : cases) {
    const auto inspected = InspectSaveBytes(Bytes(c.bytes));
    const auto decoded = DecodeMainSave(Bytes(c.bytes));
    EXPECT_FALSE(inspected) << c.what;
    EXPECT_FALSE(decoded) << c.what;
    EXPECT_NE(inspected.reason.find(c.reason), std::string::npos)
        << c.what << ": " << inspected.reason;
    // Both entry points must give the same reason, so a broken file reads the same whether it is
    // inspected or loaded.
    EXPECT_EQ(decoded.reason, inspected.reason) << c.what;
  }
}

TEST(SaveFormat, ReasonsDoNotEchoRawBytes) {
  // The replacement is also 13 bytes long, so the length prefix still fits and the name itself is
  // the only thing wrong.
  const auto result =
      InspectSaveBytes(Bytes(Replaced(kMain250, "DatosAGuardar"sv, "Datos\n\x01Guarda"sv)));
  ASSERT_FALSE(result);
  // The newline and the control byte must appear as the visible text \x0A and \x01, which keeps a
  // reason on one line whatever the file contains.
  EXPECT_NE(result.reason.find("Datos\\x0A\\x01Guarda\""), std::string::npos) << result.reason;
}

// Each test gets its own directory, named after the process id and the test, so test processes
// running side by side do not touch each other's files.
class InspectSaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("caza-inspect-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned. Binary mode keeps the bytes from being
    // translated.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(InspectSaveFile, PrintsClassAndMembers) {
  std::ostringstream out;
  // Success returns 0 and prints the class name, then one name=value line per member in stored
  // order, with Booleans as words.
  EXPECT_EQ(InspectSave(Write("datos.dat", kMain250), out), 0);
  EXPECT_EQ(out.str(),
            "CargarYGuardar+DatosAGuardar\nMonedas=250\nAnunciosEliminadosComprado=false\n"
            "ComputadorasHackeadasTotales=37\n");

  std::ostringstream skins;
  EXPECT_EQ(InspectSave(Write("datosTiendaSkins.dat", kSkinShop), skins), 0);
  EXPECT_EQ(skins.str(),
            "CargarYGuardarTiendaSkins+DatosAGuardar\nUltimaSkinSeleccionada=3\n"
            "Skin1Comprada=true\nSkin2Comprada=false\nSkin3Comprada=true\n"
            "Skin4Comprada=false\nSkin5Comprada=false\n");
}

TEST_F(InspectSaveFile, UnreadableFilesPrintOneLine) {
  struct Case {
    std::string path;
    std::string_view reason;
  };
  // The cut at 100 leaves one character of the class name. The 100000 zeros are far above the 261
  // bytes of kLargestSaveBytes, and the message must blame the length rather than the content.
  const std::vector<Case> cases = {
      {(dir_ / "missing.dat").string(), "no file at"},
      {dir_.string(), "not a regular file"},
      {Write("cut.dat", kMain250.substr(0, 100)), "exceeds"},
      {Write("big.dat", std::string(100000, '\0')), "longer than any save file"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(InspectSave(c.path, out), 1) << c.path;
    const std::string text = out.str();
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("unreadable: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

}  // namespace
}  // namespace caza
