#include "platform/kernel/profile/profile_text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace vexlor::kernel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsBareNameChar(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return false;
  switch (c) {
    case '"': case '=': case '[': case ']': case ';': case '#': case '\\': return false;
    default: return true;
  }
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

// The next line of `text` with its blanks trimmed; `text` keeps the rest.
std::string_view NextLine(std::string_view& text) {
  const size_t eol = text.find('\n');
  const std::string_view line = Trim(text.substr(0, eol));
  text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
  return line;
}

bool IsComment(std::string_view line) { return line.empty() || line.front() == ';' || line.front() == '#'; }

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

namespace {

// The first '"' or '\\' at or after `from`, or npos: eight bytes at a time,
// each word tested for a byte equal to either (the lowest flagged byte of
// the zero-byte test is always a true one), so that long runs of plain
// bytes and runs of escapes alike cost a few operations a word.
size_t FindQuoteOrBackslash(std::string_view text, size_t from) {
  static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighs = 0x8080808080808080;
  const auto zeroBytes = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const uint64_t hits = zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\'));
    if (hits != 0) return i + static_cast<size_t>(std::countr_zero(hits)) / 8;
  }
  for (; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\\') return i;
  }
  return std::string_view::npos;
}

// Walks a quoted string from its opening quote, handing each run of plain
// bytes and each escaped byte to `sink`; the position after the closing
// quote, or nothing when the string is not sound.
template <typename Sink>
std::optional<size_t> ScanQuoted(std::string_view text, Sink&& sink) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  size_t i = 1;
  while (i < text.size()) {
    const size_t special = FindQuoteOrBackslash(text, i);
    if (special == std::string_view::npos) return std::nullopt;  // no closing quote
    if (special > i) sink(text.substr(i, special - i));
    i = special;
    if (text[i++] == '"') return i;
    if (i >= text.size()) return std::nullopt;
    const char e = text[i++];
    char byte;
    switch (e) {
      case '\\': byte = '\\'; break;
      case '"': byte = '"'; break;
      case 'n': byte = '\n'; break;
      case 'r': byte = '\r'; break;
      case 't': byte = '\t'; break;
      case '0': byte = '\0'; break;
      case 'x': {
        if (i + 2 > text.size()) return std::nullopt;
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        byte = static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
    sink(std::string_view(&byte, 1));
  }
  return std::nullopt;  // no closing quote
}

// True when `text` is one sound quoted string and blanks.
bool IsSoleQuotedString(std::string_view text) {
  const std::optional<size_t> end = ScanQuoted(text, [](std::string_view) {});
  return end && Trim(text.substr(*end)).empty();
}

}  // namespace

bool UnquoteProfileString(std::string_view text, std::string& bytes, std::string_view& rest) {
  bytes.clear();
  const std::optional<size_t> end = ScanQuoted(text, [&bytes](std::string_view run) { bytes.append(run); });
  if (!end) return false;
  rest = text.substr(*end);
  return true;
}

ProfileOutline OutlineProfile(std::string_view text) {
  ProfileOutline outline;
  const char* const textEnd = text.data() + text.size();
  std::vector<std::string_view>* bodies = nullptr;  // of the section being read
  const char* bodyStart = nullptr;
  const auto closeBody = [&](const char* end) {
    if (bodies != nullptr && end > bodyStart) bodies->emplace_back(bodyStart, static_cast<size_t>(end - bodyStart));
    bodies = nullptr;
  };
  while (!text.empty()) {
    const char* lineStart = text.data();
    const std::string_view line = NextLine(text);
    if (line.empty() || line.front() != '[') continue;
    closeBody(lineStart);
    auto application = ParseHeader(line);
    if (!application) continue;  // its entries are passed over
    auto [it, added] = outline.bodies.try_emplace(*application);
    if (added) outline.applications.push_back(std::move(*application));
    bodies = &it->second;
    bodyStart = text.empty() ? textEnd : text.data();
  }
  closeBody(textEnd);
  return outline;
}

