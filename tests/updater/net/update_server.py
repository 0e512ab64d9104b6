#!/usr/bin/env python3
"""A scripted HTTPS update server for the transport tests.

Serves files from --root under these paths and writes one line per request to
--log: "METHOD PATH ua=<User-Agent> al=<Accept-Language or -> range=<Range or ->
host=<Host>".

  /files/NAME       the file; honours "Range: bytes=a-b" (206). While a file
                    NAME.stall-once lies beside it, the next GET removes
                    that file, announces NAME's length and sends nothing
                    (for 10 minutes)
  /norange/NAME     the whole file (200) whatever the Range header says
  /cut/NAME         the first GET without Range announces the full length and
                    sends 1000 bytes, then closes; later requests as /files/
  /cutnorange/NAME  the first GET is cut as above; later GETs ignore Range
  /nolength/NAME    HEAD answers without Content-Length
  /stall            200 announcing 100 bytes, then nothing for 20 s
  /empty            200 with an empty body
  /redirect?to=URL  302 to URL
  /post/NAME        POST: the reply is the file NAME; the request body is
                    saved as NAME.request
  /pellup/N/kupdate.ini  the file kupdate.ini (the remote speed limits)
  anything else     404 with a short body

The chosen port is written to --port-file once the server listens.
"""
import argparse
import http.server
import os
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

lock = threading.Lock()
cut_done = set()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, fmt, *args):
        pass

    def record(self):
        line = "%s %s ua=%s al=%s range=%s host=%s\n" % (
            self.command, self.path, self.headers.get("User-Agent", "-"),
            self.headers.get("Accept-Language", "-"), self.headers.get("Range", "-"),
            self.headers.get("Host", "-"))
        with lock:
            with open(self.server.args.log, "a") as f:
                f.write(line)

    def take_stall(self, name):
        marker = os.path.join(self.server.args.root, os.path.basename(name) + ".stall-once")
        with lock:
            try:
                os.remove(marker)
                return True
            except OSError:
                return False

    def file_of(self, prefix):
        name = urllib.parse.urlsplit(self.path).path[len(prefix):]
        path = os.path.join(self.server.args.root, os.path.basename(name))
        if not name or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def send_bytes(self, code, body, head_only=False, length=None, extra=None):
        self.send_response(code)
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        if length is not False:
            self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        if not head_only:
            self.wfile.write(body)

    def not_found(self):
        self.send_bytes(404, b"not here\n", self.command == "HEAD")

    def serve(self, data, honour_range):
        head = self.command == "HEAD"
        rng = self.headers.get("Range")
        if rng and honour_range and not head:
            spec = rng.split("=", 1)[1]
            a, b = spec.split("-")
            a = int(a)
            b = int(b) if b else len(data) - 1
            part = data[a:b + 1]
            self.send_bytes(206, part, extra={"Content-Range": "bytes %d-%d/%d" % (a, b, len(data))})
            return
        self.send_bytes(200, data, head)

    def handle_any(self):
        self.record()
        url = urllib.parse.urlsplit(self.path)
        p = url.path
        if p.startswith("/files/"):
            data = self.file_of("/files/")
            if data is not None and self.command == "GET" and self.take_stall(p[len("/files/"):]):
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.flush()
                time.sleep(600)
                return
            return self.serve(data, True) if data is not None else self.not_found()
        if p.startswith("/norange/"):
            data = self.file_of("/norange/")
            return self.serve(data, False) if data is not None else self.not_found()
        for prefix, honour in (("/cut/", True), ("/cutnorange/", False)):
            if p.startswith(prefix):
                data = self.file_of(prefix)
                if data is None:
                    return self.not_found()
                first = False
                with lock:
                    if self.command == "GET" and not self.headers.get("Range") and p not in cut_done:
                        cut_done.add(p)
                        first = True
                if first:
                    self.send_response(200)
                    self.send_header("Content-Length", str(len(data)))
                    self.end_headers()
                    self.wfile.write(data[:1000])
                    self.wfile.flush()
                    self.close_connection = True
                    try:
                        self.connection.shutdown(2)
                    except OSError:
                        pass
                    return
                return self.serve(data, honour)
        if p.startswith("/nolength/"):
            data = self.file_of("/nolength/")
            if data is None:
                return self.not_found()
            if self.command == "HEAD":
                return self.send_bytes(200, b"", True, length=False)
            return self.serve(data, True)
        if p == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(20)
            return
        if p == "/empty":
            return self.send_bytes(200, b"", self.command == "HEAD")
        if p == "/redirect":
            to = urllib.parse.parse_qs(url.query).get("to", [""])[0]
            return self.send_bytes(302, b"moved\n", self.command == "HEAD", extra={"Location": to})
        if p.startswith("/pellup/") and p.endswith("/kupdate.ini"):
            data = self.file_of("/pellup/")
            return self.serve(data, False) if data is not None else self.not_found()
        if p.startswith("/post/") and self.command == "POST":
            n = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(n)
            name = os.path.basename(p[len("/post/"):])
            with open(os.path.join(self.server.args.root, name + ".request"), "wb") as f:
                f.write(body)
            data = self.file_of("/post/")
            return self.send_bytes(200, data) if data is not None else self.not_found()
        return self.not_found()

    do_GET = handle_any
    do_HEAD = handle_any
    do_POST = handle_any


def write_port_file(path, port):
    """Tells the test the port, in one step (it polls for the file)."""
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.rename(tmp, path)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # failed handshakes are the point of several tests


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--port-file", required=True)
    args = ap.parse_args()
    srv = Server(("127.0.0.1", 0), Handler)
    srv.args = args
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(args.cert, args.key)
    srv.socket = ctx.wrap_socket(srv.socket, server_side=True, do_handshake_on_connect=True)
    write_port_file(args.port_file, srv.server_address[1])
    srv.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
