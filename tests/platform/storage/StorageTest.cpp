// Whole-file reads and all-or-nothing writes of the data directory's files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Avisos.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/caza-storage-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    Storage::FailNextWriteAfter(std::nullopt);
    std::filesystem::remove_all(dir);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  Bytes Read(const std::string& path, size_t max = 1024) {
    Bytes out;
    EXPECT_TRUE(Storage::ReadFile(path, max, out).ok) << path;
    return out;
  }
  size_t EntriesInDir() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
  }

  std::string dir;
};

TEST_F(StorageTest, WriteReplacesTheWholeFileAndReadsBack) {
  const std::string path = Path("datos.dat");
  EXPECT_FALSE(Storage::Exists(path));
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("una version larga")).ok);
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("corta")).ok);
  EXPECT_TRUE(Storage::Exists(path));
  EXPECT_EQ(Read(path), BytesOf("corta"));
  EXPECT_EQ(EntriesInDir(), 1u);  // no temporary left beside it
  ASSERT_TRUE(Storage::WriteFile(path, {}).ok);
  EXPECT_TRUE(Read(path).empty());
}

// The disk filling up at any point of the write leaves the old file as it was.
TEST_F(StorageTest, FailedWriteLeavesTheOldFileIntactAndIsReported) {
  const std::string path = Path("datos.dat");
  const Bytes old = BytesOf("antes: 250 monedas");
  const Bytes next = BytesOf("despues: 9999 monedas");
  for (size_t failAfter : {size_t{0}, size_t{1}, next.size() - 1, next.size()}) {
    SCOPED_TRACE(failAfter);
    ASSERT_TRUE(Storage::WriteFile(path, old).ok);
    Storage::FailNextWriteAfter(failAfter);
    const FileResult r = Storage::WriteFile(path, next);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no space left"), std::string::npos) << r.error;
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(EntriesInDir(), 1u);
  }
  // The injected failure is used up: the next save goes through.
  ASSERT_TRUE(Storage::WriteFile(path, next).ok);
  EXPECT_EQ(Read(path), next);
}

TEST_F(StorageTest, FailedFirstWriteCreatesNoFile) {
  const std::string path = Path("datosTienda.dat");
  Storage::FailNextWriteAfter(4);
  EXPECT_FALSE(Storage::WriteFile(path, BytesOf("0123456789")).ok);
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_EQ(EntriesInDir(), 0u);
}

TEST_F(StorageTest, WriteWhereNoFileCanBeIsReportedWithTheReason) {
  const FileResult missingDir = Storage::WriteFile(Path("no/existe/datos.dat"), BytesOf("x"));
  EXPECT_FALSE(missingDir.ok);
  EXPECT_NE(missingDir.error.find("no/existe"), std::string::npos) << missingDir.error;

  std::filesystem::create_directory(Path("carpeta"));
  EXPECT_FALSE(Storage::WriteFile(Path("carpeta"), BytesOf("x")).ok);
  EXPECT_TRUE(std::filesystem::is_directory(Path("carpeta")));
  EXPECT_FALSE(Storage::WriteFile("", BytesOf("x")).ok);
}

TEST_F(StorageTest, ReadRefusesMissingOddAndOversizedFiles) {
  Bytes out{1, 2, 3};
  FileResult r = Storage::ReadFile(Path("nada.dat"), 100, out);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no file at"), std::string::npos) << r.error;
  EXPECT_TRUE(out.empty());

  EXPECT_FALSE(Storage::ReadFile(dir, 100, out).ok);
  EXPECT_FALSE(Storage::Exists(dir));

  // A FIFO where a save belongs must neither hang the read nor count as a file.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_FALSE(Storage::ReadFile(Path("fifo"), 100, out).ok);
  EXPECT_FALSE(Storage::Exists(Path("fifo")));

  const std::string path = Path("diez.dat");
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("0123456789")).ok);
  EXPECT_EQ(Read(path, 10).size(), 10u);
  r = Storage::ReadFile(path, 9, out);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("larger than 9"), std::string::npos) << r.error;
  EXPECT_TRUE(out.empty());
}

