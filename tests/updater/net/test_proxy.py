#!/usr/bin/env python3
"""A local proxy for the transport tests: HTTP CONNECT (optionally asking for
Basic credentials) or SOCKS5 (no authentication). Every tunnel is written to
--log as "CONNECT host:port auth=<Proxy-Authorization or ->" or
"SOCKS5 host:port". Host names listed in --map host=ip are connected to that
address. The chosen port is written to --port-file."""
import argparse
import base64
import os
import socket
import socketserver
import struct
import sys
import threading

from update_server import write_port_file

lock = threading.Lock()


def pipe(a, b):
    try:
        while True:
            data = a.recv(65536)
            if not data:
                break
            b.sendall(data)
    except OSError:
        pass
    finally:
        for s in (a, b):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Handler(socketserver.BaseRequestHandler):
    def log(self, line):
        with lock:
            with open(self.server.args.log, "a") as f:
                f.write(line + "\n")

    def connect(self, host, port):
        host = self.server.map.get(host.lower(), host)
        return socket.create_connection((host, port), timeout=30)

    def handle(self):
        c = self.request
        if self.server.args.kind == "socks5":
            return self.socks(c)
        data = b""
        while b"\r\n\r\n" not in data and len(data) < 65536:
            chunk = c.recv(4096)
            if not chunk:
                return
            data += chunk
        head = data.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")
        method, target, _ = head[0].split(" ", 2)
        auth = "-"
        for line in head[1:]:
            k, _, v = line.partition(":")
            if k.strip().lower() == "proxy-authorization":
                auth = v.strip()
        self.log("CONNECT %s auth=%s" % (target, auth))
        if method != "CONNECT":
            c.sendall(b"HTTP/1.1 405 Only CONNECT\r\nContent-Length: 0\r\n\r\n")
            return
        want = self.server.args.require_auth
        if want:
            expected = "Basic " + base64.b64encode(want.encode()).decode()
            if auth != expected:
                c.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                          b"Proxy-Authenticate: Basic realm=\"t\"\r\nContent-Length: 0\r\n\r\n")
                return
        host, _, port = target.rpartition(":")
        try:
            up = self.connect(host, int(port))
        except OSError:
            c.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n")
            return
        c.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        self.relay(c, up)

    def socks(self, c):
        ver, n = c.recv(2)
        c.recv(n)
        c.sendall(b"\x05\x00")
        ver, cmd, _, atyp = c.recv(4)
        if atyp == 1:
            host = socket.inet_ntoa(c.recv(4))
        elif atyp == 3:
            ln = c.recv(1)[0]
            host = c.recv(ln).decode()
        elif atyp == 4:
            host = socket.inet_ntop(socket.AF_INET6, c.recv(16))
        else:
            return
        port = struct.unpack(">H", c.recv(2))[0]
        self.log("SOCKS5 %s:%d" % (host, port))
        try:
            up = self.connect(host, port)
        except OSError:
            c.sendall(b"\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00")
            return
        c.sendall(b"\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00")
        self.relay(c, up)

    def relay(self, c, up):
        t = threading.Thread(target=pipe, args=(up, c), daemon=True)
        t.start()
        pipe(c, up)
        t.join(30)


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kind", choices=["http", "socks5"], required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--require-auth", default="")
    ap.add_argument("--map", action="append", default=[])
    args = ap.parse_args()
    srv = Server(("127.0.0.1", 0), Handler)
    srv.args = args
    srv.map = dict(m.split("=", 1) for m in args.map)
    write_port_file(args.port_file, srv.server_address[1])
    srv.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
