// The directory search's packing of entries into the caller's buffer.  The
// input is the buffer size (two bytes, little-endian), the count asked for
// at each call (one byte), then entry names separated by "/" (which no
// host name holds), each cut to the 255 bytes a name may have; each name's
// first byte also gives its attributes.  Calls go on until the search is
// done; whatever the sizes, nothing is written past the buffer, the records
// read back as the names in order with their attributes, no more than asked
// for, and a name that does not fit at all stays the next one.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/kernel/files/directory_search.h"
#include "pm/dos.h"

namespace {

using namespace vexlor::kernel;

constexpr size_t kHeader = offsetof(FILEFINDBUF, achName);
constexpr size_t kGuard = 64;
constexpr BYTE kCanary = 0xA5;

DirectorySearch SearchOf(const std::vector<std::string>& names) {
  DirectorySearch search;
  search.wanted = FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY;
  for (const std::string& name : names) {
    SearchEntry entry{name, 0, true, {}};
    entry.info.attributes = name.empty() ? 0 : static_cast<USHORT>(name[0] & 0x17);
    entry.info.size = name.size() * 1000003ull;
    search.entries.push_back(entry);
  }
  return search;
}

std::vector<std::string> Names(const uint8_t* data, size_t size) {
  std::vector<std::string> names;
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '/') {
      names.push_back(current);
      current.clear();
    } else if (data[i] != 0 && current.size() < 255) {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  names.push_back(current);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const USHORT bufferSize = static_cast<USHORT>(data[0] | (data[1] << 8));
  const USHORT asked = std::max<USHORT>(data[2], 1);
  const std::vector<std::string> names = Names(data + 3, size - 3);
  DirectorySearch search = SearchOf(names);
  std::vector<BYTE> buffer(bufferSize + kGuard);
  size_t next = 0;  // the name expected next
  for (int calls = 0; calls <= static_cast<int>(names.size()) + 1; ++calls) {
    std::fill(buffer.begin(), buffer.end(), kCanary);
    USHORT count = asked;
    const size_t before = search.next;
    const USHORT rc = DeliverEntries(search, buffer.data(), bufferSize, &count);
    FUZZ_CHECK(std::all_of(buffer.begin() + bufferSize, buffer.end(), [](BYTE b) { return b == kCanary; }));
    FUZZ_CHECK(count <= asked);
    if (rc == ERROR_NO_MORE_FILES) {
      FUZZ_CHECK(count == 0 && next == names.size());
      return 0;
    }
    if (rc == ERROR_BUFFER_OVERFLOW) {
      FUZZ_CHECK(count == 0 && search.next == before);
      FUZZ_CHECK(kHeader + names[next].size() + 1 > bufferSize);
      return 0;  // the next call with this buffer would refuse it again
    }
    FUZZ_CHECK(rc == NO_ERROR && count > 0);
    size_t offset = 0;
    for (USHORT i = 0; i < count; ++i, ++next) {
      FUZZ_CHECK(next < names.size());
      const std::string& name = names[next];
      FUZZ_CHECK(offset + kHeader + name.size() + 1 <= bufferSize);
      FILEFINDBUF record{};
      std::memcpy(&record, buffer.data() + offset, kHeader);
      FUZZ_CHECK(record.cchName == name.size());
      FUZZ_CHECK(record.attrFile == search.entries[next].info.attributes);
      FUZZ_CHECK(record.cbFile == Clamp32(name.size() * 1000003ull));
      FUZZ_CHECK(std::memcmp(buffer.data() + offset + kHeader, name.data(), name.size()) == 0);
      FUZZ_CHECK(buffer[offset + kHeader + name.size()] == 0);
      offset += kHeader + name.size() + 1;
    }
    // Fewer than asked only when the next name would not have fitted.
    if (count < asked && next < names.size()) FUZZ_CHECK(offset + kHeader + names[next].size() + 1 > bufferSize);
  }
  FUZZ_CHECK(false);  // every call hands out at least one entry or ends
  return 0;
}
