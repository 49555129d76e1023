#pragma once

#include "platform/print/items.h"
#include "store/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// What the deed and the attestation of a purchase print, read once from the car in slot 9, the
// seller in slot 2 and the configuration in slot 10, and the way they print it: lines one
// after the other down the page, each after its advance in rows.
namespace usedcars::purchasepaper {

struct Facts
{
    // the car
    QDate indatum;
    QDate ingebruik;
    QString merk;
    QString chassis;
    QString cilinder;
    QString kw;
    QString brandstof;
    QString factopm;
    store::Decimal kmstand;
    store::Decimal aankoopeur;
    bool btwwagen = false;
    // the seller, without trailing blanks
    QString klantnaam;
    QString straat;
    QString postcode;
    QString plaats;
    QString land;
    // the configuration
    QString fcnaam;
    QString garage; // the name as printed
    int regel1 = 20;
    QString layoutLetter;
    QString bitmaps; // the folder of the letterhead and footer images
};

Facts readFacts(app::RunContext &ctx);

QString date(const QDate &date);               // day/month/year, blank for none
QString price(const store::Decimal &value);    // two decimals, no leading blanks
QString odometer(const store::Decimal &value); // whole, with " km"

// A page of lines: each line goes down by its advance and prints at its columns.
class Page
{
public:
    Page(print::PrintJob &job, double firstRow, print::Font font);

    // Down by `advance`, then `text` at `col`.
    void line(double advance, double col, const QString &text);
    // Down by `advance` only.
    void skip(double advance) { m_row += advance; }
    // On the current row, at `col`.
    void put(double col, const QString &text);
    double row() const { return m_row; }

private:
    print::PrintJob &m_job;
    double m_row;
    print::Font m_font;
};

} // namespace usedcars::purchasepaper
