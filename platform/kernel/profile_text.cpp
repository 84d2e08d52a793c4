#include "platform/kernel/profile_text.h"

#include <algorithm>
#include <optional>

namespace vexlor::kernel {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool IsBareNameChar(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return false;
  return std::string_view("\"=[];#\\").find(static_cast<char>(c)) == std::string_view::npos;
}

bool IsBareName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](char c) { return IsBareNameChar(static_cast<unsigned char>(c)); });
}

std::string FormatName(std::string_view name) {
  return IsBareName(name) ? std::string(name) : QuoteProfileString(name);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name, bare or quoted, at the start of `text`; `rest` gets what follows.
std::optional<std::string> ParseName(std::string_view text, std::string_view& rest) {
  if (!text.empty() && text.front() == '"') {
    std::string name;
    if (!UnquoteProfileString(text, name, rest)) return std::nullopt;
    return name;
  }
  size_t end = 0;
  while (end < text.size() && IsBareNameChar(static_cast<unsigned char>(text[end]))) ++end;
  if (end == 0) return std::nullopt;
  rest = text.substr(end);
  return std::string(text.substr(0, end));
}

std::optional<std::string> ParseHeader(std::string_view line) {
  std::string_view rest;
  auto name = ParseName(Trim(line.substr(1)), rest);
  rest = Trim(rest);
  if (!name || rest != "]") return std::nullopt;
  return name;
}

std::optional<ProfileEntry> ParseEntry(std::string_view line) {
  std::string_view rest;
  auto key = ParseName(line, rest);
  if (!key) return std::nullopt;
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  rest = Trim(rest.substr(1));
  std::string value;
  std::string_view after;
  if (!UnquoteProfileString(rest, value, after) || !Trim(after).empty()) return std::nullopt;
  return ProfileEntry{std::move(*key), std::move(value)};
}

size_t SectionIndex(ProfileDocument& document, const std::string& application) {
  for (size_t i = 0; i < document.size(); ++i) {
    if (document[i].application == application) return i;
  }
  document.push_back({application, {}});
  return document.size() - 1;
}

void SetEntry(ProfileSection& section, ProfileEntry entry) {
  for (ProfileEntry& existing : section.entries) {
    if (existing.key == entry.key) {
      existing.value = std::move(entry.value);
      return;
    }
  }
  section.entries.push_back(std::move(entry));
}

}  // namespace

std::string QuoteProfileString(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c >= 0x20 && c < 0x7F) {
          out += ch;
        } else {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0x0F];
        }
    }
  }
  out += '"';
  return out;
}

bool UnquoteProfileString(std::string_view text, std::string& bytes, std::string_view& rest) {
  bytes.clear();
  if (text.empty() || text.front() != '"') return false;
  size_t i = 1;
  while (i < text.size()) {
    const char c = text[i++];
    if (c == '"') {
      rest = text.substr(i);
      return true;
    }
    if (c != '\\') {
      bytes += c;
      continue;
    }
    if (i >= text.size()) return false;
    const char e = text[i++];
    switch (e) {
      case '\\': bytes += '\\'; break;
      case '"': bytes += '"'; break;
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      case 't': bytes += '\t'; break;
      case '0': bytes += '\0'; break;
      case 'x': {
        if (i + 2 > text.size()) return false;
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return false;  // no closing quote
}

ProfileDocument ParseProfile(std::string_view text) {
  ProfileDocument document;
  std::optional<size_t> current;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    const std::string_view line = Trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      auto application = ParseHeader(line);
      current = application ? std::optional(SectionIndex(document, *application)) : std::nullopt;
      continue;
    }
    if (!current) continue;
    if (auto entry = ParseEntry(line)) SetEntry(document[*current], std::move(*entry));
  }
  // A section whose every entry was damaged says nothing.
  std::erase_if(document, [](const ProfileSection& s) { return s.entries.empty(); });
  return document;
}

std::string FormatProfile(const ProfileDocument& document) {
  std::string out = "; Vexlor profile.  Values are quoted byte strings; see docs/profile.md.\n";
  for (const ProfileSection& section : document) {
    if (section.entries.empty()) continue;
    out += "\n[" + FormatName(section.application) + "]\n";
    for (const ProfileEntry& entry : section.entries) {
      out += FormatName(entry.key) + " = " + QuoteProfileString(entry.value) + "\n";
    }
  }
  return out;
}

}  // namespace vexlor::kernel
