/*
 * Writes the SOAP requests that register a reading or ask its status, and reads the replies. Both
 * requests come from envelope(), which puts the fields written by a callback inside the common
 * wrapping and returns the XML as lines. soapReply() looks for known element names at any depth,
 * so the same reader handles ordinary answers and faults.
 */
#include "carpass/soapbodies.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace carpass {

namespace {

const QString envelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QStringList envelope(const QString &namespaceUri,
                     const QString &operation,
                     const std::function<void(QXmlStreamWriter &)> &fields)
{
    QString text;
    QXmlStreamWriter w(&text);
    // The formatting supplies the line breaks on which the text is split below; with an indent of
    // 0 the lines have no leading blanks.
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(0);
    // Declared ahead of the first element, so both namespaces land on Envelope with these prefixes
    // instead of generated ones.
    w.writeNamespace(envelopeNs, QStringLiteral("soapenv"));
    w.writeNamespace(namespaceUri, QStringLiteral("prof"));
    w.writeStartElement(envelopeNs, QStringLiteral("Envelope"));
    w.writeEmptyElement(envelopeNs, QStringLiteral("Header"));
    w.writeStartElement(envelopeNs, QStringLiteral("Body"));
    w.writeStartElement(namespaceUri, operation);
    // Written without a namespace, so `request` and the fields in it carry no prefix, unlike the
    // operation around them.
    w.writeStartElement(QStringLiteral("request"));
    // The callback must close whatever it opens: the four end calls below belong to request,
    // operation, Body and Envelope.
    fields(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    QStringList lines = text.split(QLatin1Char('\n'));
    // A break at the start or end of the text leaves an empty piece after the split.
    lines.removeAll(QString());
    return lines;
}

} // namespace

QStringList registrationLines(const QString &namespaceUri, const SoapReading &r)
{
    return envelope(
            namespaceUri, QStringLiteral("registerOdometerReading"), [&](QXmlStreamWriter &w) {
                w.writeTextElement(QStringLiteral("correction"),
                                   r.correction ? QStringLiteral("true") : QStringLiteral("false"));
                w.writeTextElement(QStringLiteral("vin"), r.vin.trimmed());
                w.writeTextElement(QStringLiteral("odometerReading"), QString::number(r.km));
                w.writeTextElement(QStringLiteral("dataTypeId"), QStringLiteral("120"));
                w.writeTextElement(QStringLiteral("odometerReadingDate"),
                                   r.readingDate.toString(Qt::ISODate));
                w.writeTextElement(QStringLiteral("enterpriseOrganisationId"), r.enterpriseId);
                w.writeTextElement(QStringLiteral("enteredOrganisationId"), r.senderId);
                // The issue id goes along only with a correction; a first registration has no such
                // element.
                if (r.correction)
                    w.writeTextElement(QStringLiteral("issueId"), r.issueId);
            });
}

QStringList statusLines(const QString &namespaceUri, const QString &requestId)
{
    return envelope(
            namespaceUri, QStringLiteral("requestOdometerReadingStatus"), [&](QXmlStreamWriter &w) {
                w.writeTextElement(QStringLiteral("requestId"), requestId);
            });
}

SoapReply soapReply(const QByteArray &reply)
{
    SoapReply out;
    // Pairs an element name with the field that takes its text. `seen` takes its size from this
    // table, so a new element needs only a new row.
    const std::pair<const char16_t *, QString *> wanted[] = {
            {u"status", &out.status},
            {u"requestId", &out.requestId},
            {u"faultstring", &out.faultString},
            {u"requestStatus", &out.requestStatus},
            {u"issueType", &out.issueType},
            {u"issueId", &out.issueId},
            {u"description", &out.description},
    };
    bool seen[std::size(wanted)] = {};
    QXmlStreamReader r(reply);
    // What was read before a fault in the XML still counts; the rest stays empty.
    while (!r.atEnd() && r.readNext() != QXmlStreamReader::Invalid) {
        if (!r.isStartElement())
            continue;
        for (std::size_t i = 0; i < std::size(wanted); ++i) {
            // Names are compared whole and without prefix, so `status` does not match
            // `requestStatus`. Only the first element of each name counts, even if it is empty.
            if (seen[i] || r.name() != QStringView(wanted[i].first))
                continue;
            // Reading the text moves on to the element's end tag and includes its children's text,
            // so a wanted name nested inside is not picked up separately.
            seen[i] = true;
            *wanted[i].second = r.readElementText(QXmlStreamReader::IncludeChildElements);
            break;
        }
    }
    return out;
}

} // namespace carpass
