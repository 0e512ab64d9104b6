#!/usr/bin/env python3
"""Loopback HTTPS server for setup's tests.

GET  /files/<name>        the file <root>/<name>
GET  /status/<code>       that status with a short error page
GET  /redirect?to=<url>   302 to <url>
GET  /stall/<name>        announces the file, sends 100 bytes, then nothing
POST /c                   usage-record collector: answers the --reply text
POST /abtesting/config/get  answers <root>/config.json
POST /echo                answers the request body
Every request is logged as one JSON line (method, path, headers, body as hex).
The chosen port is printed on the first line of standard output.
"""
import argparse
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

args = None
log_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):
        pass

    def record(self, body=b""):
        line = json.dumps({"method": self.command, "path": self.path,
                           "headers": {k.lower(): v for k, v in self.headers.items()},
                           "body": body.hex()})
        with log_lock, open(args.log, "a") as f:
            f.write(line + "\n")

    def send(self, code, body, extra=None):
        self.send_response(code)
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.record()
        url = urlparse(self.path)
        parts = url.path.split("/")
        if url.path.startswith("/files/"):
            path = os.path.join(args.root, parts[2])
            if not os.path.isfile(path):
                return self.send(404, b"not found")
            with open(path, "rb") as f:
                return self.send(200, f.read())
        if url.path.startswith("/status/"):
            return self.send(int(parts[2]), b"<html>error page</html>")
        if url.path == "/redirect":
            target = parse_qs(url.query)["to"][0]
            return self.send(302, b"moved", {"Location": target})
        if url.path.startswith("/stall/"):
            with open(os.path.join(args.root, parts[2]), "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[:100])
            self.wfile.flush()
            time.sleep(120)
            return
        self.send(404, b"not found")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length else b""
        self.record(body)
        if self.path == "/c":
            return self.send(200, args.reply.encode().decode("unicode_escape").encode("latin-1"))
        if self.path.startswith("/abtesting/config/get"):
            path = os.path.join(args.root, "config.json")
            data = open(path, "rb").read() if os.path.isfile(path) else b"{}"
            return self.send(200, data, {"Content-Type": "application/json"})
        if self.path == "/echo":
            return self.send(200, body)
        self.send(404, b"not found")


def main():
    global args
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--reply", default="[common]\\r\\nresult=1\\r\\n")
    args = p.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(args.cert, args.key)
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
