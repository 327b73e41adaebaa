// Arbitrary bytes into the save reader. Besides surviving every input, an accepted file must be
// no longer than a save, decode as exactly one kind, re-encode to a file that reads back the
// same values, and re-encode to the very same bytes when its members were stored in the game's
// own order. Any broken promise aborts, so the fuzzer reports it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "progress/SaveFormat.h"

namespace {

using namespace caza;

void Check(bool promise) {
  if (!promise)
    std::abort();
}

template <typename T>
void CheckReason(const ReadResult<T>& result) {
  Check(result.value.has_value() == result.reason.empty());
}

bool Same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

template <typename T, typename Decode>
void CheckTyped(const ReadResult<T>& decoded, Decode decode, std::span<const std::uint8_t> input,
                bool canonical) {
  if (!decoded)
    return;
  const std::vector<std::uint8_t> again = EncodeSave(*decoded.value);
  Check(decode(again).value == decoded.value);
  if (canonical)
    Check(Same(again, input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const auto stored = ReadStoredRecord(input);
  const auto inspected = InspectSaveBytes(input);
  const auto main = DecodeMainSave(input);
  const auto weapons = DecodeWeaponShopSave(input);
  const auto skins = DecodeSkinShopSave(input);
  CheckReason(stored);
  CheckReason(inspected);
  CheckReason(main);
  CheckReason(weapons);
  CheckReason(skins);
  Check(bool(stored) == bool(inspected));
  Check(int{bool(main)} + int{bool(weapons)} + int{bool(skins)} == int{bool(stored)});
  if (!stored)
    return 0;

  const StoredRecord& record = *stored.value;
  const std::size_t count = record.schema->members.size();
  Check(size <= kLargestSaveBytes);
  Check(inspected.value->className == record.schema->className);
  Check(inspected.value->members.size() == count);

  bool inGameOrder = true;
  for (std::size_t i = 0; i < count; ++i)
    inGameOrder = inGameOrder && record.storedOrder[i] == i;
  const std::vector<std::uint8_t> rewritten = WriteStoredRecord(*record.schema, record.values);
  const auto reread = ReadStoredRecord(rewritten);
  Check(reread && reread.value->schema == record.schema && reread.value->values == record.values);
  if (inGameOrder)
    Check(Same(rewritten, input));

  // The weapon-shop record drops its skin member, which the game always writes as 0.
  const bool weaponSkinZero = record.schema->kind != SaveKind::WeaponShop || record.values[0] == 0;
  CheckTyped(main, DecodeMainSave, input, inGameOrder);
  CheckTyped(weapons, DecodeWeaponShopSave, input, inGameOrder && weaponSkinZero);
  CheckTyped(skins, DecodeSkinShopSave, input, inGameOrder);
  return 0;
}
