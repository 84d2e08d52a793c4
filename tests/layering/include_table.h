// The table of allowed includes (cmake/layers.txt) and the check of a
// tree's "#include" lines against it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layering {

// Each folder of the table and the folders it may include from ("*": all),
// the interface headers: each the one header of its folder that files
// outside the folder may include, from its "interface" line, and the
// platform libraries a program folder is linked against alone, from its
// "calls" line (which the build checks, not the include check).
struct IncludeTable {
  std::map<std::string, std::vector<std::string>> uses;
  std::vector<std::string> interfaces;
  std::map<std::string, std::vector<std::string>> calls;

  static IncludeTable Parse(const std::string& text);
  // The longest folder of the table that holds `path` (a folder or a file,
  // relative to the tree's root); empty when none does.
  std::string FolderOf(const std::string& path) const;
  bool Allows(const std::string& from, const std::string& to) const;
  // A "*" row, which looks inside every folder, past its interface too.
  bool SeesAll(const std::string& folder) const;
  // The interface header of the folder that holds `header` but not `file`,
  // when `header` is another header of that folder; empty otherwise.
  std::string InterfaceBypassed(const std::string& file, const std::string& header) const;
  // A row or a "calls" line that names a folder without a row of its own,
  // or a chain of rows that leads back to where it began: each as one line.
  std::vector<std::string> Faults() const;
};

// One include that breaks the table.
struct Violation {
  std::string file;  // relative to the root
  int line = 0;
  std::string edge;  // "from -> to", "from -> header, past ...", or what else is wrong
};

// Every violation among the C++ files below `root` (build trees, which
// hold a CMakeCache.txt, and hidden folders are left out).  A quoted
// include is looked for beside the file, at the root, in platform/include
// and in tests/, in that order; one in angle brackets at the root, in
// platform/include and in tests/, and it is the system's, left alone, when
// it names no file of the tree and no folder at the root of the tree or of
// platform/include.  A path is followed as written, ".." and all, to the
// file it reaches, and that file's folder is the edge.  An include of a
// tree folder that names no file of the tree is a violation too, and so is
// one from outside a folder with an interface header, but from a "*" row,
// of another header of that folder.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const IncludeTable& table);

}  // namespace layering