TEST_F(StorageTest, CreatedFileAppearsOnlyWhenClosed) {
  const std::string path = Path("datosTiendaSkins.dat");
  {
    OutputFile file = Storage::Create(path);
    file.Write(BytesOf("abc"));
    file.Write(BytesOf("def"));
    EXPECT_FALSE(Storage::Exists(path));
    EXPECT_TRUE(file.Close().ok);
    EXPECT_FALSE(file.Close().ok);
  }
  EXPECT_EQ(Read(path), BytesOf("abcdef"));
  caza::prueba::AvisosEsperados avisos;
  {
    OutputFile dropped = Storage::Create(path);
    dropped.Write(BytesOf("nuevo"));
  }
  EXPECT_EQ(Read(path), BytesOf("abcdef"));
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("file " + path + " dropped without Close: not written"));
}

// A save through a symbolic link lands in the file the link points to: the link stays a link,
// the temporary sits beside the target, and the redirection is logged once, not at every save.
TEST_F(StorageTest, WriteThroughALinkReplacesItsTarget) {
  namespace fs = std::filesystem;
  fs::create_directory(Path("real"));
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
    std::string target;
  };
  const Case cases[] = {
      {"relative", {{"datos.dat", "real/datos.dat"}}, Path("real/datos.dat")},
      {"absolute", {{"datos.dat", Path("real/otro.dat")}}, Path("real/otro.dat")},
      {"chain", {{"datos.dat", "eslabon"}, {"eslabon", "real/final.dat"}}, Path("real/final.dat")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [link, to] : c.links) {
      fs::remove(Path(link));
      fs::create_symlink(to, Path(link));
    }
    ASSERT_TRUE(Storage::WriteFile(c.target, BytesOf("viejo")).ok);
    caza::prueba::AvisosEsperados avisos;
    ASSERT_TRUE(Storage::WriteFile(Path("datos.dat"), BytesOf("nuevo 1")).ok);
    ASSERT_TRUE(Storage::WriteFile(Path("datos.dat"), BytesOf("nuevo 2")).ok);
    EXPECT_TRUE(fs::is_symlink(Path("datos.dat")));
    EXPECT_EQ(Read(c.target), BytesOf("nuevo 2"));
    EXPECT_EQ(Read(Path("datos.dat")), BytesOf("nuevo 2"));
    EXPECT_EQ(avisos.Contar(c.target), 1);
    EXPECT_EQ(avisos.Lineas().size(), 1u);
    EXPECT_FALSE(fs::exists(Path("datos.dat.tmp")));
    EXPECT_FALSE(fs::exists(c.target + ".tmp"));
  }

  // A link to nothing yet: the save creates the file it names. A loop of links is refused.
  fs::remove(Path("datos.dat"));
  fs::create_symlink("real/nuevo.dat", Path("datos.dat"));
  caza::prueba::AvisosEsperados avisos;
  ASSERT_TRUE(Storage::WriteFile(Path("datos.dat"), BytesOf("primero")).ok);
  EXPECT_EQ(avisos.Contar(Path("real/nuevo.dat")), 1);
  EXPECT_EQ(Read(Path("real/nuevo.dat")), BytesOf("primero"));
  fs::remove(Path("datos.dat"));
  fs::create_symlink("bucle", Path("datos.dat"));
  fs::create_symlink("datos.dat", Path("bucle"));
  const FileResult loop = Storage::WriteFile(Path("datos.dat"), BytesOf("x"));
  EXPECT_FALSE(loop.ok);
  EXPECT_TRUE(fs::is_symlink(Path("datos.dat")));
}

