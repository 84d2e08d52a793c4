// The files a dropped text/uri-list names: only file: URIs of this host,
// escapes decoded, comments and everything else passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/sdl/x11/uri_list.h"
#include "tests/fixtures/named_cases.h"

namespace {

struct ListCase {
  std::string name;
  std::string list;
  // Compared as a whole vector, so a missing, extra or reordered path fails the case.
  std::vector<std::string> files;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase; without it a failing case is printed as raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class UriList : public ::testing::TestWithParam<ListCase> {};

TEST_P(UriList, NamesTheLocalFilesOnly) {
  // The host is passed in, so the result does not depend on the machine's own name.
  EXPECT_EQ(display::sdl::x11::LocalFilesOf(GetParam().list, "thishost"), GetParam().files);
}

// Escapes are decoded once: %25 gives a plain % and %E2%82%AC the three bytes of one UTF-8
// character. A cut, non-hex or NUL escape drops the whole entry. The list with a raw NUL needs its
// explicit length, since a string made from the bare literal would end after /tmp/a.
INSTANTIATE_TEST_SUITE_P(
    Lists, UriList,
    ::testing::Values(
        ListCase{"AnEmptyHost", "file:///tmp/a.bin\r\n", {"/tmp/a.bin"}},
        ListCase{"EscapesDecoded", "file:///tmp/dropped%20file%25.bin\r\n", {"/tmp/dropped file%.bin"}},
        ListCase{"BytesKeptAsTheyAre", "file:///caf\xC3\xA9/%E2%82%AC\r\n", {"/caf\xC3\xA9/\xE2\x82\xAC"}},
        ListCase{"Localhost", "file://localhost/x\r\n", {"/x"}},
        ListCase{"ThisHostByName", "file://THISHOST/x\r\n", {"/x"}},
        ListCase{"AnotherHost", "file://elsewhere/x\r\n", {}},
        ListCase{"NoAuthority", "file:/tmp/x\r\n", {"/tmp/x"}},
        ListCase{"ARelativeName", "file:small.bin\r\n", {}},
        ListCase{"ACommentFirst", "# from a file manager\r\nfile:///a\r\n", {"/a"}},
        ListCase{"OnlyAComment", "#file:///a\r\n", {}},
        ListCase{"OtherSchemes", "http://example.org/a\r\nsmb://server/share/b\r\nfilex:///c\r\n", {}},
        ListCase{"TheSchemeInCapitals", "FILE:///UPPER\r\n", {"/UPPER"}},
        ListCase{"AnEscapedNul", "file:///tmp/a%00.evil\r\n", {}},
        ListCase{"ANulInTheList", std::string("file:///tmp/a\0.evil\r\n", 22), {}},
        ListCase{"ACutEscape", "file:///bad%2", {}},
        ListCase{"ANonHexEscape", "file:///bad%zz\r\n", {}},
        ListCase{"AQueryOrFragment", "file:///a?b\r\nfile:///c#d\r\n", {}},
        ListCase{"NoPath", "file://\r\nfile:\r\nfile://host\r\n", {}},
        ListCase{"BareLineFeedsAndBlankLines", "\r\n\nfile:///a\nfile:///b", {"/a", "/b"}},
        ListCase{"SeveralFilesInOrder", "file:///one\r\nfile:///two\r\nfile:///three\r\n", {"/one", "/two", "/three"}}),
    vexlor::testing::NameOfCase());

}  // namespace
