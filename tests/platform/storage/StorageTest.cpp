// Whole-file reads and all-or-nothing writes of the data directory's files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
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
    // rm walks by directory handles; std::filesystem would give up on paths past the limit.
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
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

// Keeping the same bytes again makes nothing new; other bytes never replace an older copy.
TEST_F(StorageTest, KeepingACopyAgainAddsOnlyWhatIsNew) {
  const std::string path = Path("datos.dat");
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("basura")).ok);
  FileResult kept = Storage::KeepCopy(path, path + ".ilegible");
  ASSERT_TRUE(kept.ok) << kept.error;
  EXPECT_EQ(kept.setAside, path + ".ilegible");
  kept = Storage::KeepCopy(path, path + ".ilegible");
  ASSERT_TRUE(kept.ok) << kept.error;
  EXPECT_EQ(kept.setAside, "");

  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("otra basura")).ok);
  kept = Storage::KeepCopy(path, path + ".ilegible");
  ASSERT_TRUE(kept.ok) << kept.error;
  EXPECT_EQ(kept.setAside, path + ".ilegible.2");
  EXPECT_EQ(Read(path + ".ilegible"), BytesOf("basura"));
  EXPECT_EQ(Read(path + ".ilegible.2"), BytesOf("otra basura"));
}

// Whatever is not a file in a save's place is never followed, linked or copied: a save moves it
// (a link itself, never what it points at) aside once the new bytes are safe, and writes a
// fresh file there. A device node and a FIFO made here stand in for /dev/zero and /dev/null.
TEST_F(StorageTest, SomethingNotAFileInTheSavesPlaceIsMovedAsideNeverReplaced) {
  namespace fs = std::filesystem;
  enum class Cosa { Dispositivo, Fifo, Carpeta };
  struct Case {
    const char* name;
    Cosa cosa;
    bool throughLink;
  };
  const Case cases[] = {
      {"device", Cosa::Dispositivo, false}, {"link to a device", Cosa::Dispositivo, true},
      {"fifo", Cosa::Fifo, false},          {"link to a fifo", Cosa::Fifo, true},
      {"directory", Cosa::Carpeta, false},  {"link to a directory", Cosa::Carpeta, true},
  };
  auto type = [](const std::string& p, bool follow) {
    struct stat st {};
    const int r = follow ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st);
    return r == 0 ? st.st_mode & S_IFMT : 0u;
  };
  const Bytes bytes = BytesOf("215 bytes de partida");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string folder = std::string("caso-") + c.name;
    std::replace(folder.begin(), folder.end(), ' ', '-');
    const std::string sub = Path(folder);
    fs::create_directory(sub);
    const std::string save = sub + "/datos.dat";
    const std::string aside = save + ".ilegible";
    const std::string thing = c.throughLink ? sub + "/cosa" : save;
    if (c.cosa == Cosa::Dispositivo) {
      if (::mknod(thing.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        GTEST_SKIP() << "mknod is not permitted here (" << std::strerror(errno)
                     << "): the device cases need root";
    } else if (c.cosa == Cosa::Fifo) {
      ASSERT_EQ(::mkfifo(thing.c_str(), 0600), 0);
    } else {
      fs::create_directory(thing);
    }
    if (c.throughLink)
      fs::create_symlink(thing, save);
    const auto own = type(save, false);
    const auto last = type(thing, false);

    EXPECT_EQ(Storage::KindOf(save), Storage::Kind::Other);
    Bytes out;
    EXPECT_FALSE(Storage::ReadFile(save, 1024, out).ok);
    EXPECT_FALSE(Storage::KeepCopy(save, aside).ok);
    EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
    EXPECT_FALSE(Storage::WriteFile(save, bytes).ok);  // no place to move it: refused
    Storage::FailNextWriteAfter(3);
    EXPECT_FALSE(Storage::WriteFile(save, bytes, aside).ok);
    EXPECT_EQ(type(save, false), own);  // a failed save leaves it where it was
    EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));

    caza::prueba::AvisosEsperados avisos;
    const FileResult written = Storage::WriteFile(save, bytes, aside);
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(written.setAside, aside);
    EXPECT_EQ(type(save, false), static_cast<unsigned>(S_IFREG));
    EXPECT_EQ(Read(save), bytes);
    EXPECT_EQ(type(aside, false), own);
    if (c.throughLink) {
      EXPECT_EQ(type(thing, false), last);  // what the link pointed at is untouched
    }
    EXPECT_EQ(avisos.Contar("moved aside as " + aside), 1);
    EXPECT_EQ(avisos.Lineas().size(), 1u);
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(sub), {})),
              c.throughLink ? 3u : 2u);  // no temporary left
  }

  // A second one in the way never takes the place of the first one moved aside.
  caza::prueba::AvisosEsperados avisos;
  const std::string save = Path("caso-directory/datos.dat");
  fs::remove(save);
  fs::create_directory(save);
  const FileResult again = Storage::WriteFile(save, bytes, save + ".ilegible");
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.setAside, save + ".ilegible.2");
  EXPECT_TRUE(fs::is_directory(save + ".ilegible"));
}

// A temporary left by another process, or by an older build under the old fixed name, is not
// this process's to truncate or rename.
TEST_F(StorageTest, TemporariesAreThisProcesssOwn) {
  const std::string path = Path("datos.dat");
  ASSERT_TRUE(Storage::WriteFile(path + ".tmp", BytesOf("de otra copia")).ok);
  ASSERT_TRUE(Storage::WriteFile(path + ".tmp-1", BytesOf("de la copia 1")).ok);
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("mia")).ok);
  EXPECT_EQ(Read(path), BytesOf("mia"));
  EXPECT_EQ(Read(path + ".tmp"), BytesOf("de otra copia"));
  EXPECT_EQ(Read(path + ".tmp-1"), BytesOf("de la copia 1"));
  EXPECT_EQ(EntriesInDir(), 3u);
}

// Reads go through the directory the writes use, by the file's own name: a directory whose
// path is just under the system's limit reads back what it wrote.
TEST_F(StorageTest, ADirectoryWithAPathNearTheLimitReadsWhatItWrote) {
  const std::string deep = caza::prueba::DirectorioLargo(dir, 4090);
  ASSERT_EQ(deep.size(), 4090u);
  const std::string path = deep + "/datos.dat";
  EXPECT_EQ(Storage::KindOf(path), Storage::Kind::Missing);
  ASSERT_TRUE(Storage::WriteFile(path, BytesOf("2850 monedas")).ok);
  EXPECT_EQ(Storage::KindOf(path), Storage::Kind::Regular);
  EXPECT_EQ(Read(path), BytesOf("2850 monedas"));
  const FileResult kept = Storage::KeepCopy(path, path + ".ilegible");
  EXPECT_TRUE(kept.ok) << kept.error;
  EXPECT_EQ(Read(path + ".ilegible"), BytesOf("2850 monedas"));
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
