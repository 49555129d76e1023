#!/usr/bin/env python3
"""A stand-in for the registry's FTP server on loopback, FTP over TLS only, for the tests.

Makes a certificate authority and a server certificate for 127.0.0.1 with openssl in --dir
(ca.pem trusts it, other.pem does not), takes one user (--user, --password) whose home is
--dir/home with a folder "in", listens on a free port and writes the port to --dir/port once it
is ready. What it receives stays in the home folder.
"""
import argparse
import os
import subprocess

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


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


class EagerTLSDTPHandler(TLS_DTPHandler):
    """Takes the data connection's TLS handshake before the transfer command, as curl starts
    it, instead of dropping the connection."""

    def readable(self):
        return self._ssl_accepting or super().readable()

    def writable(self):
        return self._ssl_accepting or super().writable()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    args = parser.parse_args()
    ca_key, ca_crt = make_authority(args.dir, "ca")
    make_authority(args.dir, "other")
    key, crt = make_server_cert(args.dir, ca_key, ca_crt)
    home = os.path.join(args.dir, "home")
    os.makedirs(os.path.join(home, "in"), exist_ok=True)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, home, perm="elradfmw")
    handler = TLS_FTPHandler
    handler.certfile = crt
    handler.keyfile = key
    handler.tls_control_required = True
    handler.tls_data_required = True
    handler.authorizer = authorizer
    handler.dtp_handler = EagerTLSDTPHandler
    handler.auth_failed_timeout = 0  # a refused login answers at once
    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    tmp = os.path.join(args.dir, "port.tmp")
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, os.path.join(args.dir, "port"))
    server.serve_forever()


if __name__ == "__main__":
    main()
