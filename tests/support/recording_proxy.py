#!/usr/bin/env python3
"""Forwards every request to a server on 127.0.0.1 and logs each as one line:
METHOD PATH if-match=VALUE if-none-match=VALUE STATUS (a header the request lacked is "-").
Usage: recording_proxy.py TARGET_PORT LOG_FILE; prints the port it listens on."""
import http.client
import http.server
import sys

target_port = int(sys.argv[1])
log_file = sys.argv[2]


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def forward(self):
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "connection")}
        upstream = http.client.HTTPConnection("127.0.0.1", target_port, timeout=30)
        upstream.request(self.command, self.path, body=body, headers=headers)
        reply = upstream.getresponse()
        data = reply.read()
        with open(log_file, "a", encoding="utf-8") as log:
            log.write("%s %s if-match=%s if-none-match=%s %d\n" % (
                self.command, self.path, self.headers.get("If-Match", "-"),
                self.headers.get("If-None-Match", "-"), reply.status))
        self.send_response(reply.status)
        for k, v in reply.getheaders():
            if k.lower() not in ("content-length", "connection", "transfer-encoding"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        upstream.close()

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_OPTIONS = do_HEAD = forward

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
print(server.server_address[1], flush=True)
server.serve_forever()
