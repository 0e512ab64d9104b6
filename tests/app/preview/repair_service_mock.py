#!/usr/bin/env python3
"""A stand-in for the online document repair service, over HTTPS on 127.0.0.1.

usage: repair_service_mock.py CERT KEY REPAIRED_FILE LOG MODE
Prints the port it listens on, then serves until killed. Every request is
appended to LOG as one JSON line (method, path, headers, body size, body).
MODE: "ok" (status 2 once, then 4), "busy" (always 2), "http-upload",
"other-host-upload", "no-upload-url", "empty-headers", "bad-name" (a download
name whose suffix leaves the group).
"""
import json
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

cert, key, repaired_file, log_path, mode = sys.argv[1:6]
with open(repaired_file, "rb") as f:
    repaired = f.read()
lock = threading.Lock()
queries = {"n": 0}


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def _record(self, body):
        with lock, open(log_path, "a") as log:
            entry = {"method": self.command, "path": self.path, "headers": dict(self.headers),
                     "size": len(body)}
            try:
                entry["json"] = json.loads(body)
            except Exception:
                pass
            log.write(json.dumps(entry) + "\n")

    def _body(self):
        n = int(self.headers.get("Content-Length", 0))
        return self.rfile.read(n) if n else b""

    def _send(self, code, data, kind="application/json"):
        if isinstance(data, (dict, list)):
            data = json.dumps(data).encode()
        self.send_response(code)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def base(self):
        return "https://127.0.0.1:%d" % self.server.server_address[1]

    def do_POST(self):
        body = self._body()
        self._record(body)
        if self.path == "/document/repair/task/create":
            upload = self.base() + "/upload/7"
            if mode == "http-upload":
                upload = "http://127.0.0.1:%d/upload/7" % self.server.server_address[1]
            elif mode == "other-host-upload":
                upload = "https://localhost:%d/upload/7" % self.server.server_address[1]
            answer = {"task_id": "t-7", "upload_method": "PUT",
                      "upload_headers": {} if mode == "empty-headers" else
                      {"Content-Type": "application/octet-stream", "x-oss-meta-task": "t-7",
                       "Host": "evil.example", "X-Forwarded-For": "1.2.3.4"}}
            if mode != "no-upload-url":
                answer["upload_url"] = upload
            self._send(200, answer)
        elif self.path == "/document/repair/task/query":
            with lock:
                queries["n"] += 1
                n = queries["n"]
            if mode == "busy" or n == 1:
                self._send(200, {"status": 2})
            else:
                name = "/files/Report%20fixed.docx" if mode != "bad-name" else "/files/..%2Fevil.sh"
                self._send(200, {"status": 4, "repaired_download_url": self.base() + name})
        else:
            self._send(404, {})

    def do_PUT(self):
        body = self._body()
        self._record(body)
        self._send(200, b"", "text/plain")

    def do_GET(self):
        self._record(b"")
        if self.path.startswith("/files/"):
            self._send(200, repaired, "application/octet-stream")
        else:
            self._send(404, {})


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
