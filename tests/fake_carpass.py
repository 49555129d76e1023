#!/usr/bin/env python3
"""A stand-in for the Car-Pass service on loopback, over HTTPS, for the tests.

Makes its own certificate authority and a server certificate for 127.0.0.1 with openssl in
--dir, listens on a free port, writes the port to --dir/port once it is ready, answers each
"METHOD /path" from the script's list of replies (one per call, the last one repeated) and
appends each request as one JSON line to --dir/requests.jsonl.

Script (JSON): {"POST /api/observation": [{"status": 200, "body": "...", "delay": 0}], ...};
a SOAP call may be scripted as "POST /path operation"; an unscripted request gets 404.
"""
import argparse
import http.server
import json
import os
import re
import ssl
import subprocess
import sys
import threading
import time


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_authority(d, name):
    key, crt = os.path.join(d, name + ".key"), os.path.join(d, name + ".pem")
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
            "-keyout", key, "-out", crt, "-days", "2", "-subj", "/CN=Test authority " + name)
    return key, crt


def make_server_cert(d, ca_key, ca_crt):
    key, csr, crt = (os.path.join(d, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(d, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
            "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", csr, "-CA", ca_crt, "-CAkey", ca_key, "-CAcreateserial",
            "-out", crt, "-days", "2", "-extfile", ext)
    return key, crt


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--script", required=True)
    args = parser.parse_args()
    with open(args.script, encoding="utf-8") as f:
        script = json.load(f)
    ca_key, ca_crt = make_authority(args.dir, "ca")
    make_authority(args.dir, "other")  # trusted by nobody here: for the refused certificate
    key, crt = make_server_cert(args.dir, ca_key, ca_crt)
    calls = {}
    lock = threading.Lock()
    log_path = os.path.join(args.dir, "requests.jsonl")

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            key = self.command + " " + self.path
            # A SOAP call is scripted by its operation, when the script names it.
            op = re.search(r"<(?:\w+:)?(\w+OdometerReading\w*)[ >]", body.decode("utf-8", "replace"))
            if op and key + " " + op.group(1) in script:
                key = key + " " + op.group(1)
            with lock:
                with open(log_path, "a", encoding="utf-8") as log:
                    log.write(json.dumps({"method": self.command, "path": self.path,
                                          "headers": {k.lower(): v for k, v in
                                                      self.headers.items()},
                                          "body": body.decode("utf-8", "replace")}) + "\n")
                replies = script.get(key)
                n = calls.get(key, 0)
                calls[key] = n + 1
            if not replies:
                reply = {"status": 404, "body": ""}
            else:
                reply = replies[min(n, len(replies) - 1)]
            time.sleep(reply.get("delay", 0))
            data = reply.get("body", "").encode("utf-8")
            try:
                self.send_response(reply.get("status", 200))
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
            except OSError:
                pass  # the client gave up waiting

        do_GET = answer
        do_POST = answer

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(crt, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port_file = os.path.join(args.dir, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
