#pragma once

#include "config/fcvar.h"
#include "documents/docline.h"
#include "store/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace app {
class RunContext;
}

namespace printing {

// The fields of the current document's header that the printers read.
struct PrintHeader
{
    qint64 factnr = 0;
    QDate factdatum;
    QString type;
    QString klantnaam;
    QString klantext;
    QString straat;
    QString plaats;
    QString klantbtw;
    QString nummerpl;
    QString merk;
    QString chassisnr;
    qint64 fckm = 0;
    QDate ingebruik;
    QString self; // fuel letter
    QString veld1;
    QString betaling;
    QString factopm;
    QString fcopm1;
    QString fcopm2;
    QString fcopm3;
    bool frans = false;
    bool btw6 = false;
    store::Decimal btwvoet;
};

// What a document printer reads, as one value: the shared variables of the print, the header
// of slot 1 with its live lines of slot 4, the customer's French flag of slot 2 and the
// configuration of slot 10.
struct PrintContext
{
    QString tarvdir;
    QString factdb = QStringLiteral("factuur");
    QString verkdb = QStringLiteral("verkoop");
    qint64 zoekfc = 0;
    bool off = false;   // quote book
    bool her = false;   // print as a copy
    bool email = false; // the print is a PDF to be mailed
    int header2 = 0;
    int header3 = 0;
    bool printheader = true;
    int printnum = 1;

    PrintHeader header;
    QList<documents::DocumentLine> lines;
    bool customerFrench = false; // `frans` of the customer in slot 2
    config::FcVar fcvar;

    // Printed in place of the stored plate (the alternative-plate print); the record keeps its own.
    std::optional<QString> plate;

    QString printedPlate() const { return plate ? *plate : header.nummerpl; }
    QString bitmapPath(const QString &file) const; // under `bitmaps` of the install directory
};

// The context of the current document: header in slot 1, lines in slot 4, customer in slot 2
// (when open), configuration in slot 10. Moves no record pointer.
PrintContext printContext(app::RunContext &ctx);

} // namespace printing
