#include "platform/scenario/Scenario.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scenario/ScenarioInternal.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each driver sits in a function-local static, so it exists whenever a setter first runs. Until
// then it is an empty function, which the commands test before calling.
Scenario::PointerFn& PointerDriver() {
  static Scenario::PointerFn fn;
  return fn;
}
Scenario::StickFn& StickDriver() {
  static Scenario::StickFn fn;
  return fn;
}
Scenario::KeyFn& KeyDriver() {
  static Scenario::KeyFn fn;
  return fn;
}

// Splits "COMMAND QUERY... VALUE..." by the query's arity.
bool SplitQuery(const std::vector<std::string>& w, std::vector<std::string>& query,
                size_t& valueAt) {
  if (w.size() < 2)
    return false;
  const int arity = QueryArity(w[1]);
  const size_t words = arity < 0 ? 1 : static_cast<size_t>(arity) + 1;
  if (w.size() < 1 + words)
    return false;
  query.assign(w.begin() + 1, w.begin() + 1 + static_cast<long>(words));
  valueAt = 1 + words;
  return true;
}

struct Runner {
  World& world;
  std::string file;
  int line = 0;

  // Returns 2 so that callers can report and leave in one statement. The flush gets the message
  // out before the run ends.
  int Error(const std::string& reason) const {
    std::fprintf(stdout, "%s:%d: %s\n", file.c_str(), line, reason.c_str());
    std::fflush(stdout);
    return 2;
  }
  void Frames(long n) {
    for (long i = 0; i < n; ++i)
      world.Frame(kFrame);
  }

  int Execute(const std::vector<std::string>& w) {
    static const std::string kLimite = std::to_string(std::lround(kMaxCoordinate));
    const std::string& cmd = w[0];
    std::string error;
    if (cmd == "load" && w.size() == 2) {
      if (!world.LoadScene(w[1]))
        return Error("no scene " + w[1]);
      Frames(2);
    } else if (cmd == "frames" && w.size() == 2) {
      long n = 0;
      if (!ParseLong(w[1], n) || n < 0)
        return Error("frames needs a whole number");
      Frames(n);
    } else if (cmd == "wait" && w.size() == 2) {
      float s = 0;
      if (!ParseFloat(w[1], s) || !std::isfinite(s) || s < 0)
        return Error("wait needs seconds");
      Frames(std::lround(s * 60.0));
    } else if (cmd == "stick" && w.size() == 3) {
      float h = 0, v = 0;
      if (!ParseFloat(w[1], h) || !ParseFloat(w[2], v))
        return Error("stick needs two finite numbers");
      if (!StickDriver())
        return Error("no joystick");
      if (!StickDriver()(world, h, v, error))
        return Error(error);
    } else if (cmd == "key" && (w.size() == 2 || w.size() == 3)) {
      // "key NAME" taps the key; "key NAME down" and "key NAME up" hold and let go.
      const std::string how = w.size() == 3 ? w[2] : "tap";
      if (how != "tap" && how != "down" && how != "up")
        return Error("key needs down or up after the name");
      if (!KeyDriver())
        return Error("no keyboard");
      for (const bool down : {true, false}) {
        if ((down && how == "up") || (!down && how == "down"))
          continue;
        if (!KeyDriver()(world, w[1], down, error))
          return Error(error);
        Frames(1);
      }
    } else if ((cmd == "press" || cmd == "release" || cmd == "click") && w.size() == 2) {
      const PointerAction a = cmd == "press"     ? PointerAction::Press
                              : cmd == "release" ? PointerAction::Release
                                                 : PointerAction::Click;
      if (!PointerDriver())
        return Error("no button " + w[1]);
      if (!PointerDriver()(world, w[1], a, error))
        return Error(error);
      Frames(1);
    } else if (cmd == "call" && (w.size() == 2 || w.size() == 3)) {
      return Call(w);
    } else if (cmd == "send" && w.size() == 4) {
      GameObject* o = Scenario::Resolve(world, w[1]);
      if (!o)
        return Error("no object " + w[1]);
      const Value arg = ParseArg(w[3]);
      if (std::holds_alternative<std::monostate>(arg))
        return Error("send needs a finite number");
      o->Send(w[2], arg);
    } else if (cmd == "set" && w.size() >= 3) {
      FieldSlot slot;
      if (!FindFieldSlot(world, w[1], slot, error))
        return Error(error);
      const std::string value = Join(w, 2, w.size());
      if (!slot.access->write(slot.component, value))
        return Error("cannot set " + w[1] + " to " + value);
    } else if (cmd == "teleport" && w.size() == 4) {
      GameObject* o = Scenario::Resolve(world, w[1]);
      float x = 0, y = 0;
      if (!o)
        return Error("no object " + w[1]);
      if (!ParsePlace(w[2], x) || !ParsePlace(w[3], y))
        return Error("teleport needs two finite numbers from -" + kLimite + " to " + kLimite);
      o->SetPosition(Vec2{x, y});
    } else if (cmd == "expect" || cmd == "print") {
      return Check(w, cmd == "expect");
    } else {
      return Error("cannot run: " + Join(w, 0, w.size()));
    }
    return 0;
  }

