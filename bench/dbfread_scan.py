#!/usr/bin/python3
"""Opens a table with python3-dbfread and reads every field of every record, as
bench/store_bench does with the store; prints the time taken.

Usage: dbfread_scan.py TABLE.dbf
"""
import datetime
import numbers
import sys
import time

import dbfread


def main(path):
    start = time.perf_counter()
    table = dbfread.DBF(path, encoding='cp1252')
    records = 0
    total = 0
    text = 0
    days = 0
    for record in table:
        records += 1
        for value in record.values():
            if isinstance(value, str):
                text += len(value)
            elif isinstance(value, (datetime.date, datetime.datetime)):
                # Dates (and date-times) are no numbers: their day counts on their own.
                days += value.toordinal()
            elif isinstance(value, bytes):
                text += len(value)
            elif isinstance(value, numbers.Number):
                total += float(value)
    elapsed = time.perf_counter() - start
    print('dbfread: %d records, open and scan %.0f ms (checksum %d %.2f %d)'
          % (records, elapsed * 1000, text, total, days))


if __name__ == '__main__':
    main(sys.argv[1])
