// The text routines on their edge cases.
#include "files/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Index of a found pointer in s, or -1 for none.
template <typename P>
long Pos(const char* s, P found) {
  // Null is tested first, because a difference with a null pointer is no index.
  return found == nullptr ? -1 : static_cast<long>(found - s);
}

struct FindCase {
  const char* text;
  const char* what;  // a character (first byte) or a set
  long charPos;      // StrFindChar
  long lastPos;      // StrFindLastChar
  long anyPos;       // StrFindAny with `what` as the set
};

class Finds : public testing::TestWithParam<FindCase> {};

TEST_P(Finds, FirstLastAny) {
  const FindCase& c = GetParam();
  // For an empty `what` this searches for the NUL itself and expects -1: unlike strchr, the
  // terminator is not found.
  EXPECT_EQ(Pos(c.text, StrFindChar(c.text, c.what[0])), c.charPos);
  EXPECT_EQ(Pos(c.text, StrFindLastChar(c.text, c.what[0])), c.lastPos);
  EXPECT_EQ(Pos(c.text, StrFindAny(c.text, c.what)), c.anyPos);
}

// In "xyzb" the set "ab" matches at 3 through its second character, while the searches for 'a'
// alone give -1.
INSTANTIATE_TEST_SUITE_P(Table, Finds,
                         testing::Values(FindCase{"\\X", "\\", 0, 0, 0}, FindCase{"ABC", "\\", -1, -1, -1},
                                         FindCase{"a\\b\\c", "\\", 1, 3, 1}, FindCase{"abc", "", -1, -1, -1},
                                         FindCase{"", "ab", -1, -1, -1}, FindCase{"xyzb", "ab", -1, -1, 3},
                                         FindCase{"C:\\A", ":\\", 1, 1, 1}));

TEST(MemFindByte, LooksOnlyAtTheFirstNBytes) {
  const char buf[] = {'a', 'b', '\0', 'c'};
  EXPECT_EQ(Pos(buf, MemFindByte(buf, 4, 'c')), 3);  // a NUL does not stop it
  // 'c' sits at index 3, just past the three bytes searched.
  EXPECT_EQ(MemFindByte(buf, 3, 'c'), nullptr);
  EXPECT_EQ(MemFindByte(buf, 0, 'a'), nullptr);
}

TEST(MemCopy, CopiesUpwardsAndReturnsTheEnd) {
  char buf[] = "abcdef";
  // The source comes first, then the destination. "cdef" lands on offsets 0 to 3, the old "ef"
  // stays at 4 and 5, and the result is the destination plus 4.
  EXPECT_EQ(MemCopy(buf + 2, buf, 4), buf + 4);  // towards the start of its own buffer
  EXPECT_STREQ(buf, "cdefef");
  char spread[] = "ab....";
  // Offsets 2 and 3 receive "ab", which is then read again for offsets 4 and 5. memmove would give
  // "abab.." instead.
  MemCopy(spread, spread + 2, 4);  // byte by byte from the lowest address: the pair repeats
  EXPECT_STREQ(spread, "ababab");
}

TEST(StrLength, CountsBytesBeforeTheNul) {
  EXPECT_EQ(StrLength(""), 0);
  EXPECT_EQ(StrLength("abc"), 3);
  // A length above 32767 would come back negative from a signed 16-bit result.
  const std::string longest(65534, 'x');
  EXPECT_EQ(StrLength(longest.c_str()), 65534);
}

TEST(StrCopy, ReturnsTheNulAndMovesTowardsTheStart) {
  char buf[16] = "  hello";
  // Here the destination comes first, the reverse of MemCopy.
  char* end = StrCopy(buf, buf + 2);
  EXPECT_STREQ(buf, "hello");
  EXPECT_EQ(end, buf + 5);
  EXPECT_EQ(StrCopy(buf, ""), buf);
  EXPECT_EQ(buf[0], '\0');
}

