/*
 * Builds the tables an invoice deletion touches and gives the tests short helpers to fill and
 * inspect them. SetUp extends the invoice book of the base fixture with six empty tables on disk
 * and a clock that stands still. The helpers that write records go through append on scratch slot
 * 30, while find and live read through slot 31, so the book in the header slot keeps its place.
 * Each of them closes its scratch slot and selects the header slot again, which is the state the
 * deletion code starts from.
 */
#pragma once

// The invoice book with the tables that hang on an invoice's number: its lines, the article
// codes, the used and new cars, the Car-Pass activities and the warranty records; today fixed.

#include "app/clock.h"
#include "carpass/carpasstables.h"
#include "codes/codestable.h"
#include "lists/invoicedeletion.h"
#include "lists_invoicelist_fixture.h"
#include "newcars/gvdwagentable.h"
#include "usedcars/okkazietable.h"

#include <QFile>

namespace liststest {

// Deletion stamps an article's last stock change with today, so the tests can expect exactly 15
// June 2026 there.
class FixedDay : public app::Clock
{
public:
    QDate today() const override { return QDate(2026, 6, 15); }
};

class DeletionFixture : public InvoiceBookFixture
{
protected:
    static constexpr int GvdwagenSlot = 17;
    static constexpr int Cp3Slot = 14;

    void SetUp() override
    {
        // The base SetUp comes first because the context and the folder used below belong to it.
        InvoiceBookFixture::SetUp();
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def : {documents::verkoopTable(),
                                           codes::codesTable(),
                                           usedcars::okkazieTable(),
                                           newcars::gvdwagenTable(),
                                           carpass::cp3Table(),
                                           usedcars::garantieTable()}) {
            // A table has to be defined in the work areas as well as created on disk before the
            // helpers can open it by name.
            areas.define(def);
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
        }
        ctx->services.clock = std::make_shared<FixedDay>();
        areas.select(app::slot::header);
    }

    // Appends a record to the table through a scratch slot, closed again after.
    void append(const QString &table,
                const QList<std::pair<const char16_t *, store::Value>> &fields)
    {
        store::WorkAreas &areas = ctx->workAreas();
        const int scratch = 30;
        // The ASSERT macros work only in functions that return void, so append reports its own
        // failures; find and live return a value and signal a table that does not open through
        // that value.
        ASSERT_TRUE(areas.use(scratch, table).ok());
        store::WorkArea &a = areas[scratch];
        ASSERT_TRUE(a.appendBlank().ok());
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(a.replace(name, value).ok()) << s(QString::fromUtf16(name));
        areas.close(scratch);
        areas.select(app::slot::header);
    }

    // The quantity is given in hundredths to stay exact: 150 is stored as 1.50 and 99999 as
    // 999.99.
    void addLine(qint64 factnr, const QString &artikel, qint64 hundredths)
    {
        append(QStringLiteral("verkoop"),
               {{u"factnr", store::Decimal::fromInt(factnr)},
                {u"artikel", artikel},
                {u"aantal", store::Decimal::fromUnits(hundredths, 2)}});
    }
    // The voorraad flag decides whether a deletion books stock back for the article. The last
    // change starts at 2 January 2025, well apart from the fixed today, so a test can tell a
    // touched article from an untouched one.
    void addCode(const QString &artikel, int stock, bool voorraad)
    {
        append(QStringLiteral("codes"),
               {{u"artikel", artikel},
                {u"artstock", store::Decimal::fromInt(stock)},
                {u"voorraad", voorraad},
                {u"artlast", QDate(2025, 1, 2)}});
    }
    // Fills in the sale data that putting a car back in stock must empty again. With factnr 0 the
    // record stands for a car that is not sold.
    void addCar(const QString &table, qint64 factnr, const QString &merk)
    {
        QList<std::pair<const char16_t *, store::Value>> fields{
                {u"factnr", store::Decimal::fromInt(factnr)},
                {u"factdat", QDate(2026, 3, 5)},
                {u"klantnaam", QStringLiteral("Koper")},
                {u"merk", merk}};
        // Only a used car gets this second name field, so its emptying is checked for okkazie
        // alone.
        if (table == u"okkazie")
            fields.append({u"klantext", QStringLiteral("bvba")});
        append(table, fields);
    }
    void addKeyed(const QString &table, qint64 factnr)
    {
        append(table, {{u"factnr", store::Decimal::fromInt(factnr)}});
    }

    // A live record's fields of the table, by the first that matches; empty when none.
    struct Seen
    {
        bool found = false;
        qint64 factnr = 0;
        QDate factdat;
        QString klantnaam;
        QString klantext;
        QString merk;
        QString artstock;
        QDate artlast;
    };
    // The field is compared trimmed, but otherwise exactly and with regard to case. Only the
    // members that the table has a field for are meaningful: artstock and artlast for codes, the
    // sale data for the cars. A table that does not open gives the same empty result as no match.
    Seen find(const QString &table, const QString &field, const QString &text)
    {
        store::WorkAreas &areas = ctx->workAreas();
        const int scratch = 31;
        Seen seen;
        if (!areas.use(scratch, table).ok())
            return seen;
        store::WorkArea &a = areas[scratch];
        if (a.locate([&](const store::WorkArea &r) { return r.text(field).trimmed() == text; })) {
            seen.found = true;
            seen.factnr = a.number(u"factnr").toInt();
            seen.factdat = a.date(u"factdat");
            seen.klantnaam = a.text(u"klantnaam");
            seen.klantext = a.text(u"klantext");
            seen.merk = a.text(u"merk");
            seen.artstock = a.number(u"artstock").toString(2);
            seen.artlast = a.date(u"artlast");
        }
        areas.close(scratch);
        areas.select(app::slot::header);
        return seen;
    }
    // Counts by walking the whole table. A table that does not open gives -1, so that a test
    // expecting 0 cannot pass by mistake.
    int live(const QString &table, qint64 factnr)
    {
        store::WorkAreas &areas = ctx->workAreas();
        const int scratch = 31;
        if (!areas.use(scratch, table).ok())
            return -1;
        store::WorkArea &a = areas[scratch];
        int n = 0;
        for (a.goTop(); !a.eof(); a.skip())
            n += a.number(u"factnr").toInt() == factnr ? 1 : 0;
        areas.close(scratch);
        areas.select(app::slot::header);
        return n;
    }

    // The invoice current in slot 1.
    void current(qint64 factnr)
    {
        ASSERT_TRUE(book().locate([factnr](const store::WorkArea &a) {
            return a.number(u"factnr").toInt() == factnr;
        }));
    }

    // Creates the folders on the way, so a test can name an archive path such as facturen/2026
    // directly. The file is closed when f goes out of scope.
    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty, so the tests compare with contents that are not empty.
    QByteArray readFile(const QString &relative)
    {
        QFile f(dir.filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace liststest
