#!/usr/bin/python3
# Writes the workshop module's transfer tables with python3-dbf, as that module would:
#   make_transfer.py DIRECTORY SPEC.json
# SPEC: {"tables": [{"name": "trankl", "fields": [["nummerpl", "C", 10, 0], ...],
#                    "rows": [{"nummerpl": "1-ABC-123", ...}], "deleted": [0]}]}
# Dates are "YYYY-MM-DD"; the indices in "deleted" are rows written and then marked.
import datetime
import json
import os
import sys

import dbf


def spec_of(field):
    name, kind, length, decimals = field
    if kind in ("C",):
        return "%s C(%d)" % (name, length)
    if kind in ("N", "F"):
        return "%s %s(%d,%d)" % (name, kind, length, decimals)
    return "%s %s" % (name, kind)


def value_of(kind, value):
    if kind == "D" and value:
        return datetime.date.fromisoformat(value)
    return value


def main():
    directory, spec_path = sys.argv[1], sys.argv[2]
    with open(spec_path, encoding="utf-8") as f:
        spec = json.load(f)
    for t in spec["tables"]:
        kinds = {f[0].lower(): f[1] for f in t["fields"]}
        table = dbf.Table(os.path.join(directory, t["name"] + ".dbf"),
                          "; ".join(spec_of(f) for f in t["fields"]),
                          dbf_type="vfp", codepage="cp1252")
        table.open(dbf.READ_WRITE)
        for row in t.get("rows", []):
            # A field the table was made without is left out of its rows as well.
            table.append({k: value_of(kinds[k.lower()], v) for k, v in row.items()
                          if k.lower() in kinds})
        for index in t.get("deleted", []):
            dbf.delete(table[index])
        table.close()


main()
