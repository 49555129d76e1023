#!/usr/bin/python3
"""Adds used-car sales to an install for bench/print_bench, with python3-dbf: one buyer, one
car in slot 9's table, one invoice header with its sale line and one warranty record a sale.
Every other car has its 12 months of warranty. The configuration prints through the report
templates with the conditions of sale and warranty records ("report"), or directly ("direct").

Usage: usedcar_sales_gen.py DATA_DIR COUNT report|direct
DATA_DIR is the data/ folder of an install made by tarvinit.
"""
import datetime
import os
import sys

import dbf

FIRST = 20269000


def table(data, name):
    t = dbf.Table(os.path.join(data, name + '.dbf'), codepage='cp1252')
    t.open(dbf.READ_WRITE)
    return t


def configure(data, technology):
    with table(data, 'fcvar') as fcvar:
        for record in fcvar:
            eserver = list((record.eserver or '').ljust(30))
            eserver[0:2] = list('00' if technology == 'report' else '20')
            eserver[10] = '1'   # the conditions of sale behind the invoice
            eserver[21] = '1'   # warranty records
            dbf.write(record, eserver=''.join(eserver).rstrip())
            break


def main(data, count, technology):
    configure(data, technology)
    buyers = table(data, 'klanten')
    cars = table(data, 'okkazie')
    headers = table(data, 'factuur')
    lines = table(data, 'verkoop')
    warranties = table(data, 'garantie')
    day = datetime.date(2026, 3, 2)
    try:
        for i in range(count):
            number = FIRST + i
            plate = '1-USD-%03d' % i
            name = 'Koper %03d' % i
            french = i % 4 == 3
            vat_car = i % 3 != 0
            price = 9000 + 137 * i
            when = day + datetime.timedelta(days=i % 200)
            buyers.append(dict(nummerpl=plate, klantnaam=name, straat='Stationsstraat %d' % i,
                               postcode='9000', plaats='9000 Gent', frans=french,
                               telefoon='09 222 %02d %02d' % (i // 100, i % 100)))
            cars.append(dict(indatum=when - datetime.timedelta(days=30),
                             merk='Merk Model %d' % (i % 17), chassis='WVWZZZ1KZ%08d' % i,
                             cilinder='1598', kw='85', kmstand=40000 + 311 * i, brandstof='D',
                             diesel=True, co2=119, kleur='grijs', bandenmaat='205/55R16',
                             ingebruik=datetime.date(2019, 1 + i % 12, 1), catprijs=price,
                             aankoopeur=price - 1500, btwwagen=vat_car, btw=21 if vat_car else 0,
                             factnr=number, factdat=when, klantnaam=name, levdatum=when,
                             okkdoc=True, okkcarp=True, sel='3', okkgar=i % 2 == 0,
                             okkgarkma=5000))
            headers.append(dict(factnr=number, factdatum=when, nummerpl=plate,
                                type='okkazbtw' if vat_car else 'okkaz  0', klantnaam=name,
                                straat='Stationsstraat %d' % i, plaats='9000 Gent',
                                frans=french, btwvoet=21, betaald=True, self='D',
                                merk='Merk Model %d' % (i % 17), fckm=40000 + 311 * i,
                                factopm='Winterbanden meegeleverd.\r\nAfgehaald door de koper.'
                                if i % 5 == 0 else ''))
            lines.append(dict(factnr=number, beschrijf='okkazie op ' + when.strftime('%d/%m/%Y'),
                              arteuros=price))
            warranties.append(dict(factnr=number, datond1=when, kmond1=40000 + 311 * i,
                                   datond2=when + datetime.timedelta(days=365),
                                   kmond2=55000 + 311 * i, opmond1='Onderhoud uitgevoerd',
                                   opmsl1='kras op de achterbumper'))
    finally:
        for t in (buyers, cars, headers, lines, warranties):
            t.close()
    print('%d used-car sales %d..%d, %s printing' % (count, FIRST, FIRST + count - 1, technology))


if __name__ == '__main__':
    if len(sys.argv) != 4 or sys.argv[3] not in ('report', 'direct'):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
