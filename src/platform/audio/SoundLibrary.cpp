#include "platform/audio/SoundLibrary.h"

#include <filesystem>
#include <future>
#include <system_error>

#include "platform/assets/Music.h"
#include "platform/assets/TextScan.h"
#include "platform/core/Library.h"
#include "platform/core/Tasks.h"

namespace engine {

namespace {
constexpr std::string_view musicPrefix = "music_";
constexpr const char* soundExtension = ".txt";

// The maps use the default string order, so the name is copied into a std::string for the lookup.
// The pointer returned lasts only as long as the map entry.
const Pcm* FindIn(const std::map<std::string, Pcm>& sounds, std::string_view name) {
  auto it = sounds.find(std::string(name));
  return it == sounds.end() ? nullptr : &it->second;
}
}  // namespace

const Pcm* SoundLibrary::FindEffect(std::string_view name) const {
  return FindIn(effects, name);
}

const Pcm* SoundLibrary::FindMusic(std::string_view name) const {
  return FindIn(music, name);
}

SoundLibrary LoadSoundDirectory(const std::string& directory, int effectRate) {
  namespace fs = std::filesystem;
  SoundLibrary library;
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    library.errors.push_back(directory + ": not a readable directory");
    return library;
  }
  // Parsing is quick and reports in file order; rendering is the slow part, so every file that
  // parsed renders on its own thread. Each job owns its inputs, so the output is the same.
  struct Job {
    std::string name;
    bool isMusic = false;
    Song song;
    SoundEffect effect;
    std::future<Pcm> pcm;
  };
  std::vector<Job> jobs;
  std::string text;
  for (const fs::path& path : ListFiles(directory, soundExtension)) {
    if (!ReadTextFile(path, text)) {
      library.errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    Job job;
    job.name = path.stem().string();
    job.isMusic = job.name.rfind(musicPrefix, 0) == 0;
    SoundError bad = job.isMusic ? ParseMusic(text, job.song) : ParseSoundEffect(text, job.effect);
    if (!bad.ok) {
      library.errors.push_back(path.string() + ":" + std::to_string(bad.line) + ": " + bad.reason);
      continue;
    }
    jobs.push_back(std::move(job));
  }
  for (Job& job : jobs) {
    auto render = [&job, effectRate] {
      return job.isMusic ? RenderMusic(job.song) : RenderEffect(job.effect, effectRate);
    };
    try {
      job.pcm = std::async(kOwnThread, render);
    } catch (const std::system_error&) {
      job.pcm = std::async(std::launch::deferred, render);  // no thread to spare: render on get()
    }
  }
  for (Job& job : jobs)
    (job.isMusic ? library.music : library.effects).emplace(job.name, job.pcm.get());
  return library;
}

}  // namespace engine
