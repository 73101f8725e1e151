#!/usr/bin/env python3
"""A small CalDAV client for the tests, on Python's standard library: it reads back what a server
holds and edits it the way another calendar app would.

usage: dav_client.py COMMAND URL [ARGS]  (user anna, password geheim)
  summaries URL               the SUMMARY of every event, sorted, one a line
  uids URL                    the UID of every event, sorted, one a line
  count URL                   how many resources the collection holds
  replace URL UID FROM TO     replaces FROM by TO in the event with this UID, keeping the rest
  put URL NAME FILE           stores FILE as the resource NAME
  mkcalendar URL COMPONENT    makes a calendar collection for COMPONENT (VEVENT, VTODO)
"""
import base64
import sys
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET

AUTH = "Basic " + base64.b64encode(b"anna:geheim").decode()
NS = {"d": "DAV:", "c": "urn:ietf:params:xml:ns:caldav"}
LISTING = b"""<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:prop><d:getetag/><c:calendar-data/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"/></c:filter>
</c:calendar-query>"""


def request(method, url, body=None, headers=None):
    req = urllib.request.Request(url, data=body, method=method)
    req.add_header("Authorization", AUTH)
    for name, value in (headers or {}).items():
        req.add_header(name, value)
    with urllib.request.urlopen(req, timeout=30) as reply:
        return reply.read()


def resources(url):
    """(href, etag, calendar data) of every resource of the collection."""
    body = request("REPORT", url, LISTING, {"Depth": "1", "Content-Type": "application/xml"})
    out = []
    for response in ET.fromstring(body).findall("d:response", NS):
        href = response.findtext("d:href", "", NS)
        data = response.findtext(".//c:calendar-data", "", NS)
        etag = response.findtext(".//d:getetag", "", NS)
        if data:
            out.append((href, etag, data))
    return out


def unfolded(data):
    return data.replace("\r\n", "\n").replace("\n ", "").split("\n")


def values(url, name):
    found = []
    for _, _, data in resources(url):
        found += [l.split(":", 1)[1] for l in unfolded(data) if l.split(":", 1)[0].split(";")[0] == name]
    return sorted(found)


def main():
    command, url = sys.argv[1], sys.argv[2]
    if command == "summaries":
        print("\n".join(values(url, "SUMMARY")))
    elif command == "uids":
        print("\n".join(values(url, "UID")))
    elif command == "count":
        print(len(resources(url)))
    elif command == "replace":
        uid, old, new = sys.argv[3:6]
        for href, etag, data in resources(url):
            if "UID:" + uid in data.replace("\r\n ", "").replace("\n ", ""):
                target = urllib.parse.urljoin(url, href)
                request("PUT", target, data.replace(old, new).encode(),
                        {"Content-Type": "text/calendar; charset=utf-8", "If-Match": etag})
                return
        sys.exit("no event " + uid)
    elif command == "put":
        name, path = sys.argv[3:5]
        with open(path, "rb") as f:
            request("PUT", urllib.parse.urljoin(url, name), f.read(), {"Content-Type": "text/calendar; charset=utf-8"})
    elif command == "mkcalendar":
        body = ('<?xml version="1.0" encoding="utf-8"?><c:mkcalendar xmlns:d="DAV:" '
                'xmlns:c="urn:ietf:params:xml:ns:caldav"><d:set><d:prop><c:supported-calendar-component-set>'
                '<c:comp name="%s"/></c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>'
                % sys.argv[3])
        request("MKCALENDAR", url, body.encode(), {"Content-Type": "application/xml"})
    else:
        sys.exit(__doc__)


main()
