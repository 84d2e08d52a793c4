// The printout: its bytes on a file device, the devices that fail, the wait
// pointer, and the view left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "engine/view_state.h"
#include "pm/dos.h"
#include "print/print_dump.h"
#include "print/print_failure.h"
#include "print/printer_device.h"
#include "tests/fixtures/failing_disk.h"
#include "tests/print/print_fixture.h"

namespace {

void SetDevice(const std::string& name) {
  ASSERT_LT(name.size(), sizeof printerDevice);
  std::snprintf(printerDevice, sizeof printerDevice, "%s", name.c_str());
}

using PrintDumpTest = PrintTest;

TEST_F(PrintDumpTest, SmallFilesGiveTheirLinesEndingInLfCr) {
  const std::string line16 =
      "0000:000- 48 65 6C 6C 6F 2C 20 57 6F 72 6C 64 21 0D 0A 00  Hello, World!... \n\r";
  const std::string line17 = "0000:001- 41" + std::string(47, ' ') + "A" + std::string(16, ' ') + "\n\r";
  ASSERT_EQ(line16.size(), 78u);
  ASSERT_EQ(line17.size(), 78u);
  struct Case {
    std::string bytes;
    std::string printout;
  };
  const std::string hello = std::string("Hello, World!\r\n", 15) + std::string(1, '\0');
  const std::vector<Case> cases = {{"", ""}, {hello, line16}, {hello + "A", line16 + line17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    const std::string file = MakeFile("data.bin", c.bytes);
    MakeFile("out.prn", "");
    Run({file}, {[&](driver::Probe&) {
      SetDevice("./out.prn");
      const PrintResult result = PrintDump();
      EXPECT_FALSE(result.Failed());
    }});
    EXPECT_EQ(HostBytes(Path("out.prn")), c.printout);
  }
}

TEST_F(PrintDumpTest, ALargerFileGivesEveryLineWithTheScreensAddresses) {
  // 70000 bytes: addresses past 0x10000, a short last line.
  std::string bytes;
  for (size_t i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
  const std::string file = MakeFile("data.bin", bytes);
  MakeFile("out.prn", "");
  Run({file}, {[&](driver::Probe&) {
    SetDevice("./out.prn");
    EXPECT_FALSE(PrintDump().Failed());
  }});
  const std::string printout = HostBytes(Path("out.prn"));
  ASSERT_EQ(printout.size(), (70000u + 15) / 16 * 78);
  EXPECT_TRUE(printout == ExpectedPrintout(bytes));
  EXPECT_EQ(printout.substr(4096 * 78, 10), "0001:000- ");
  EXPECT_EQ(printout.substr(printout.size() - 78, 10), "0001:116- ");  // the last line starts at 0x11160
}

// The printout covers the file as it is when it starts: whatever is added
// meanwhile is not printed (a stream or a printer that is the file itself
// would never end), and a file that becomes shorter ends it at its new end.
TEST_F(PrintDumpTest, ThePrintoutIsBoundedByTheFileAsItWasAtTheStart) {
  const std::string original = CountingBytes(16 * 3000 + 5);  // 3001 lines, the last one short
  const std::string shorter = original.substr(0, 16 * 1000 + 3);
  auto append = [this](const std::string& name, size_t n) {
    std::ofstream(Path(name), std::ios::binary | std::ios::app) << std::string(n, 'G');
  };
  struct Case {
    const char* what;
    std::string viewed;  // the file shown
    std::string device;
    std::function<void()> beforePrinting;  // after the file was shown
    std::function<void()> atKeepAlive;     // while it is printed
    std::string printout;                  // what the device receives
  };
  const std::vector<Case> cases = {
      {"grows while printed", "data.bin", "./out.prn", nullptr, [&] { append("data.bin", 64 * 1024); },
       ExpectedPrintout(original)},
      {"shrinks while printed", "data.bin", "./out.prn", nullptr,
       [&] { std::filesystem::resize_file(Path("data.bin"), shorter.size()); }, ExpectedPrintout(shorter)},
      {"shrank before Enter", "data.bin", "./out.prn",
       [&] { std::filesystem::resize_file(Path("data.bin"), shorter.size()); }, nullptr, ExpectedPrintout(shorter)},
      {"the printer is the file", "data.bin", "./data.bin", nullptr, nullptr, ExpectedPrintout(original)},
      {"a stream of size 0 (/dev/zero)", "zero", "./out.prn", nullptr, nullptr, ""},
  };
  std::filesystem::create_symlink("/dev/zero", Path("zero"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeFile("data.bin", original);
    MakeFile("out.prn", "");
    Run({Path(c.viewed)}, {[&](driver::Probe& p) {
      if (c.beforePrinting) c.beforePrinting();
      int calls = 0;
      p.Display().SetKeepAliveHandler([&] {
        if (c.atKeepAlive && calls++ == 0) c.atKeepAlive();
      });
      SetDevice(c.device);
      const PrintResult result = PrintDump();
      EXPECT_FALSE(result.Failed()) << result.openError << " " << result.writeError;
      p.Display().SetKeepAliveHandler(nullptr);
    }});
    if (c.device == "./data.bin") {
      const std::string after = HostBytes(Path("data.bin"));
      EXPECT_EQ(after.size(), original.size() + c.printout.size());
      EXPECT_TRUE(after == original + c.printout);
    } else {
      const std::string printout = HostBytes(Path("out.prn"));
      EXPECT_EQ(printout.size(), c.printout.size());
      EXPECT_TRUE(printout == c.printout);
    }
  }
}

// The file is read, formatted and written 768 lines at a time: sizes at and
// around those edges, and sizes that are no multiple of 16, give every
// line, and the host is kept alive after every 768th line, the last one
// too.
TEST_F(PrintDumpTest, SizesAroundTheReadsAndWritesGiveEveryLine) {
  for (const size_t size : {16 * 767 + 9, 16 * 768 - 1, 16 * 768, 16 * 768 + 1, 16 * 1536 - 3, 16 * 1536,
                            16 * 1536 + 16, 16 * 2304 + 7, 16 * 3072, 16 * 1000 + 15}) {
    SCOPED_TRACE(size);
    const std::string bytes = CountingBytes(size);
    const std::string file = MakeFile("data.bin", bytes);
    MakeFile("out.prn", "");
    Run({file}, {[&](driver::Probe& p) {
      SetDevice("./out.prn");
      EXPECT_FALSE(PrintDump().Failed());
      EXPECT_EQ(p.Display().KeepAliveCursors().size(), (size + 15) / 16 / 768);
    }});
    const std::string printout = HostBytes(Path("out.prn"));
    EXPECT_EQ(printout.size(), (size + 15) / 16 * 78);
    EXPECT_TRUE(printout == ExpectedPrintout(bytes));
  }
}

// A device that fails in the middle of the printout (a file that reaches
// the largest size the process may write): everything up to the failure
// arrives, the printout ends at the failed write (no more lines are
// formatted, the host is not kept alive again) and the failure is reported.
TEST_F(PrintDumpTest, AWriteThatFailsMidwayEndsThePrintoutThere) {
  const std::string bytes = CountingBytes(16 * 5000);
  const std::string file = MakeFile("data.bin", bytes);
  MakeFile("out.prn", "");
  constexpr rlim_t kLargestFile = 100000;  // in the second block of 768 lines
  Run({file}, {[&](driver::Probe& p) {
    SetDevice("./out.prn");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const rlimit small{kLargestFile, saved.rlim_max};
    auto* savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const PrintResult result = PrintDump();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(result.writeError, ERROR_DISK_FULL);
    // Kept alive after lines 768 and 1536; the block of lines 768 to 1535
    // failed when it was written, before line 1536 was formatted.
    EXPECT_EQ(p.Display().KeepAliveCursors().size(), 2u);
    EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
  }});
  const std::string printout = HostBytes(Path("out.prn"));
  EXPECT_EQ(printout.size(), kLargestFile);
  EXPECT_TRUE(printout == ExpectedPrintout(bytes).substr(0, kLargestFile));
}

// Esc stops a printout: what was written stays, the box says it stopped.
TEST_F(PrintDumpTest, EscStopsThePrintout) {
  const std::string bytes = CountingBytes(16 * 5000);
  const std::string file = MakeFile("data.bin", bytes);
  MakeFile("out.prn", "");
  Run({file}, {[&](driver::Probe& p) {
    SetDevice("./out.prn");
    p.Key(VK_ESC);  // waiting when the printout first keeps the host alive
    const PrintResult result = PrintDump();
    EXPECT_EQ(result.writeError, ERROR_INTERRUPT);
    EXPECT_EQ(p.Display().KeepAliveCursors().size(), 1u) << "it stops at once";
    EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
    EXPECT_EQ(PrintFailureText("Labels", "./out.prn", result),
              "Unable to print to Labels (./out.prn): the printout was stopped; what was written stays.");
  }});
  const std::string printout = HostBytes(Path("out.prn"));
  EXPECT_TRUE(printout == ExpectedPrintout(bytes.substr(0, 16 * 768)));
}

// A device that takes no more output (a pty nobody reads): the printout
// waits with the wait pointer, keeping the host alive, until Esc stops it.
TEST_F(PrintDumpTest, ADeviceThatTakesNoOutputWaitsUntilEscStopsIt) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string pty = ::ptsname(master);
  const std::string file = MakeFile("data.bin", CountingBytes(16 * 40000));
  Run({file}, {[&](driver::Probe& p) {
    int calls = 0;
    p.Display().SetKeepAliveHandler([&] {
      if (++calls == 40) p.Key(VK_ESC);  // long after the pty's buffer filled
    });
    SetDevice(pty);
    const PrintResult result = PrintDump();
    p.Display().SetKeepAliveHandler(nullptr);
    EXPECT_EQ(result.writeError, ERROR_INTERRUPT);
    const auto& cursors = p.Display().KeepAliveCursors();
    EXPECT_EQ(cursors.size(), 40u) << "stopped at the Esc";
    for (display::Cursor c : cursors) EXPECT_EQ(c, display::Cursor::Wait);
    EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
  }});
  ::close(master);
}

TEST_F(PrintDumpTest, ADeviceThatDoesNotExistIsNotCreated) {
  const std::string file = MakeFile("data.bin", "abc");
  for (const std::string device : {"./nosuch.prn", "nodir\\x.prn", "C:\\nosuch-vexlor\\x"}) {
    SCOPED_TRACE(device);
    Run({file}, {[&](driver::Probe& p) {
      SetDevice(device);
      const PrintResult result = PrintDump();
      EXPECT_NE(result.openError, NO_ERROR);
      EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);  // the pointer never changed
      EXPECT_TRUE(p.Display().KeepAliveCursors().empty());
    }});
  }
  EXPECT_FALSE(std::filesystem::exists(Path("nosuch.prn")));
  EXPECT_FALSE(std::filesystem::exists(Path("nodir")));
  EXPECT_FALSE(std::filesystem::exists("/nosuch-vexlor"));
}

TEST_F(PrintDumpTest, AFullDeviceIsReported) {
  const std::string file = MakeFile("data.bin", std::string(100000, 'x'));  // more than one buffer
  Run({file}, {[&](driver::Probe& p) {
    SetDevice("/dev/full");
    const PrintResult result = PrintDump();
    EXPECT_EQ(result.openError, NO_ERROR);
    EXPECT_EQ(result.writeError, ERROR_DISK_FULL);
    EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
  }});
}

TEST_F(PrintDumpTest, NoFileOpenOpensNothing) {
  MakeFile("out.prn", "kept");
  Run({}, {[&](driver::Probe&) {
    SetDevice("./out.prn");
    EXPECT_FALSE(PrintDump().Failed());
  }});
  EXPECT_EQ(HostBytes(Path("out.prn")), "kept");
}

TEST_F(PrintDumpTest, WaitPointerWhileTheHostIsKeptAliveAndTheViewIsUnchanged) {
  const std::string bytes = CountingBytes(16 * 2000);
  const std::string file = MakeFile("data.bin", bytes);
  MakeFile("out.prn", "");
  ViewState before;
  display::Surface pixels;
  Run({file}, {
      [](driver::Probe& p) {
        p.Key(VK_PAGEDOWN);
        p.Key(VK_RIGHT);
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        before = viewState;
        pixels = p.Pixels(shell.hwndClient);
        SetDevice("./out.prn");
        EXPECT_FALSE(PrintDump().Failed());
        // The host was asked every 768 lines, each time with the wait pointer shown.
        const auto& cursors = p.Display().KeepAliveCursors();
        EXPECT_EQ(cursors.size(), 2000u / 768);
        for (display::Cursor c : cursors) EXPECT_EQ(c, display::Cursor::Wait);
        EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_GT(before.topLine, 0);
        EXPECT_EQ(viewState.topLine, before.topLine);
        EXPECT_EQ(viewState.cursorLine, before.cursorLine);
        EXPECT_EQ(viewState.cursorColumn, before.cursorColumn);
        EXPECT_EQ(viewState.vertPos, before.vertPos);
        const display::Surface after = p.Pixels(shell.hwndClient);
        ASSERT_EQ(after.Width(), pixels.Width());
        ASSERT_EQ(after.Height(), pixels.Height());
        EXPECT_TRUE(std::equal(after.Data(), after.Data() + after.Width() * after.Height(), pixels.Data()))
            << "the window shows what it showed";
      },
  });
  EXPECT_TRUE(HostBytes(Path("out.prn")) == ExpectedPrintout(bytes));
}

TEST(PrintFailureText, NamesThePrinterTheDeviceAndTheReason) {
  EXPECT_EQ(PrintFailureText("Office", "Office", PrintResult{ERROR_NOT_READY, 0}),
            "Unable to print to Office: the printer is not ready (is the print server running?).");
  EXPECT_EQ(PrintFailureText("Labels", "/dev/full", PrintResult{0, ERROR_DISK_FULL}),
            "Unable to print to Labels (/dev/full): the printout is incomplete, the device is full.");
  EXPECT_EQ(PrintFailureText("X", "./x.prn", PrintResult{ERROR_FILE_NOT_FOUND, 0}),
            "Unable to print to X (./x.prn): no such printer, file or device.");
  // Esc while the print server was asked for the job.
  EXPECT_EQ(PrintFailureText("Office", "cups:Office", PrintResult{ERROR_INTERRUPT, 0}),
            "Unable to print to Office (cups:Office): the printout was stopped.");
  EXPECT_EQ(PrintFailureText("Office", "Office", PrintResult{0, 0, ERROR_READ_FAULT, 0x9C48}),
            "Unable to print to Office: the printout is incomplete, the file could not be read at offset "
            "00009C48 (40008).");
}

// A file whose middle cannot be read: the whole lines before the bad place
// are printed, and the result names where the bytes stopped.
TEST_F(PrintDumpTest, APlaceThatCannotBeReadEndsThePrintoutAndIsNamed) {
  const std::string bytes = CountingBytes(70000);
  const std::string file = MakeFile("data.bin", bytes);
  MakeFile("out.prn", "");
  Run({file}, {[&](driver::Probe&) {
    vexlor::testing::FailingDisk disk(40008, 41000);
    SetDevice("./out.prn");
    const PrintResult result = PrintDump();
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.readError, ERROR_READ_FAULT);
    EXPECT_EQ(result.readOffset, 40008u);
    EXPECT_EQ(result.writeError, NO_ERROR);
  }});
  EXPECT_TRUE(HostBytes(Path("out.prn")) == ExpectedPrintout(bytes.substr(0, 40000)));
}

}  // namespace
