#!/usr/bin/env python3
"""A tracking endpoint on the loopback address for the whole-game test.

Writes its port to PORT_FILE once it listens, and one line per report to LOG_FILE: "ok EVT VALUE"
when the Authorization header verifies against SECRET, "bad ..." when it does not. Answers "group:a".
"""
import base64
import hashlib
import hmac
import json
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer

port_file, log_file, secret = sys.argv[1], sys.argv[2], sys.argv[3].encode()


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        signature = base64.b64encode(hmac.new(secret, body, hashlib.sha256).digest()).decode()[:-1]
        expected = "hmac " + hashlib.md5(secret).hexdigest() + " " + signature
        with open(log_file, "a") as log:
            if self.path != "/v1/tracking" or self.headers.get("Authorization") != expected:
                log.write("bad %s %s\n" % (self.path, body.decode(errors="replace")))
            else:
                for metric in json.loads(body)["metrics"]:
                    log.write("ok %s %s\n" % (metric["evt"], metric["value"]))
        reply = b"group:a"
        self.send_response(200)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *arguments):
        pass


server = HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".part", "w") as out:
    out.write(str(server.server_address[1]))
import os

os.rename(port_file + ".part", port_file)
server.serve_forever()
