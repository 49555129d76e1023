/*
 * Builds the JSON texts for an odometer reading and its work description, and picks the few values
 * needed out of the replies. A reading is first made as separate lines, which joinedBody() turns
 * into the bytes to send, while a description is dumped in one go. The reply readers that expect
 * JSON go through parsed(), so malformed text ends as nullopt or false instead of an exception. No
 * state is kept between calls.
 */
#include "carpass/jsonbodies.h"

#include "carpass/carpasstables.h"

#include <nlohmann/json.hpp>

namespace carpass {

namespace {

using nlohmann::ordered_json;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString member(const char *name, const ordered_json &value)
{
    // Name and value both pass through the serialiser, which does the quoting and escaping: a text
    // gives "vin":"AB", a number stays bare as in "odometerReading":45000.
    return QString::fromStdString(ordered_json(name).dump() + ":" + value.dump());
}

std::optional<ordered_json> parsed(const QByteArray &reply)
{
    // The last argument turns exceptions off; a syntax error then yields a discarded value, which
    // the next test catches together with arrays and bare values.
    ordered_json j = ordered_json::parse(reply.begin(), reply.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

QString textOf(const ordered_json &object, const char *name)
{
    // A missing member and one that is not text both give a null string, so callers cannot tell
    // them from an empty text.
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                 : QString();
}

// The first `description` object, at the top or in one of the issues.
const ordered_json *firstDescription(const ordered_json &answer)
{
    // The pointer returned points into the answer passed in, so that object must outlive its use.
    // A description at the top wins over those in the issues.
    const auto top = answer.find("description");
    if (top != answer.end() && top->is_object())
        return &*top;
    const auto issues = answer.find("issues");
    if (issues == answer.end() || !issues->is_array())
        return nullptr;
    for (const ordered_json &issue : *issues) {
        if (!issue.is_object())
            continue;
        const auto d = issue.find("description");
        if (d != issue.end() && d->is_object())
            return &*d;
    }
    return nullptr;
}

} // namespace

QString enterpriseId(const QString &btwnummer)
{
    const QString id = btwnummer.trimmed();
    // The length is taken after trimming: " 123456789" becomes "0123456789", while ten characters
    // pass unchanged.
    return id.size() == 9 ? QStringLiteral("0") + id : id;
}

QStringList observationLines(const Observation &o)
{
    const QStringList members{
            member("vin", utf8(o.vin.trimmed())),
            member("odometerReadingDate",
                   utf8(o.readingDate.toString(QStringLiteral("yyyy-MM-dd")))),
            member("odometerReading", o.km),
            member("observationType", "REPAIR_MAINTENANCE_SERVICE"),
            member("enterpriseOrganisation", utf8(o.enterpriseId)),
            member("enteredOrganisation", utf8(o.senderId)),
    };
    QStringList lines{QStringLiteral("{")};
    // JSON allows no comma after the last member, so that line goes without one.
    for (int i = 0; i < members.size(); ++i)
        lines << members[i] + (i + 1 < members.size() ? QStringLiteral(",") : QString());
    lines << QStringLiteral("}");
    return lines;
}

QByteArray joinedBody(const QStringList &lines)
{
    return lines.join(QString()).toUtf8();
}

QByteArray descriptionBody(const QList<Activity> &activities)
{
    ordered_json body;
    ordered_json list = ordered_json::array();
    if (activities.isEmpty()) {
        // Returns from its own branch, because first() further down needs a list that is not
        // empty.
        list.push_back({{"mainActivity", "MAINTENANCE"}, {"subActivity", "PERIODIC_MAINTENANCE"}});
        body["activities"] = list;
        body["jobDescriptions"] = ordered_json::array({"jaarlijks onderhoud"});
        return QByteArray::fromStdString(body.dump());
    }
    const Activity *tyres = nullptr;
    for (const Activity &a : activities) {
        list.push_back(
                {{"mainActivity", utf8(a.en1.trimmed())}, {"subActivity", utf8(a.en2.trimmed())}});
        // Only the first tyre activity fills `tyres`; later ones are still listed as activities.
        if (!tyres && isTyreActivityCode(a.en2))
            tyres = &a;
    }
    body["activities"] = list;
    body["jobDescriptions"] = ordered_json::array({utf8(activities.first().werk1.trimmed())});
    if (tyres) {
        ordered_json t;
        t["brand"] = utf8(tyres->tmerk.trimmed());
        t["size"] = tyres->tr;
        t["type"] = utf8(tyres->tt.trimmed());
        t["quantity"] = tyres->tn;
        body["tyres"] = ordered_json::array({t});
    }
    return QByteArray::fromStdString(body.dump());
}

std::optional<QString> requestGuid(const QByteArray &reply)
{
    const std::optional<ordered_json> j = parsed(reply);
    if (!j)
        return std::nullopt;
    const auto it = j->find("requestGuid");
    if (it == j->end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool plainGuid(const QString &guid)
{
    if (guid.isEmpty())
        return false;
    for (const QChar c : guid) {
        // Plain ASCII ranges, so accented letters fail, as do "/" and "?", which would alter a URL
        // path.
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                        || (c >= u'0' && c <= u'9') || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<StatusAnswer> statusAnswer(const QByteArray &reply)
{
    const std::optional<ordered_json> j = parsed(reply);
    if (!j)
        return std::nullopt;
    StatusAnswer out;
    out.status = textOf(*j, "status");
    if (const ordered_json *d = firstDescription(*j)) {
        out.nl = textOf(*d, "nl");
        out.fr = textOf(*d, "fr");
    }
    return out;
}

bool descriptionAccepted(const QByteArray &reply)
{
    const std::optional<ordered_json> j = parsed(reply);
    if (!j)
        return false;
    const auto it = j->find("errors");
    // The member must be present: {"errors":null} is accepted, {} and {"errors":[]} are not.
    return it != j->end() && it->is_null();
}

QString firstLine(const QByteArray &reply, int n)
{
    QString text = QString::fromUtf8(reply);
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        text.truncate(end);
    // Cutting at the line feed first leaves the carriage return at the end: "ab\r\ncd" becomes
    // "ab\r", then "ab".
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.left(n);
}

} // namespace carpass
