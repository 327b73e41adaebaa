// The scenario driver's "save NAME MEMBER": one member of a save file in the data directory,
// read the way the game reads it, or "unreadable" when the game could not load that file.
#include <array>

#include "platform/scenario/Scenario.h"
#include "platform/storage/Storage.h"
#include "progress/Instalar.h"
#include "progress/SaveComponent.h"
#include "progress/SaveFormatNrbf.h"

namespace caza {
namespace {

constexpr std::array kKinds = {SaveKind::Main, SaveKind::WeaponShop, SaveKind::SkinShop};

bool IsSaveMember(const std::string& member) {
  for (SaveKind kind : kKinds) {
    for (const MemberLayout& m : SchemaFor(kind).members) {
      if (m.name == member)
        return true;
    }
  }
  return false;
}

bool SaveQuery(engine::World&, const std::vector<std::string>& args, engine::FieldValue& out,
               std::string& error) {
  const std::string& name = args[0];
  const std::string& member = args[1];
  if (!IsSaveMember(member)) {
    error = "no save member " + member;
    return false;
  }
  out = std::string("unreadable");
  ReadResult<std::vector<std::uint8_t>> bytes = ReadSaveFile(engine::Storage::PathOf(name));
  if (!bytes)
    return true;
  ReadResult<StoredRecord> record = ReadStoredRecord(*bytes.value);
  if (!record)
    return true;
  const RecordSchema& schema = *record.value->schema;
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    if (schema.members[i].name != member)
      continue;
    const std::int32_t value = record.value->values[i];
    if (schema.members[i].type == MemberType::Boolean) {
      out = value != 0;
    } else {
      out = value;
    }
    return true;
  }
  // A readable file of another kind does not hold this member.
  error = "no member " + member + " in " + name;
  return false;
}

}  // namespace

void InstalarConsultasDeGuardado() {
  engine::Scenario::AddQuery("save", 2, SaveQuery);
}

}  // namespace caza
