#!/usr/bin/env python3
"""A printer on a socket: takes connections on a free port of 127.0.0.1 and
appends every byte it receives to a file.  Writes the port it took to
PORT_FILE; ends by itself after IDLE seconds without a connection."""
import socket
import sys

port_file, out_file = sys.argv[1], sys.argv[2]
idle = float(sys.argv[3]) if len(sys.argv) > 3 else 300.0

server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.bind(("127.0.0.1", 0))
server.listen(5)
server.settimeout(idle)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
import os
os.rename(port_file + ".tmp", port_file)

with open(out_file, "ab") as out:
    while True:
        try:
            conn, _ = server.accept()
        except socket.timeout:
            break
        with conn:
            while True:
                data = conn.recv(65536)
                if not data:
                    break
                out.write(data)
                out.flush()
