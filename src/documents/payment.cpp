/*
 * Turns a header's payment code into a paid mark and display texts, and builds the payment
 * reference from a document number. The readings of the code go through code(), so lower case and
 * an empty field are dealt with in one place.
 */
#include "documents/payment.h"

namespace documents::payment {

QChar code(const QString &betaling)
{
    return betaling.isEmpty() ? None : betaling.at(0).toUpper();
}

bool marksPaid(const QString &betaling)
{
    const QChar c = code(betaling);
    return c == Cash || c == Card;
}

QString optionText(const QString &betaling, bool french)
{
    const QChar c = code(betaling);
    if (c == Cash)
        return french ? QStringLiteral("Cash") : QStringLiteral("Contant");
    if (c == Transfer)
        return french ? QStringLiteral("Virement") : QStringLiteral("Overschrijving");
    if (c == Card)
        return QStringLiteral("Bancontact");
    if (c == NotFinished)
        return french ? QStringLiteral("Facture ouverte") : QStringLiteral("Nog niet afgewerkt");
    return french ? QStringLiteral("Non mention.") : QStringLiteral("Geen vermelding");
}

QString listText(const QString &betaling)
{
    const QChar c = code(betaling);
    if (c == Cash)
        return QStringLiteral("Cash");
    if (c == Transfer)
        return QStringLiteral("Overschrijving");
    if (c == Card)
        return QStringLiteral("Bancontact");
    return {};
}

} // namespace documents::payment

namespace documents {

QString structuredReference(qint64 factnr)
{
    // The slices below count on exactly eight digits; padding lengthens a short number but does
    // not shorten a long one.
    const QString digits = QString::number(factnr).rightJustified(8, u'0');
    const qint64 rest = factnr % 97;
    // For 20240001 the remainder is 78, which gives +++002/0240/00178+++.
    const QString check = QString::number(rest == 0 ? 97 : rest).rightJustified(2, u'0');
    return QStringLiteral("+++00") + digits.left(1) + u'/' + digits.mid(1, 4) + u'/'
           + digits.mid(5, 3) + check + QStringLiteral("+++");
}

} // namespace documents
