/*
 * Turns profile text into sections and entries and back. OutlineProfile cuts the text at its
 * header lines into bodies, which are views and need the text to stay alive; the entry readers
 * walk those bodies line by line and pass over lines that do not parse. ParseProfile joins both
 * steps for a whole document, while FindProfileValue and ListProfileKeys answer narrower questions
 * by the same rules, so a change to what counts as a sound entry has to reach them too.
 * FormatProfile writes text that these readers accept.
 */
#include "platform/kernel/profile_text.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace vexlor::kernel {

namespace {

// The carriage return counts as a blank, so lines ending in \r\n read the same as lines ending in
// \n.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// Decides both which names FormatName leaves unquoted and where ParseName ends a bare name. The
// two must agree, or a written name would not read back. The characters refused by the switch have
// a meaning of their own in the format.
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
  // A bare name has at least one character; an empty name can only be written as a pair of quotes.
  if (end == 0) return std::nullopt;
  rest = text.substr(end);
  return std::string(text.substr(0, end));
}

// The caller has checked that the line begins with [, which is dropped here. In "[ Tarnix ]" the
// bare name ends at the blank and the trimmed remainder has to be exactly "]".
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
  // Nothing but blanks may follow the closing quote, so a line such as k = "v" ; note is not an
  // entry.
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
    // Where char is signed, a byte such as 0xE9 would be negative and its shift would index
    // outside kHex; as unsigned it gives \xE9.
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
          // Exactly two digits are written and read, so the byte 0x01 followed by the character 2
          // becomes \x012 and comes back as the same two bytes.
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0x0F];
        }
    }
  }
  out += '"';
  return out;
}

// On failure bytes may hold the part decoded so far and rest is left as it was, so neither is to
// be used. For "a\x41" = the result is the bytes aA, with the blank and the equals sign in rest.
bool UnquoteProfileString(std::string_view text, std::string& bytes, std::string_view& rest) {
  bytes.clear();
  if (text.empty() || text.front() != '"') return false;
  size_t i = 1;
  while (i < text.size()) {
    // The run up to the next quote or backslash is copied in one piece; only those two characters
    // need a decision.
    const size_t special = text.find_first_of("\"\\", i);
    if (special == std::string_view::npos) return false;  // no closing quote
    bytes.append(text.substr(i, special - i));
    i = special;
    const char c = text[i++];
    if (c == '"') {
      rest = text.substr(i);
      return true;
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
        // Both digits must lie inside the text before they are looked at; a string cut off after
        // \x4 is not sound.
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

ProfileOutline OutlineProfile(std::string_view text) {
  ProfileOutline outline;
  const char* const textEnd = text.data() + text.size();
  std::vector<std::string_view>* bodies = nullptr;  // of the section being read
  const char* bodyStart = nullptr;
  const auto closeBody = [&](const char* end) {
    // A header directly followed by another header, or by the end of the text, adds no body,
    // though its application stays in the outline.
    if (bodies != nullptr && end > bodyStart) bodies->emplace_back(bodyStart, static_cast<size_t>(end - bodyStart));
    bodies = nullptr;
  };
  while (!text.empty()) {
    const char* lineStart = text.data();
    const std::string_view line = NextLine(text);
    if (line.empty() || line.front() != '[') continue;
    // A damaged header ends the current body too, so the entries below it are not credited to the
    // section above.
    closeBody(lineStart);
    auto application = ParseHeader(line);
    if (!application) continue;  // its entries are passed over
    // The key is copied into the map, which leaves application intact for the move below. A
    // repeated header finds the existing list and adds a further body to it.
    auto [it, added] = outline.bodies.try_emplace(*application);
    if (added) outline.applications.push_back(std::move(*application));
    bodies = &it->second;
    // When the header is the last line and has no newline, NextLine leaves a view with a null
    // pointer, so the end of the text is used instead.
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
  // The added one covers a last line without a newline: a body with one newline can hold two
  // entries.
  for (std::string_view body : bodies) lines += static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
  entries.reserve(lines);
  for (std::string_view body : bodies) {
    while (!body.empty()) {
      const std::string_view line = NextLine(body);
      if (IsComment(line)) continue;
      auto entry = ParseEntry(line);
      if (!entry) continue;
      // A repeated key keeps its first position and takes its last value: a="1", b="2", a="3"
      // gives a="3", then b="2".
      auto it = parsed.keys.find(entry->key);
      if (it != parsed.keys.end()) {
        entries[it->second].value = std::move(entry->value);
        continue;
      }
      entries.push_back(std::move(*entry));
      parsed.keys.emplace(entries.back().key, entries.size() - 1);
    }
  }
  // Moving the result keeps the entries where they are, so the views in keys stay good; in a copy
  // they would still point at the entries of the source.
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
        // With the key Pre, the line Preferences = "x" starts alike but goes on with a bare
        // character, so it is another name. Quoted names are always parsed, since escapes can
        // spell one key in several ways.
        continue;
      }
      auto entry = ParseEntry(line);
      // The search goes on to the end because a later sound entry overrides this one; a later
      // damaged one does not.
      if (entry && entry->key == key) value = std::move(entry->value);
    }
  }
  return value;
}

namespace {

// The keys seen so far, for telling a new key from a repeated one: an
// open-addressed table of (hash, position in `keys`), so that a lookup
// touches one slot and, only when the hashes agree, the key itself.
class SeenKeys {
 public:
  SeenKeys(const std::vector<std::string>& keys, size_t expected) : keys_(keys) {
    size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    // The capacity is a power of two, so a mask can wrap the index, and at least twice the
    // expected keys, so a probe always meets an empty slot. Ten expected keys give 32 slots.
    slots_.assign(capacity, 0);
  }
  // True when `key` was not seen before; it is then keys_.size(), the
  // position it is about to take.
  bool Add(std::string_view key) {
    const uint64_t hash = std::hash<std::string_view>{}(key);
    const uint64_t tag = (hash >> 32) | 1;  // never 0, which marks an empty slot
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const uint64_t slot = slots_[i];
      if (slot == 0) {
        // The upper half holds the tag and the lower half the position, so the caller has to
        // append the key to keys_ before the next Add.
        slots_[i] = (tag << 32) | keys_.size();
        return true;
      }
      // Different keys can share a tag, so equal tags are settled by comparing the keys; a
      // mismatch moves on to the next slot.
      if ((slot >> 32) == tag && keys_[slot & 0xFFFFFFFF] == key) return false;
    }
  }

 private:
  const std::vector<std::string>& keys_;
  std::vector<uint64_t> slots_;
};

}  // namespace

