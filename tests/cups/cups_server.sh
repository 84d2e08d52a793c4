#!/usr/bin/env bash
# A private print server for tests: cupsd on a free port of 127.0.0.1 with
# its own configuration in DIR, a raw queue Q (no PPD) that is the default
# destination, and a listener behind it that collects what Q prints.
#
#   cups_server.sh start DIR [N]  ->  DIR/port (the server's port), DIR/received
#                                    (N: that many more raw queues, with names
#                                    of 120 characters, written before start)
#   cups_server.sh add DIR NAME   (another raw queue to the same listener)
#   cups_server.sh stop DIR
#
# Both processes end by themselves after a few minutes should stop never
# come.  Needs cupsd and lpadmin, and root (cupsd runs its backends as lp).
set -euo pipefail
cmd=${1:?usage: cups_server.sh start|stop DIR}
dir=${2:?usage: cups_server.sh start|stop DIR}
here=$(cd "$(dirname "$0")" && pwd)

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
  mkdir -p "$dir"/{etc,spool,tmp,cache,state,log}
  chmod 755 "$dir"  # the backends run as lp
  : >"$dir/received"
  # Their output goes to files, so that nobody waits on our pipes.
  python3 "$here/listener.py" "$dir/listener.port" "$dir/received" 300 </dev/null >"$dir/log/listener" 2>&1 &
  echo $! >"$dir/listener.pid"
  for _ in $(seq 100); do [[ -s "$dir/listener.port" ]] && break; sleep 0.05; done
  [[ -s "$dir/listener.port" ]] || { echo "the listener did not start" >&2; return 1; }

  local port
  port=$(free_port)
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
  local extra=${3:-0}
  if (( extra > 0 )); then
    python3 - "$extra" "$(cat "$dir/listener.port")" >"$dir/etc/printers.conf" <<'PY'
import sys
count, port = int(sys.argv[1]), sys.argv[2]
for i in range(count):
    name = ("queue-%05d-" % i).ljust(120, "x")
    print("<Printer %s>\nDeviceURI socket://127.0.0.1:%s\nState Idle\nAccepting Yes\n</Printer>" % (name, port))
PY
  fi
  timeout 600 cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >"$dir/log/cupsd" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  local up=""
  for _ in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then up=1; break; fi
    sleep 0.1
  done
  [[ -n "$up" ]] || { echo "cupsd did not start: $(cat "$dir/log/error_log" 2>/dev/null)" >&2; return 1; }
  export CUPS_SERVER="127.0.0.1:$port"
  lpadmin -p Q -v "socket://127.0.0.1:$(cat "$dir/listener.port")" -E 2>/dev/null  # raw: no PPD
  lpadmin -d Q
  echo "$port" >"$dir/port"
}

add() {
  local name=${3:?usage: cups_server.sh add DIR NAME}
  export CUPS_SERVER="127.0.0.1:$(cat "$dir/port")"
  lpadmin -p "$name" -v "socket://127.0.0.1:$(cat "$dir/listener.port")" -E 2>/dev/null
}

stop() {
  for name in cupsd listener; do
    if [[ -s "$dir/$name.pid" ]]; then
      kill "$(cat "$dir/$name.pid")" 2>/dev/null || true
      rm -f "$dir/$name.pid"
    fi
  done
}

case "$cmd" in
  start) start "$@" ;;
  add) add "$@" ;;
  stop) stop ;;
  *) echo "usage: cups_server.sh start|stop DIR" >&2; exit 2 ;;
esac
