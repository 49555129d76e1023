#!/usr/bin/python3
"""Writes the conformance tables in tests/data/conformance with python3-dbf, and beside each
X.dbf the X.json that python3-dbfread reads from it. A few files are patched afterwards to carry
quirks seen in real tables. Run it again only to change the cases; its outputs are committed.

Usage: make_conformance.py [OUTPUT_DIR]
"""
import datetime
import glob
import json
import os
import sys
from decimal import Decimal

import dbf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dbf_to_json import table_json  # noqa: E402

D = datetime.date
T = datetime.datetime


def write(path, specs, rows, dbf_type, codepage='cp1252', memo_size=64, deleted=()):
    table = dbf.Table(path, specs, dbf_type=dbf_type, codepage=codepage, memo_size=memo_size)
    table.open(dbf.READ_WRITE)
    for row in rows:
        table.append(row)
    for index in deleted:
        dbf.delete(table[index])
    table.close()


def patch(path, offset, data):
    with open(path, 'r+b') as f:
        f.seek(offset)
        f.write(data)


def header_field_count(path):
    with open(path, 'rb') as f:
        head = f.read(32)
        count = 0
        while True:
            d = f.read(32)
            if not d or d[0] == 0x0D:
                return count
            count += 1


def dbase3(out):
    specs = 'name C(20); amount N(8,2); qty N(5,0); born D; paid L; ratio F(10,3)'
    rows = [
        ('Garage Peeters', Decimal('1234.50'), 3, D(1987, 6, 15), True, 0.125),
        ('Citroën Bâle', Decimal('-12.05'), -7, D(2000, 2, 29), False, -1.5),
        ('   leading blanks', Decimal('0.00'), 0, D(1999, 12, 31), True, 0),
        ('', None, None, None, None, None),
        ('deleted one', Decimal('99999.99'), 99999, D(2024, 1, 1), False, 123456.789),
        ('Œuvre – “quoted” €', Decimal('-999.99'), -9999, D(1900, 1, 1), True, 0.001),
        ('exactly twenty chars', Decimal('0.01'), 1, D(2099, 12, 31), False, None),
    ]
    write(os.path.join(out, 'db3_plain.dbf'), specs, rows, 'db3', deleted=(4,))

    memo_rows = [
        ('short', 'one line'),
        ('empty', ''),
        ('two blocks', 'Lijn %d van het bestek, één keer.\r\n' * 20 % tuple(range(20))),
        ('deleted', 'gone but kept'),
        ('exact', 'x' * 510),
    ]
    write(os.path.join(out, 'db3_memo.dbf'), 'label C(12); note M', memo_rows, 'db3',
          deleted=(3,))


def foxpro(out):
    memos = [
        ('none', ''),
        ('one', 'a'),
        ('fills one block', 'b' * 56),
        ('spills over', 'c' * 57),
        ('several', ''.join('Regel %02d: vervangen remblokken en schijven.\r\n' % i
                            for i in range(40))),
        ('accents', 'Citroën Bâle — façade, Renée, Æsop'),
        ('deleted', 'd' * 130),
    ]
    specs = 'label C(16); note M; total N(10,2)'
    rows = [(a, b, Decimal(i) * Decimal('10.25')) for i, (a, b) in enumerate(memos)]
    write(os.path.join(out, 'fp_memo64.dbf'), specs, rows, 'fp', memo_size=64, deleted=(6,))
    write(os.path.join(out, 'fp_memo512.dbf'), specs, rows[:5], 'fp', memo_size=512,
          deleted=(1,))
    write(os.path.join(out, 'fp_memo1.dbf'), specs, rows[:5], 'fp', memo_size=1)


