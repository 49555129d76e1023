#include "docflow/pdfnames.h"

namespace documents::pdfnames {

namespace {

QDate dated(const QDate &factdatum)
{
    return factdatum.isValid() ? factdatum : QDate::currentDate();
}

QString named(const QString &prefix, const QString &klantnaam, const QDate &factdatum)
{
    return QStringLiteral("facturen/") + prefix + fileNamePart(klantnaam)
           + dated(factdatum).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".pdf");
}

QString estimateFile(const QString &klantnaam, const QDate &factdatum)
{
    return named(QStringLiteral("bestek"), klantnaam, factdatum);
}

const QString QuoteFile = QStringLiteral("facturen/offerte.pdf");

} // namespace

namespace {

bool unfit(const QChar c)
{
    // Reserved on Windows or a path separator anywhere; control characters nowhere belong.
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    return c.category() == QChar::Other_Control || forbidden.contains(c);
}

} // namespace

QString namedFilePart(const QString &klantnaam)
{
    QString out;
    for (const QChar c : klantnaam) {
        if (!unfit(c))
            out.append(c);
    }
    out = out.trimmed();
    // A leading dot hides the file or climbs a folder; a trailing one does not survive on
    // every system. Blanks freed by a dropped dot go as well.
    while (out.startsWith(u'.') || out.endsWith(u'.')) {
        out = out.startsWith(u'.') ? out.mid(1) : out.chopped(1);
        out = out.trimmed();
    }
    return out;
}

QString fileNamePart(const QString &klantnaam)
{
    QString out;
    for (const QChar c : klantnaam) {
        if (c.isSpace() || unfit(c))
            continue;
        out.append(c);
    }
    // "." and ".." as a whole name, or a trailing dot, do not survive on every system.
    while (out.endsWith(u'.'))
        out.chop(1);
    return out;
}

QString invoiceFile(const QDate &factdatum, qint64 number)
{
    return QStringLiteral("facturen/%1/factuur%2.pdf")
            .arg(dated(factdatum).year(), 4, 10, QChar(u'0'))
            .arg(number < 0 ? -number : number);
}

QString pdfFile(Purpose purpose,
                Book book,
                const QString &type,
                const QString &klantnaam,
                const QDate &factdatum,
                qint64 number)
{
    const QString head = type.toUpper();
    switch (purpose) {
    case Purpose::Mail:
        if (head.startsWith(u"BEST"))
            return estimateFile(klantnaam, factdatum);
        if (head.startsWith(u"LEVE"))
            return named(QStringLiteral("lev"), klantnaam, factdatum);
        if (head.startsWith(u"OFF"))
            return QuoteFile;
        // A quote-book document of any other type (a letterhead type) is mailed as the quote
        // book's own file: its number may well be an invoice's number too.
        return book == Book::Invoices ? invoiceFile(factdatum, number) : QuoteFile;
    case Purpose::ViewFirst:
        if (book == Book::Invoices)
            return invoiceFile(factdatum, number);
        if (head.startsWith(u"BEST") || head.startsWith(u"LEVE"))
            return estimateFile(klantnaam, factdatum);
        return QuoteFile;
    case Purpose::Archive:
        return book == Book::Invoices ? invoiceFile(factdatum, number) : QString();
    }
    return {};
}

} // namespace documents::pdfnames
