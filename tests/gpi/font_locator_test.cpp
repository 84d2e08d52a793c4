// The fixed-pitch face behind "COURIER": Liberation Mono when the host has
// it, then Nimbus Mono PS, then what the host calls Courier or monospace.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gpi/font_locator.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// fontconfig set up with only some font directories (and the host's rules,
// for the aliases), undone at the end.
class FontDirectories {
 public:
  explicit FontDirectories(std::initializer_list<const char*> dirs) {
    std::ofstream conf(dir_ / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (const char* d : dirs) conf << "  <dir>" << d << "</dir>\n";
    conf << "  <cachedir>" << (dir_ / "cache").string() << "</cachedir>\n"
         << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    conf.close();
    const char* saved = getenv("FONTCONFIG_FILE");
    if (saved) saved_ = saved;
    setenv("FONTCONFIG_FILE", (dir_ / "fonts.conf").c_str(), 1);
    FcInitReinitialize();
  }
  ~FontDirectories() {
    if (saved_.empty()) {
      unsetenv("FONTCONFIG_FILE");
    } else {
      setenv("FONTCONFIG_FILE", saved_.c_str(), 1);
    }
    FcInitReinitialize();
  }

 private:
  vexlor::testing::ScratchDir scratch_{"vexlor-fonts"};
  const std::filesystem::path dir_ = scratch_.path();
  std::string saved_;
};

TEST(FontLocator, LiberationMonoComesFirst) {
  auto face = gpi::LocateWithFontconfig(gpi::FaceRole::Courier);
  ASSERT_TRUE(face) << "scripts/install-deps.sh installs fonts-liberation";
  EXPECT_EQ(face->family, "Liberation Mono");
}

TEST(FontLocator, FallsBackAlongTheChain) {
  const struct {
    const char* name;
    std::initializer_list<const char*> dirs;
    const char* family;
  } cases[] = {
      {"URW and DejaVu", {"/usr/share/fonts/opentype/urw-base35", "/usr/share/fonts/truetype/dejavu"}, "Nimbus Mono PS"},
      {"DejaVu only", {"/usr/share/fonts/truetype/dejavu"}, "DejaVu Sans Mono"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FontDirectories only(c.dirs);
    auto face = gpi::LocateWithFontconfig(gpi::FaceRole::Courier);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->family, c.family);
  }
  // The sans face is unaffected by the fixed face's chain.
  auto sans = gpi::LocateWithFontconfig(gpi::FaceRole::Sans);
  ASSERT_TRUE(sans);
  EXPECT_NE(sans->family, "Liberation Mono");
}

}  // namespace
