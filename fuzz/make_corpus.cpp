// Writes the fuzzer's seed files, one fresh and one played-in file of each kind, into the
// directory given as the only argument. Each file is checked to read back before it is kept.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "progress/SaveFormat.h"

namespace {

bool WriteSeed(const std::filesystem::path& dir, const char* name,
               const std::vector<std::uint8_t>& bytes) {
  if (!caza::InspectSaveBytes(bytes)) {
    std::fprintf(stderr, "make_corpus: %s does not read back\n", name);
    return false;
  }
  std::ofstream file(dir / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file)
    std::fprintf(stderr, "make_corpus: cannot write %s\n", name);
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_corpus DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const bool ok =
      WriteSeed(dir, "main-fresh.dat", caza::EncodeSave(caza::MainSaveData{})) &&
      WriteSeed(dir, "main-played.dat", caza::EncodeSave(caza::MainSaveData{-250, true, 151})) &&
      WriteSeed(dir, "tienda-fresh.dat", caza::EncodeSave(caza::WeaponShopSaveData{})) &&
      WriteSeed(dir, "tienda-played.dat",
                caza::EncodeSave(caza::WeaponShopSaveData{true, false, true, false, true})) &&
      WriteSeed(dir, "skins-fresh.dat", caza::EncodeSave(caza::SkinShopSaveData{})) &&
      WriteSeed(dir, "skins-played.dat",
                caza::EncodeSave(caza::SkinShopSaveData{4, true, false, false, true, true}));
  return ok ? 0 : 1;
}
