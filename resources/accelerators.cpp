#include "resources/accelerators.h"

#include "pm/templates.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/template_writer.h"

namespace {

struct AccelSpec {
  USHORT fs;
  USHORT key;
  USHORT cmd;
};

constexpr AccelSpec kAccels[] = {
    {AF_VIRTUALKEY, VK_F3, IDM_EXITTARNIX},
    {AF_CHAR | AF_CONTROL, 'o', IDM_OPEN},
    {AF_CHAR | AF_CONTROL, 'c', IDM_PREFERRED},
    {AF_CHAR | AF_CONTROL, 'p', IDM_PRINTDUMP},
};

constexpr std::vector<BYTE> BuildAccelerators() {
  TemplateWriter w;
  w.Word(std::size(kAccels));
  w.Word(TEMPLATE_CODEPAGE);
  for (const AccelSpec& a : kAccels) {
    w.Word(a.fs);
    w.Word(a.key);
    w.Word(a.cmd);
  }
  return w.Bytes();
}

constexpr const auto& kAccelTable = BuiltBytes<BuildAccelerators>;

}  // namespace

std::span<const BYTE> AcceleratorTable() { return kAccelTable; }
