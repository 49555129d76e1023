#!/usr/bin/python3
"""Prints a .dbf table as JSON, read with dbfread: the header version, the text encoding, the
fields and every record in file order with its deleted flag.

Usage: dbf_to_json.py TABLE.dbf [ENCODING]
"""
import datetime
import decimal
import json
import sys

import dbfread

# The code page marks (header byte 29) the store knows; 0 is read as Windows-1252.
ENCODINGS = {0x00: 'cp1252', 0x01: 'cp437', 0x02: 'cp850', 0x03: 'cp1252'}


def plain(value, field_type):
    if value is None:
        return '' if field_type in 'CM' else None
    if field_type in 'CM':
        if isinstance(value, bytes):
            value = value.decode('latin-1')
        return value.rstrip(' ')
    if isinstance(value, bool):
        return value
    if isinstance(value, decimal.Decimal):
        return float(str(value))
    if isinstance(value, datetime.datetime):
        if value.microsecond >= 500000:
            value += datetime.timedelta(seconds=1)
        return value.replace(microsecond=0).strftime('%Y-%m-%dT%H:%M:%S')
    if isinstance(value, datetime.date):
        return value.isoformat()
    if isinstance(value, bytes):
        return value.hex()
    return value


def deleted_flags(path, header):
    """The deleted flag of each record, walked the way dbfread walks them."""
    flags = []
    with open(path, 'rb') as f:
        f.seek(header.headerlen)
        while True:
            rec = f.read(header.recordlen)
            if not rec or rec[:1] == b'\x1a':
                break
            if rec[:1] in (b' ', b'*'):
                flags.append(rec[:1] == b'*')
    return flags


def table_json(path, encoding=None):
    with open(path, 'rb') as f:
        head = f.read(32)
    encoding = encoding or ENCODINGS.get(head[29], 'cp1252')
    table = dbfread.DBF(path, encoding=encoding, char_decode_errors='strict')
    types = {f.name: f.type for f in table.fields}
    live = iter(table.records)
    deleted = iter(table.deleted)
    records = []
    for flag in deleted_flags(table.filename, table.header):
        rec = next(deleted if flag else live)
        records.append({
            'deleted': flag,
            'values': {name: plain(value, types[name]) for name, value in rec.items()},
        })
    return {
        'version': head[0],
        'encoding': encoding,
        'fields': [{'name': f.name, 'type': f.type, 'length': f.length,
                    'decimals': f.decimal_count} for f in table.fields],
        'records': records,
    }


if __name__ == '__main__':
    json.dump(table_json(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None),
              sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write('\n')
