#pragma once

// Document books on disk for the document tests: the tables are created empty in a temporary
// directory and opened by name through work areas that know their definitions.

#include "documents/docline.h"
#include "gtest_printers.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

namespace doctest {

// Creates the table of the definition in dir, defines it and opens it in the slot.
inline void openNew(const QTemporaryDir &dir,
                    store::WorkAreas &areas,
                    int slot,
                    const store::TableDef &def)
{
    store::Error error;
    ASSERT_TRUE(store::Table::create(
            dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
            << error.reason.toStdString();
    areas.define(def);
    areas.setSearchPath({dir.path()});
    error = areas.use(slot, def.name);
    ASSERT_TRUE(error.ok()) << error.reason.toStdString();
}

inline void addHeader(store::WorkArea &headers, qint64 number, const QString &type = {})
{
    ASSERT_TRUE(headers.appendBlank().ok());
    ASSERT_TRUE(headers.replace(u"factnr", store::Decimal::fromInt(number)).ok());
    ASSERT_TRUE(headers.replace(u"type", type).ok());
}

// A line as a test writes it: code, quantity, unit price, discount, VAT percentage.
struct Line
{
    const char *artikel;
    const char *aantal;
    const char *arteuros;
    const char *artkort;
    const char *artbtw;

    documents::DocumentLine toDocumentLine() const
    {
        documents::DocumentLine l;
        l.artikel = QString::fromLatin1(artikel);
        l.aantal = dec(aantal);
        l.arteuros = dec(arteuros);
        l.artkort = dec(artkort);
        l.artbtw = dec(artbtw);
        return l;
    }
};

inline void addLine(store::WorkArea &lines, qint64 number, const Line &line)
{
    ASSERT_TRUE(lines.appendBlank().ok());
    ASSERT_TRUE(lines.replace(u"factnr", store::Decimal::fromInt(number)).ok());
    ASSERT_TRUE(lines.replace(u"artikel", QString::fromLatin1(line.artikel)).ok());
    ASSERT_TRUE(lines.replace(u"aantal", dec(line.aantal)).ok());
    ASSERT_TRUE(lines.replace(u"arteuros", dec(line.arteuros)).ok());
    ASSERT_TRUE(lines.replace(u"artkort", dec(line.artkort)).ok());
    ASSERT_TRUE(lines.replace(u"artbtw", dec(line.artbtw)).ok());
}

} // namespace doctest
