"""A read-only FUSE file system of one file, disk.bin, whose middle fails
as a disk with bad sectors does: a read that begins in [BAD_FIRST, BAD_END)
fails with EIO, one that begins before it delivers the bytes up to it.
Byte i is (7 i + i // 251) mod 256, with b"needle" at NEEDLE.

    /usr/bin/python3 failing_fs.py MOUNT_POINT   (until unmounted)
"""
import errno
import stat
import sys
import time

from fusepy import FUSE, FuseOSError, Operations

SIZE = 300000
BAD_FIRST, BAD_END = 100000, 104096
NEEDLE = 200000


def content(offset, size):
    data = bytearray((i * 7 + i // 251) & 0xFF for i in range(offset, offset + size))
    for k, b in enumerate(b"needle"):
        if 0 <= NEEDLE + k - offset < size:
            data[NEEDLE + k - offset] = b
    return bytes(data)


class FailingDisk(Operations):
    def __init__(self):
        self.when = time.time()

    def getattr(self, path, fh=None):
        times = dict(st_mtime=self.when, st_ctime=self.when, st_atime=self.when)
        if path == "/":
            return dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2, **times)
        if path == "/disk.bin":
            return dict(st_mode=stat.S_IFREG | 0o444, st_nlink=1, st_size=SIZE, **times)
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        return [".", "..", "disk.bin"]

    def read(self, path, size, offset, fh):
        if BAD_FIRST <= offset < BAD_END:
            raise FuseOSError(errno.EIO)
        end = min(offset + size, SIZE)
        if offset < BAD_FIRST < end:
            end = BAD_FIRST
        return content(offset, max(0, end - offset))


if __name__ == "__main__":
    # direct_io: each read reaches the file system as the program asked
    # for it, not in the page cache's pieces.
    FUSE(FailingDisk(), sys.argv[1], foreground=True, direct_io=True, ro=True)