TEST(StrUpper, OnlyAsciiLettersChange) {
  // '`' and '{' are the neighbours of 'a' and 'z' in ASCII, so they catch a range that is one too
  // wide; the two bytes above 0x7F must pass unchanged.
  char s[] = "a~z{`\x82\xe9Q";
  EXPECT_EQ(StrUpper(s), s + 8);
  EXPECT_STREQ(s, "A~Z{`\x82\xe9Q");
}

struct TrimCase {
  const char* text;
  const char* set;
  const char* left;   // after StrTrimLeft
  const char* right;  // after StrTrimRight
  long rightEnd;      // index StrTrimRight returns
};

class Trims : public testing::TestWithParam<TrimCase> {};

TEST_P(Trims, LeftAndRight) {
  const TrimCase& c = GetParam();
  char buf[32];
  std::strcpy(buf, c.text);
  char* end = StrTrimLeft(buf, c.set);
  EXPECT_STREQ(buf, c.left);
  EXPECT_EQ(end, buf + std::strlen(c.left));
  // The left trim changed buf, so the text is put back before the right trim.
  std::strcpy(buf, c.text);
  EXPECT_EQ(Pos(buf, StrTrimRight(buf, c.set)), c.rightEnd);
  EXPECT_STREQ(buf, c.right);
}

// A text made only of set characters must stop at the start of the buffer and return index 0. With
// " " as the set a tab ends the trimming, so "\t a \t" keeps all five bytes. "-+x+-" shows that
// the order of the characters in the set does not matter.
INSTANTIATE_TEST_SUITE_P(Table, Trims,
                         testing::Values(TrimCase{"abc  ", " ", "abc  ", "abc", 3},
                                         TrimCase{"   ", " ", "", "", 0},
                                         TrimCase{"  ab", " ", "ab", "  ab", 4},
                                         TrimCase{"", " ", "", "", 0},
                                         TrimCase{"\t a \t", " ", "\t a \t", "\t a \t", 5},
                                         TrimCase{"-+x+-", "+-", "x+-", "-+x", 3}));

struct FormatCase {
  const char* fmt;
  SHORT value;
  const char* text;
};

class Formats : public testing::TestWithParam<FormatCase> {};

TEST_P(Formats, OneNumber) {
  const FormatCase& c = GetParam();
  char out[64];
  // A number is passed by its address, not by value.
  char* end = StrFormat(out, c.fmt, &c.value);
  EXPECT_STREQ(out, c.text);
  EXPECT_EQ(end, out + std::strlen(c.text));
}

// Hex and octal show the 16 bits unsigned: -1 gives ffff and 177777. An upper-case conversion
// letter does not change the digits' case. An unknown conversion loses only its "%", and a lone
// "%" at the end vanishes. Each conversion reads the same value, so 26 appears as 26 and then as
// 1a.
INSTANTIATE_TEST_SUITE_P(Table, Formats,
                         testing::Values(FormatCase{"%d", -1, "-1"}, FormatCase{"%D", -32768, "-32768"},
                                         FormatCase{"%d", 0, "0"}, FormatCase{"%x", 255, "ff"},
                                         FormatCase{"%X", -1, "ffff"}, FormatCase{"%o", 8, "10"},
                                         FormatCase{"%O", -1, "177777"}, FormatCase{"100%%", 0, "100%"},
                                         FormatCase{"end%", 0, "end"}, FormatCase{"%q!", 0, "q!"},
                                         FormatCase{"", 0, ""}, FormatCase{"n=%d, again %x", 26, "n=26, again 1a"}));

TEST(StrFormat, TextConversionUsesTheSameArgument) {
  char out[64];
  // For text the argument is the string pointer itself; the result points at the NUL after seven
  // characters.
  EXPECT_EQ(StrFormat(out, "<%s|%S>", "ab"), out + 7);
  EXPECT_STREQ(out, "<ab|ab>");
}

}  // namespace
