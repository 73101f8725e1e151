#!/usr/bin/env python3
"""A CalDAV server that answers the way a hostile or broken one would, on 127.0.0.1, for the tests.

usage: hostile_dav.py PORT-FILE LOG-FILE PUBLISHER
It listens on two free ports: the first is the server, the second stands for another origin. Both
write the ports to PORT-FILE ("PORT OTHER-PORT") and every request to LOG-FILE as
"PORT METHOD PATH". Every collection below is a calendar for events; what its listing says:
  /cal/     resources of PUBLISHER outside the collection (other paths, "..", percent-encoded dots,
            other origins, network-path hrefs) and one inside, /cal/inside.ics
  /broken/  a listing that is no well-formed XML
  /slow/    one byte of its answer every 0.3 seconds, never the end
  /huge/    an answer of 300 MiB, sent as fast as it is taken
"""
import http.server
import socketserver
import sys
import threading
import time

port_file, log_file, publisher = sys.argv[1:4]
log_lock = threading.Lock()

KIND = b"""<?xml version="1.0" encoding="utf-8"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:response><d:href>%s</d:href>
<d:propstat><d:prop><d:resourcetype><d:collection/><c:calendar/></d:resourcetype>
<c:supported-calendar-component-set><c:comp name="VEVENT"/></c:supported-calendar-component-set>
</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>"""


def event(uid):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:%s@%s.dorvalen\r\nDTSTAMP:20260101T000000Z\r\n"
            "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:Weg\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" % (uid, publisher))


def listing(hrefs):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="DAV:" '
           'xmlns:c="urn:ietf:params:xml:ns:caldav">']
    for i, href in enumerate(hrefs):
        out.append('<d:response><d:href>%s</d:href><d:propstat><d:prop><d:getetag>"e%d"</d:getetag>'
                   '<c:calendar-data>%s</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>'
                   '</d:propstat></d:response>' % (href, i, event("gone-%d" % i)))
    out.append("</d:multistatus>")
    return "".join(out).encode()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def note(self):
        with log_lock, open(log_file, "a") as log:
            log.write("%d %s %s\n" % (self.server.server_address[1], self.command, self.path))
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)

    def send(self, status, body, kind="application/xml; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_PROPFIND(self):
        self.note()
        if self.path.startswith("/slow/"):
            self.send_response(207)
            self.send_header("Content-Type", "application/xml")
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            try:
                while True:
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(0.3)
            except OSError:
                return
        self.send(207, KIND % self.path.encode())

    def do_REPORT(self):
        self.note()
        port, other = self.server.server_address[1], self.server.other_port
        if self.path.startswith("/cal/"):
            self.send(207, listing([
                "/cal/inside.ics",
                "/other/victim.ics",
                "/cal/../other/dots.ics",
                "/cal/%2e%2e/other/encoded.ics",
                "/cal/.%2E/other/half.ics",
                "http://127.0.0.1:%d/cal/stolen.ics" % other,
                "//127.0.0.1:%d/cal/network-path.ics" % other,
                "//evil.example/cal/evil.ics",
                "https://127.0.0.1:%d/cal/scheme.ics" % port,
                "/cal/query.ics?x=/cal/",
            ]))
        elif self.path.startswith("/broken/"):
            self.send(207, listing(["/broken/a.ics"])[:-40])
        elif self.path.startswith("/huge/"):
            self.send_response(207)
            self.send_header("Content-Type", "application/xml")
            self.send_header("Content-Length", str(300 << 20))
            self.end_headers()
            chunk = b"<!-- " + b"x" * (1 << 20) + b" -->"
            try:
                for _ in range(300):
                    self.wfile.write(chunk[: 1 << 20])
            except OSError:
                return
        else:
            self.send(404, b"")

    def do_DELETE(self):
        self.note()
        self.send(204, b"")

    def do_PUT(self):
        self.note()
        self.send(201, b"")

    do_GET = do_PUT


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


main = Server(("127.0.0.1", 0), Handler)
other = Server(("127.0.0.1", 0), Handler)
main.other_port = other.other_port = other.server_address[1]
threading.Thread(target=other.serve_forever, daemon=True).start()
with open(port_file + ".tmp", "w") as f:
    f.write("%d %d\n" % (main.server_address[1], other.server_address[1]))
import os
os.rename(port_file + ".tmp", port_file)
main.serve_forever()