// The game saves the same values again and again: a file already holding the bytes is left as it
// is, while a missing or different file is written, whatever was written last.
TEST_F(StorageTest, WriteOfTheBytesAlreadyThereLeavesTheFileAlone) {
  const std::string path = Path("datos.dat");
  auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? std::optional<ino_t>(st.st_ino) : std::nullopt;
  };
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("250 monedas")).ok);
  const std::optional<ino_t> first = inode();
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("250 monedas")).ok);
  EXPECT_EQ(inode(), first);

  // The failure waits for a save that has something to write.
  Storage::FailNextWriteAfter(0);
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("250 monedas")).ok);
  EXPECT_FALSE(Storage::WriteFile(path, BytesOf("251 monedas")).ok);
  EXPECT_EQ(Read(path), BytesOf("250 monedas"));

  std::filesystem::remove(path);  // deleted while the game runs
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("250 monedas")).ok);
  EXPECT_EQ(Read(path), BytesOf("250 monedas"));
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("250 monedaz")).ok);  // same size, other bytes
  EXPECT_EQ(Read(path), BytesOf("250 monedaz"));
}

// The directory a save was last written to can be removed and made again under the same name;
// the next save must land in the new one.
TEST_F(StorageTest, WriteAfterTheDirectoryWasReplacedLandsInTheNewOne) {
  const std::string path = Path("sub/datos.dat");
  std::filesystem::create_directory(Path("sub"));
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("uno")).ok);
  std::filesystem::remove_all(Path("sub"));
  std::filesystem::create_directory(Path("sub"));
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("dos")).ok);
  EXPECT_EQ(Read(path), BytesOf("dos"));
}

// The copy kept of a file must not follow it when the file is next replaced, whether the file
// is reached through a link, and whether it is on the same disk (a hard link) or another one
// (a byte copy; /dev/shm is a memory file system where there is one).
TEST_F(StorageTest, KeptCopyHoldsTheOldBytesAfterTheFileIsReplaced) {
  namespace fs = std::filesystem;
  std::vector<std::string> targets{Path("real.dat")};
  std::error_code ec;
  const fs::path shm = fs::path("/dev/shm") / fs::path(dir).filename();
  if (fs::create_directory(shm, ec))
    targets.push_back((shm / "real.dat").string());
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    ASSERT_TRUE(Storage::WriteFile(target, BytesOf("ilegible")).ok);
    fs::remove(Path("datos.dat"));
    fs::create_symlink(target, Path("datos.dat"));
    caza::prueba::AvisosEsperados avisos;
    ASSERT_TRUE(Storage::KeepCopy(Path("datos.dat"), Path("datos.dat.ilegible")).ok);
    ASSERT_TRUE(Storage::WriteFile(Path("datos.dat"), BytesOf("nuevo")).ok);
    EXPECT_EQ(avisos.Contar(" is a symbolic link: saving to the file it points to, " + target), 1);
    EXPECT_FALSE(fs::is_symlink(Path("datos.dat.ilegible")));
    EXPECT_EQ(Read(Path("datos.dat.ilegible")), BytesOf("ilegible"));
    EXPECT_EQ(Read(target), BytesOf("nuevo"));
  }
  fs::remove_all(shm, ec);
  EXPECT_FALSE(Storage::KeepCopy(Path("nada.dat"), Path("nada.dat.ilegible")).ok);
  EXPECT_FALSE(fs::exists(Path("nada.dat.ilegible")));
}

// An empty XDG_DATA_HOME counts as unset: the per-user directory is under ~/.local/share, never
// at the root of the file system.
TEST_F(StorageTest, PerUserDataDirFollowsXdgDataHome) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"unset", std::nullopt, Path("casa/.local/share/Cazaplacas/Cazaplacas")},
      {"empty", "", Path("casa/.local/share/Cazaplacas/Cazaplacas")},
      {"set", Path("xdg"), Path("xdg/Cazaplacas/Cazaplacas")},
  };
  ::setenv("HOME", Path("casa").c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.xdg)
      ::setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(Storage::SetDataDir(""));
    EXPECT_EQ(Storage::DataDir(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  for (const Saved& s : saved) {
    if (s.value)
      ::setenv(s.name, s.value->c_str(), 1);
    else
      ::unsetenv(s.name);
  }
}

}  // namespace
}  // namespace engine
