#include "tests/layering/include_table.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace layering {

namespace fs = std::filesystem;

namespace {

// Whether `path` lies below `folder` (both relative to the tree's root).
bool Below(const std::string& path, const std::string& folder) {
  // The slash keeps "lower/a.h" out of "low"; a folder isn't below itself.
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

IncludeTable IncludeTable::Parse(const std::string& text) {
  IncludeTable table;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line[0] == ' ' || line[0] == '\t') continue;
    std::istringstream fields(line);
    std::string folder, used;
    fields >> folder;
    if (folder == "interface") {
      for (std::string header; fields >> header;) table.interfaces.push_back(header);
      continue;
    }
    if (folder == "calls") {
      std::string caller;
      fields >> caller;
      std::vector<std::string>& called = table.calls[caller];
      for (std::string library; fields >> library;) called.push_back(library);
      continue;
    }
    std::vector<std::string>& uses = table.uses[folder];
    while (fields >> used) uses.push_back(used);
  }
  return table;
}

std::string IncludeTable::FolderOf(const std::string& path) const {
  std::string best;
  for (const auto& [folder, _] : uses) {
    // With rows outer and outer/inner, a file in outer/inner/deep belongs to outer/inner. Two
    // folders that hold the same path differ in length, so there is no tie.
    if ((path == folder || Below(path, folder)) && folder.size() > best.size()) best = folder;
  }
  return best;
}

bool IncludeTable::Allows(const std::string& from, const std::string& to) const {
  // A folder may include its own files without saying so. A target without a row comes as an empty
  // string, which only "*" lets through.
  if (from == to) return true;
  auto it = uses.find(from);
  if (it == uses.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& u) { return u == "*" || u == to; });
}

bool IncludeTable::SeesAll(const std::string& folder) const {
  auto it = uses.find(folder);
  return it != uses.end() && std::find(it->second.begin(), it->second.end(), "*") != it->second.end();
}

std::string IncludeTable::InterfaceBypassed(const std::string& file, const std::string& header) const {
  for (const std::string& interface : interfaces) {
    const std::string folder = fs::path(interface).parent_path().generic_string();
    // Files in subfolders of the interface's folder count as inside, both as includer and as
    // target.
    if (header != interface && Below(header, folder) && !Below(file, folder)) return interface;
  }
  return {};
}

std::vector<std::string> IncludeTable::Faults() const {
  std::vector<std::string> faults;
  for (const auto& [folder, used] : uses)
    for (const std::string& u : used)
      if (u != "*" && !uses.count(u)) faults.push_back(folder + " names " + u + ", which has no row");
  for (const auto& [caller, called] : calls) {
    for (const std::string& name : called)
      if (!uses.count(name)) faults.push_back("calls of " + caller + " name " + name + ", which has no row");
    if (!uses.count(caller)) faults.push_back("calls name " + caller + ", which has no row");
  }
  // Depth-first search for a chain back to a folder on the current path;
  // "*" rows stand outside the layers and are not followed.
  std::set<std::string> done;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    if (auto on = std::find(path.begin(), path.end(), folder); on != path.end()) {
      std::string chain;
      for (auto it = on; it != path.end(); ++it) chain += *it + " -> ";
      faults.push_back("cycle: " + chain + folder);
      return;
    }
    if (done.count(folder)) return;
    path.push_back(folder);
    if (auto it = uses.find(folder); it != uses.end())
      for (const std::string& u : it->second)
        if (u != "*") visit(u);
    path.pop_back();
    done.insert(folder);
  };
  for (const auto& [folder, _] : uses) visit(folder);
  return faults;
}

namespace {

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc" || ext == ".c";
}

bool Skipped(const fs::directory_entry& dir) {
  const std::string name = dir.path().filename().string();
  // Applied to folders below the root only; the root itself is not among the entries the iterator
  // gives.
  return (!name.empty() && name[0] == '.') || fs::exists(dir.path() / "CMakeCache.txt");
}

// One "#include" line: the path it names, and whether in angle brackets.
struct Include {
  std::string path;
  bool angled = false;
};

bool ParseInclude(const std::string& line, Include& out) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::smatch m;
  if (!std::regex_search(line, m, kInclude)) return false;
  out = {m[2], m[1] == "<"};
  return true;
}

// The file an include names, relative to the root; empty when none.  A
// quoted name is looked for beside the file first; both kinds then at the
// root, in platform/include and in tests/.  The path is taken as written,
// so a ".." in it leads where the compiler's would (out of a folder and
// into another, whatever folder it names first).
std::string Resolve(const fs::path& root, const fs::path& fileDir, const Include& include) {
  std::vector<fs::path> bases;
  if (!include.angled) bases.push_back(root / fileDir);
  for (const char* base : {"", "platform/include", "tests"}) bases.push_back(root / base);
  for (const fs::path& base : bases) {
    const fs::path candidate = (base / include.path).lexically_normal();
    if (fs::is_regular_file(candidate)) return candidate.lexically_relative(root).generic_string();
  }
  return {};
}

// Whether an angle-bracket include names a file of the tree rather than
// one of the system's: its first folder is a folder at the root of the
// tree or of platform/include ("engine/...", "pm/..."), or it names a file
// of the tree however it is spelt.
bool OfTheTree(const fs::path& root, const Include& include, const std::string& resolved) {
  if (!resolved.empty()) return true;
  const size_t slash = include.path.find('/');
  if (slash == std::string::npos) return false;
  const std::string first = include.path.substr(0, slash);
  if (first.empty() || first == "." || first == "..") return false;
  return fs::is_directory(root / first) || fs::is_directory(root / "platform/include" / first);
}

std::string FolderOfFile(const std::string& file) { return fs::path(file).parent_path().generic_string(); }

std::string Spelt(const Include& include) {
  return include.angled ? "<" + include.path + ">" : "\"" + include.path + "\"";
}

void CheckFile(const fs::path& root, const std::string& file, const IncludeTable& table,
               std::vector<Violation>& out) {
  const std::string from = table.FolderOf(FolderOfFile(file));
  std::ifstream in(root / file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    Include include;
    if (!ParseInclude(line, include)) continue;
    const std::string target = Resolve(root, fs::path(file).parent_path(), include);
    if (include.angled && !OfTheTree(root, include, target)) continue;  // the system's
    if (from.empty()) {
      out.push_back({file, number, "the folder " + FolderOfFile(file) + " has no row"});
      continue;
    }
    if (target.empty()) {
      out.push_back({file, number, Spelt(include) + " names no file of the tree"});
      continue;
    }
    const std::string to = table.FolderOf(FolderOfFile(target));
    if (!table.Allows(from, to)) {
      out.push_back({file, number, from + " -> " + (to.empty() ? FolderOfFile(target) : to)});
      continue;
    }
    const std::string interface = table.SeesAll(from) ? std::string() : table.InterfaceBypassed(file, target);
    if (!interface.empty())
      out.push_back({file, number, from + " -> " + target + ", past its folder's interface " + interface});
  }
}

}  // namespace

std::vector<Violation> CheckTree(const fs::path& root, const IncludeTable& table) {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && Skipped(*it)) {
      // Has to come before the iterator advances, or the walk would go down into the skipped
      // folder.
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(it->path()))
      files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // Directory iteration has no fixed order; sorting makes the violations come out the same on
  // every host.
  std::sort(files.begin(), files.end());
  std::vector<Violation> out;
  for (const std::string& file : files) CheckFile(root, file, table, out);
  return out;
}

}  // namespace layering
