#!/usr/bin/env python3
"""Stands in front of a server on 127.0.0.1 as one that has no sync-collection report: such a
REPORT is answered 501, every other request is forwarded. Logs each request as one line,
'"METHOD PATH" depth=DEPTH STATUS'. Usage: no_sync_collection_proxy.py TARGET_PORT LOG_FILE; prints the port
it listens on."""
import http.client
import http.server
import sys

target_port = int(sys.argv[1])
log_file = sys.argv[2]


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def forward(self):
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if self.command == "REPORT" and b"sync-collection" in body:
            status, headers, data = 501, [], b""
        else:
            upstream = http.client.HTTPConnection("127.0.0.1", target_port, timeout=30)
            upstream.request(self.command, self.path, body=body,
                             headers={k: v for k, v in self.headers.items()
                                      if k.lower() not in ("host", "connection")})
            reply = upstream.getresponse()
            status, headers, data = reply.status, reply.getheaders(), reply.read()
        with open(log_file, "a", encoding="utf-8") as log:
            log.write('"%s %s" depth=%s %d\n' % (self.command, self.path, self.headers.get("Depth", "-"), status))
        self.send_response(status)
        for k, v in headers:
            if k.lower() not in ("content-length", "connection", "transfer-encoding"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = forward

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
print(server.server_address[1], flush=True)
server.serve_forever()