def visual(out):
    specs = ('code I; price Y; stamp T; weight B; name C(10); amount N(9,2); day D; '
             'flag L; note M')
    rows = [
        (1, Decimal('12.3456'), T(2021, 3, 4, 5, 6, 7), 1.25, 'abc', Decimal('5.50'),
         D(2021, 3, 4), True, 'een memo'),
        (-2147483647, Decimal('-92233720368.5477'), T(1999, 12, 31, 23, 59, 59), -0.1,
         'min', Decimal('-9999.99'), D(1, 1, 1), False, 'x' * 200),
        (2147483646, Decimal('92233720368.5477'), T(2000, 1, 1, 0, 0, 0), 1e300,
         'max', Decimal('999999.99'), D(9999, 12, 31), True, ''),
        (0, Decimal('0'), None, 0.0, '', None, None, None, ''),
        (42, Decimal('0.0001'), T(2024, 2, 29, 12, 0, 0), 3.141592653589793, 'deleted',
         Decimal('1.01'), D(2024, 2, 29), False, 'weg'),
    ]
    path = os.path.join(out, 'vfp_types.dbf')
    write(path, specs, rows, 'vfp', memo_size=64, deleted=(4,))
    # python3-dbf refuses the ends of the int32 range; two codes get them by hand.
    with open(path, 'rb') as f:
        head = f.read(12)
    header_length = int.from_bytes(head[8:10], 'little')
    record_length = int.from_bytes(head[10:12], 'little')
    patch(path, header_length + record_length + 1, (-2**31).to_bytes(4, 'little', signed=True))
    patch(path, header_length + 2 * record_length + 1, (2**31 - 1).to_bytes(4, 'little'))

    # 0x31 and 0x32 keep the layout of 0x30 for these types.
    small = 'code I; name C(8)'
    write(os.path.join(out, 'vfp_autoinc.dbf'), small, [(1, 'een'), (2, 'twee')], 'vfp')
    patch(os.path.join(out, 'vfp_autoinc.dbf'), 0, b'\x31')
    write(os.path.join(out, 'vfp_varchar.dbf'), small, [(7, 'zeven')], 'vfp')
    patch(os.path.join(out, 'vfp_varchar.dbf'), 0, b'\x32')


def code_pages(out):
    rows = [('Citroën Bâle',), ('Señor Ñandú',), ('Straße, Øresund',), ('Ça, déjà vu?',),
            ('¿½ ¼ «ß»',)]
    write(os.path.join(out, 'cp850_text.dbf'), 'name C(20)', rows, 'db3', codepage='cp850')
    rows437 = [r for r in rows if 'Ø' not in r[0]] + [('αßΓπΣσµτ ±≥≤÷≈°',), ('┌─┐│└┘╔═╗',)]
    write(os.path.join(out, 'cp437_text.dbf'), 'name C(20)', rows437, 'db3', codepage='cp437')


def quirks(out):
    # No code page mark: read as Windows-1252.
    path = os.path.join(out, 'quirk_cp0.dbf')
    write(path, 'name C(20)', [('€ café ‰',), ('Š ž Ÿ',)], 'db3')
    patch(path, 29, b'\x00')

    # dBase III leaves the field offsets 0.
    path = os.path.join(out, 'quirk_offsets0.dbf')
    write(path, 'a C(3); b N(4,1); c D', [('abc', 1.5, D(2020, 5, 6)), ('x', -2, None)], 'db3')
    for i in range(header_field_count(path)):
        patch(path, 32 + 32 * i + 12, b'\x00\x00\x00\x00')

    # python3-dbf ends dBase III tables with 0x1A and FoxPro ones without; here a Visual
    # FoxPro table that has the mark.
    path = os.path.join(out, 'quirk_eof1a.dbf')
    write(path, 'a C(5); n N(3,0)', [('one', 1), ('two', 2)], 'vfp')
    with open(path, 'ab') as f:
        f.write(b'\x1a')

    # The structural index flag set without an index file.
    path = os.path.join(out, 'quirk_cdxflag.dbf')
    write(path, 'a C(5); note M', [('one', 'memo one'), ('two', '')], 'vfp')
    patch(path, 28, b'\x01')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), 'data', 'conformance')
    os.makedirs(out, exist_ok=True)
    for old in glob.glob(os.path.join(out, '*')):
        os.remove(old)
    dbase3(out)
    foxpro(out)
    visual(out)
    code_pages(out)
    quirks(out)
    for path in sorted(glob.glob(os.path.join(out, '*.dbf'))):
        data = table_json(path)
        with open(path[:-4] + '.json', 'w', encoding='utf-8') as f:
            f.write('{"version": %d, "encoding": %s,\n "fields": [\n' % (
                data['version'], json.dumps(data['encoding'])))
            f.write(',\n'.join('  ' + json.dumps(x, ensure_ascii=False) for x in data['fields']))
            f.write('],\n "records": [\n')
            f.write(',\n'.join('  ' + json.dumps(x, ensure_ascii=False)
                               for x in data['records']))
            f.write(']}\n')


if __name__ == '__main__':
    main()