  int Call(const std::vector<std::string>& w) {
    const std::string& target = w[1];
    const size_t slash = target.rfind('/');
    const std::string classOp = slash == std::string::npos ? target : target.substr(slash + 1);
    const size_t dot = classOp.find('.');
    if (dot == std::string::npos)
      return Error("call needs CLASS.OPERATION");
    const std::string className = classOp.substr(0, dot), op = classOp.substr(dot + 1);
    const ClassInfo* info = Registry::Find(className);
    if (!info)
      return Error("no class " + className);
    auto it = info->operations.find(op);
    if (it == info->operations.end())
      return Error("no operation " + className + "." + op);
    Component* c = nullptr;
    if (slash == std::string::npos) {
      c = info->current ? info->current() : nullptr;
      if (!c)
        return Error("no current " + className);
    } else {
      const std::string objectName = target.substr(0, slash);
      // A path names one object; a plain name means the first active one of that name.
      GameObject* o = objectName.find('>') == std::string::npos
                          ? world.Find(objectName)
                          : Scenario::Resolve(world, objectName);
      if (!o || !o->ActiveInScene())
        return Error("no active object " + objectName);
      for (const auto& comp : o->Components()) {
        if (!c && Registry::Find(*comp) == info)
          c = comp.get();
      }
      if (!c)
        return Error("no " + className + " on " + o->name);
    }
    Value arg;
    if (w.size() == 3) {
      arg = ParseArg(w[2]);
      if (std::holds_alternative<std::monostate>(arg))
        return Error("call needs a finite number as argument");
    }
    it->second(*c, arg);
    return 0;
  }

  // Shared by expect and print: expect needs at least one word after the query, print allows none.
  // Returns 1 for a value that differs and 2 for a query that cannot be answered.
  int Check(const std::vector<std::string>& w, bool expect) {
    std::vector<std::string> query;
    size_t valueAt = 0;
    if (!SplitQuery(w, query, valueAt))
      return Error("incomplete query");
    if (expect && valueAt >= w.size())
      return Error("expect needs a value");
    if (!expect && valueAt != w.size())
      return Error("print takes only a query");
    FieldValue actual;
    std::string error;
    if (!RunQuery(world, query, actual, error))
      return Error(error);
    if (!expect) {
      std::fprintf(stdout, "%s = %s\n", Join(query, 0, query.size()).c_str(),
                   FormatField(actual).c_str());
      return 0;
    }
    // Joining the remaining words lets a vector be written unquoted, as in "1 2 0".
    const std::string expected = Join(w, valueAt, w.size());
    if (Matches(actual, expected))
      return 0;
    std::fprintf(stdout, "%s:%d: expected %s, got %s\n", file.c_str(), line, expected.c_str(),
                 FormatField(actual).c_str());
    return 1;
  }
};

}  // namespace

void Scenario::SetPointerDriver(PointerFn fn) {
  PointerDriver() = std::move(fn);
}
void Scenario::SetStickDriver(StickFn fn) {
  StickDriver() = std::move(fn);
}
void Scenario::SetKeyDriver(KeyFn fn) {
  KeyDriver() = std::move(fn);
}

bool Scenario::Print(World& world, const std::string& query, std::string& answer) {
  std::vector<std::string> w = SplitScenarioLine(query);
  w.insert(w.begin(), "print");
  std::vector<std::string> words;
  size_t valueAt = 0;
  if (!SplitQuery(w, words, valueAt)) {
    answer = "incomplete query";
    return false;
  }
  if (valueAt != w.size()) {
    answer = "print takes only a query";
    return false;
  }
  FieldValue value;
  if (!RunQuery(world, words, value, answer))
    return false;
  answer = FormatField(value);
  return true;
}

int Scenario::RunFile(const std::string& path, World& world) {
  std::error_code ec;
  std::ifstream in(path);
  // Opening a directory can succeed on some platforms, so the file type is tested as well. The
  // error code overload reports failure without throwing.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    std::fprintf(stdout, "%s: cannot open the script\n", path.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Run(path, text.str(), world);
}

int Scenario::Run(const std::string& name, const std::string& text, World& world) {
  Runner r{world, name};
  std::istringstream lines(text);
  std::string lineText;
  while (std::getline(lines, lineText)) {
    // Counted before blank and comment lines are skipped, so reported numbers match the script as
    // an editor shows it.
    ++r.line;
    const std::vector<std::string> words = SplitScenarioLine(lineText);
    if (words.empty())
      continue;
    if (const int status = r.Execute(words); status != 0)
      return status;
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace engine