std::vector<std::string> ListProfileKeys(const std::vector<std::string_view>& bodies) {
  size_t lines = 0;
  for (std::string_view body : bodies) lines += static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
  std::vector<std::string> keys;
  SeenKeys seen(keys, lines);
  std::string scratch;  // values are unquoted only to see that they are sound
  for (std::string_view body : bodies) {
    while (!body.empty()) {
      const std::string_view line = NextLine(body);
      if (IsComment(line)) continue;
      std::string_view rest;
      auto key = ParseName(line, rest);
      if (!key) continue;
      rest = Trim(rest);
      if (rest.empty() || rest.front() != '=') continue;
      std::string_view after;
      // The value has to be decoded even though it is thrown away: a key whose only line has a
      // damaged value must not be listed.
      if (!UnquoteProfileString(Trim(rest.substr(1)), scratch, after) || !Trim(after).empty()) continue;
      if (seen.Add(*key)) keys.push_back(std::move(*key));
    }
  }
  return keys;
}

ProfileDocument ParseProfile(std::string_view text) {
  const ProfileOutline outline = OutlineProfile(text);
  ProfileDocument document;
  for (const std::string& application : outline.applications) {
    // at cannot throw here, because OutlineProfile puts each listed application into bodies as
    // well.
    IndexedProfileSection parsed = ParseProfileSection(application, outline.bodies.at(application));
    // A section whose every entry was damaged says nothing.
    if (!parsed.section.entries.empty()) document.push_back(std::move(parsed.section));
  }
  return document;
}

std::string FormatProfile(const ProfileDocument& document) {
  std::string out = "; Vexlor profile.  Values are quoted byte strings; see docs/profile.md.\n";
  for (const ProfileSection& section : document) {
    // An application without entries gets no header, which matches ParseProfile, where such a
    // section would not come back.
    if (section.entries.empty()) continue;
    out += "\n[" + FormatName(section.application) + "]\n";
    for (const ProfileEntry& entry : section.entries) {
      out += FormatName(entry.key) + " = " + QuoteProfileString(entry.value) + "\n";
    }
  }
  return out;
}

}  // namespace vexlor::kernel