IndexedProfileSection ParseProfileSection(std::string application, const std::vector<std::string_view>& bodies) {
  IndexedProfileSection parsed{{std::move(application), {}}, {}};
  std::vector<ProfileEntry>& entries = parsed.section.entries;
  // Room for every line up front: the entries never move, so the lookup can
  // hold views of their keys.
  size_t lines = 0;
  for (std::string_view body : bodies) lines += static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
  entries.reserve(lines);
  for (std::string_view body : bodies) {
    while (!body.empty()) {
      const std::string_view line = NextLine(body);
      if (IsComment(line)) continue;
      auto entry = ParseEntry(line);
      if (!entry) continue;
      auto it = parsed.keys.find(entry->key);
      if (it != parsed.keys.end()) {
        entries[it->second].value = std::move(entry->value);
        continue;
      }
      entries.push_back(std::move(*entry));
      parsed.keys.emplace(entries.back().key, entries.size() - 1);
    }
  }
  return parsed;
}

std::optional<std::string> FindProfileValue(const std::vector<std::string_view>& bodies, std::string_view key) {
  std::optional<std::string> value;
  for (std::string_view body : bodies) {
    while (!body.empty()) {
      const std::string_view line = NextLine(body);
      if (IsComment(line)) continue;
      // A bare name that differs is passed over without parsing the line.
      if (line.front() != '"' && !(line.starts_with(key) && (line.size() == key.size() ||
                                                             !IsBareNameChar(static_cast<unsigned char>(line[key.size()]))))) {
        continue;
      }
      auto entry = ParseEntry(line);
      if (entry && entry->key == key) value = std::move(entry->value);
    }
  }
  return value;
}

namespace {

// Drops every key that an earlier one repeats, keeping the order.  The
// hashes are taken in one pass first, so that the table is then probed in a
// tight loop whose memory accesses overlap (with the parsing in between,
// every probe of a table larger than the cache waited for memory alone).
// The table holds (hash tag, position) pairs: a probe touches one slot and,
// only when the tags agree, the key itself.
void RemoveRepeatedKeys(std::vector<std::string>& keys) {
  std::vector<uint64_t> hashes(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) hashes[i] = std::hash<std::string>{}(keys[i]);
  size_t capacity = 16;
  while (capacity < 2 * keys.size()) capacity *= 2;
  const size_t mask = capacity - 1;
  std::vector<uint64_t> slots(capacity, 0);  // 0 marks an empty slot
  constexpr size_t kAhead = 16;
  size_t kept = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i + kAhead < keys.size()) __builtin_prefetch(&slots[hashes[i + kAhead] & mask]);
    const uint64_t tag = (hashes[i] >> 32) | 1;
    bool repeated = false;
    for (size_t s = hashes[i] & mask;; s = (s + 1) & mask) {
      const uint64_t slot = slots[s];
      if (slot == 0) {
        slots[s] = (tag << 32) | kept;
        break;
      }
      if ((slot >> 32) == tag && keys[slot & 0xFFFFFFFF] == keys[i]) {
        repeated = true;
        break;
      }
    }
    if (repeated) continue;
    if (kept != i) keys[kept] = std::move(keys[i]);
    ++kept;
  }
  keys.resize(kept);
}

}  // namespace

std::vector<std::string> ListProfileKeys(const std::vector<std::string_view>& bodies) {
  size_t lines = 0;
  for (std::string_view body : bodies) lines += static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
  std::vector<std::string> keys;
  keys.reserve(lines);
  for (std::string_view body : bodies) {
    while (!body.empty()) {
      const std::string_view line = NextLine(body);
      if (IsComment(line)) continue;
      std::string_view rest;
      auto key = ParseName(line, rest);
      if (!key) continue;
      rest = Trim(rest);
      if (rest.empty() || rest.front() != '=' || !IsSoleQuotedString(Trim(rest.substr(1)))) continue;
      keys.push_back(std::move(*key));
    }
  }
  RemoveRepeatedKeys(keys);
  return keys;
}

ProfileDocument ParseProfile(std::string_view text) {
  const ProfileOutline outline = OutlineProfile(text);
  ProfileDocument document;
  for (const std::string& application : outline.applications) {
    IndexedProfileSection parsed = ParseProfileSection(application, outline.bodies.at(application));
    // A section whose every entry was damaged says nothing.
    if (!parsed.section.entries.empty()) document.push_back(std::move(parsed.section));
  }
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
