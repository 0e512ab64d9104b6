#!/usr/bin/env python3
"""A DNS server on 127.0.0.1 for the updater's tests: answers A queries for
the names given with --map name=address, refuses the rest (NXDOMAIN), and
writes one line per query ("name type") to --log. The chosen UDP port is
written to --port-file."""
import argparse
import socket
import struct

from update_server import write_port_file


def parse_name(data, at):
    labels = []
    while True:
        n = data[at]
        at += 1
        if n == 0:
            return ".".join(labels), at
        labels.append(data[at:at + n].decode("ascii", "replace"))
        at += n


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--map", action="append", default=[])
    ap.add_argument("--log", required=True)
    ap.add_argument("--port-file", required=True)
    args = ap.parse_args()
    names = dict(m.lower().split("=", 1) for m in args.map)
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    write_port_file(args.port_file, s.getsockname()[1])
    while True:
        data, peer = s.recvfrom(4096)
        if len(data) < 12:
            continue
        qid, flags, qd = struct.unpack(">HHH", data[:6])
        name, end = parse_name(data, 12)
        qtype, qclass = struct.unpack(">HH", data[end:end + 4])
        with open(args.log, "a") as f:
            f.write("%s %d\n" % (name, qtype))
        question = data[12:end + 4]
        address = names.get(name.lower())
        if address and qtype == 1:
            answer = b"\xc0\x0c" + struct.pack(">HHIH", 1, 1, 60, 4) + socket.inet_aton(address)
            reply = struct.pack(">HHHHHH", qid, 0x8180, 1, 1, 0, 0) + question + answer
        else:
            reply = struct.pack(">HHHHHH", qid, 0x8183, 1, 0, 0, 0) + question
        s.sendto(reply, peer)


if __name__ == "__main__":
    main()
