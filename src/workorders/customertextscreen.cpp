/*
 * Runs a character screen on the current customer record: tables of entries are painted, then
 * visited in order, and a changed field is written as its entry is left. Plate, VAT number and
 * remark are handled separately, between and after those tables. Escape skips the entries that
 * remain, but the tidying of the text fields and the plate change still run. A new plate is
 * checked for length and duplicates, then written to invoices, quotes and customer in one unit of
 * work. The free functions convert VAT number and remark between their stored and entry forms.
 */
#include "workorders/customertextscreen.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/blanks.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QRegularExpression>

namespace lists {

namespace {

using customers::withoutLeadingBlanks;
using customers::withoutTrailingBlanks;

constexpr int remarkCount = 4;
constexpr int minimumPlate = 5;
constexpr int quoteSlot = 9; // `offerte` while a plate is renamed
const QString vatPrefix = QStringLiteral("BE 0");
const QString dateMask = QStringLiteral("99/99/9999");

enum class Kind { Text, Date, Logical };

// One entry of the screen, bound to its field; the label left of it.
struct Entry
{
    int row;
    int labelCol;
    // Null for no label, as for `postcode` and `plaats`.
    const char16_t *label;
    int col;
    const char16_t *field;
    int width;
    Kind kind = Kind::Text;
    // Text behind the field, such as a unit; null for none.
    const char16_t *after = nullptr;
};

// In the order they are visited, after the plate and before the VAT number and remark.
const Entry beforeVat[] = {
        {2, 0, u"        Naam :", 15, u"klantnaam", 32},
        {3, 0, u"        Adres:", 15, u"straat", 32},
        {4, 0, nullptr, 15, u"postcode", 12},
        {4, 0, nullptr, 28, u"plaats", 25},
};
const Entry dealerEntry{5, 0, u"Handelaar (T/F):", 17, u"handelaar", 1, Kind::Logical};
const Entry phones[] = {
        {6, 0, u"    GSM:", 9, u"gsm", 15},
        {6, 26, u"    Tel:", 35, u"telefoon", 15},
        {6, 52, u"   Fax:", 60, u"fax", 15},
};
const Entry afterVat[] = {
        {7, 26, u"E-mail:", 34, u"email", 40},
        {9, 0, u"Merk      :", 12, u"merk", 16},
        {9, 30, u"Model/type     :", 47, u"model", 20},
        {10, 0, u"Chassisnr :", 12, u"chassisnr", 17},
        {10, 40, u"1\u00BAinschrijving :", 57, u"ingebruik", 10, Kind::Date},
        {11, 0, u"Cilinder  :", 12, u"cilinder", 4, Kind::Text, u"cc"},
        {11, 40, u"Brandstof      :", 57, u"brandstof", 1, Kind::Text, u"(B/D)"},
        {12, 0, u"Vermogen  :", 12, u"kw", 3, Kind::Text, u"KWatt"},
        {12, 40, u"Banden    :", 52, u"bandenmaat", 16},
        {13, 0, u"Kleur          :", 17, u"kleur", 20},
        {13, 40, u"Motor code:", 52, u"motornr", 12},
        {14, 0, u"Sleutel nr     :", 17, u"sleutelnr", 8},
};
constexpr int plateRow = 1;
constexpr int plateCol = 15;
constexpr int vatRow = 7;
constexpr int vatCol = 9;
constexpr int remarkRow = 16;
constexpr int remarkCol = 12;

// CR LF is tested first, since such a memo also contains a bare LF. A memo without a break gets
// CR, and one with mixed breaks is joined again with a single kind.
QString lineBreakOf(const QString &memo)
{
    return memo.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n")
           : memo.contains(u'\n')                ? QStringLiteral("\n")
                                                 : QStringLiteral("\r");
}

QStringList splitLines(const QString &memo)
{
    // CR LF has to be the first alternative; otherwise one such break would count as two and put
    // an empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Splitting an empty string would give one empty line instead of none.
    return memo.isEmpty() ? QStringList() : memo.split(lineBreak);
}

// Serves one run on the current customer. It holds references, so the context, the screen and the
// work area must outlive it.
class CustomerScreen
{
public:
    CustomerScreen(app::RunContext &ctx, app::Screen &screen)
        : m_ctx(ctx)
        , m_s(screen)
        , m_k(ctx.workAreas().area(app::slot::klanten))
    {}

    void run();

private:
    // A refused write is reported, and the visit goes on with the next entry.
    bool store(const QString &field, const store::Value &value)
    {
        if (store::Error e = m_k.replace(field, value)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        return true;
    }
    QString offered(const Entry &e) const;
    void show(const Entry &e);
    // False when the entry was left with Escape.
    bool visit(const Entry &e);
    void afterwards();
    void changePlate(QString entry);
    QString takenBy(const QString &plate) const;
    store::Error rename(const QString &from, const QString &to);

    app::RunContext &m_ctx;
    app::Screen &m_s;
    store::WorkArea &m_k;
    // Kept here while the entries are visited; afterwards() writes it to the record.
    QString m_vat;
    // Holds four lines from the start of run(), so it can be indexed without a check.
    QStringList m_remark;
};

// Gives the value at the width of its entry: text is padded or cut, and a missing date becomes
// blanks.
QString CustomerScreen::offered(const Entry &e) const
{
    switch (e.kind) {
    case Kind::Date: {
        const QDate d = m_k.date(e.field);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(e.width, u' ');
    }
    case Kind::Logical:
        return m_k.logical(e.field) ? QStringLiteral("T") : QStringLiteral("F");
    case Kind::Text:
        break;
    }
    return m_k.text(e.field).leftJustified(e.width, u' ', true);
}

void CustomerScreen::show(const Entry &e)
{
    if (e.label)
        m_s.say(e.row, e.labelCol, QString::fromUtf16(e.label));
    m_s.say(e.row, e.col, offered(e));
    // One blank is left behind the field: `cilinder` starts at column 12 and is 4 wide, so "cc"
    // stands at column 17.
    if (e.after)
        m_s.say(e.row, e.col + e.width + 1, QString::fromUtf16(e.after));
}

// Offers the stored value and writes back what was typed; after Escape the field keeps its old
// value.
bool CustomerScreen::visit(const Entry &e)
{
    const app::FieldResult r = m_s.get(
            e.row, e.col, {offered(e), e.kind == Kind::Date ? dateMask : QString()});
    if (r.key == app::Key::Escape)
        return false;
    switch (e.kind) {
    case Kind::Date: {
        const QDate d = QDate::fromString(r.text, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid() || r.text.trimmed().remove(u'/').isEmpty())
            store(QString::fromUtf16(e.field), d);
        break;
    }
    case Kind::Logical:
        // T in either case stores true; a blank or another letter stores false.
        store(QString::fromUtf16(e.field), r.text.trimmed().toUpper() == u"T");
        break;
    case Kind::Text:
        store(QString::fromUtf16(e.field), m_k.fitted(e.field, r.text));
        break;
    }
    return true;
}

// Values are prepared first, then the whole screen is painted, then the entries are visited, so
// the user sees the full record from the first entry on. The plate is only remembered during the
// visit, because changing it touches other tables too.
void CustomerScreen::run()
{
    m_s.setMessage({});
    m_s.clear();
    const QString storedPlate = m_k.text(u"nummerpl");
    // A plate that starts with "@@" is offered as blank. If nothing is typed over it,
    // changePlate() sees a blank entry and leaves the stored one alone.
    QString plate = storedPlate.startsWith(u"@@") ? QString() : storedPlate;
    // Done before painting, so the telephone entry already offers the GSM number. The copy is
    // stored even when the user leaves at once with Escape.
    if (m_k.text(u"telefoon").isEmpty() && !m_k.text(u"gsm").isEmpty())
        store(QStringLiteral("telefoon"), m_k.value(u"gsm"));
    m_vat = vatEntry(m_k.text(u"klantbtw"));
    m_remark = remarkLines(m_k.text(u"klantopm"));
    const QString printer = config::currentFcVar(m_ctx).printnaam;
    // The dealer entry depends on the third character of the printer name. The length test comes
    // first, because a shorter name has no index 2.
    const bool dealer = printer.size() >= 3 && printer[2].toUpper() == u'T';

    // One list serves both painting and visiting, so the optional dealer entry takes the same
    // place in both.
    QList<Entry> entries(std::begin(beforeVat), std::end(beforeVat));
    if (dealer)
        entries << dealerEntry;
    entries.append(QList<Entry>(std::begin(phones), std::end(phones)));
    m_s.say(plateRow, 0, QStringLiteral(" Nummerplaat :"));
    m_s.say(plateRow, plateCol, plate.leftJustified(10));
    for (const Entry &e : entries)
        show(e);
    m_s.say(vatRow, 0, QStringLiteral(" BTW nr:"));
    m_s.say(vatRow, vatCol, m_vat.leftJustified(15));
    for (const Entry &e : afterVat)
        show(e);
    m_s.say(remarkRow, 0, QStringLiteral("Opmerking :"));
    for (int i = 0; i < remarkCount; ++i)
        m_s.say(remarkRow + i, remarkCol, m_remark[i]);

    // The entries in turn; Escape ends the screen, and what follows runs all the same.
    bool going = true;
    const app::FieldResult p = m_s.get(plateRow, plateCol, {plate.leftJustified(10), {}});
    going = p.key != app::Key::Escape;
    if (going)
        plate = p.text;
    for (const Entry &e : entries) {
        if (going)
            going = visit(e);
    }
    if (going) {
        const app::FieldResult v = m_s.get(vatRow, vatCol, {m_vat.leftJustified(15), {}});
        going = v.key != app::Key::Escape;
        if (going)
            m_vat = v.text;
    }
    for (const Entry &e : afterVat) {
        if (going)
            going = visit(e);
    }
    for (int i = 0; going && i < remarkCount; ++i) {
        // Written line by line, so Escape on the third line keeps what was entered on the first
        // two. The memo is read again from the record, which carries its lines after the fourth
        // along.
        const app::FieldResult r = m_s.get(
                remarkRow + i, remarkCol, {m_remark[i].leftJustified(60), {}});
        going = r.key != app::Key::Escape;
        if (going) {
            // The entry was padded to 60 characters; without this the padding would be stored and
            // a blank line would not count as empty.
            m_remark[i] = withoutTrailingBlanks(r.text);
            store(QStringLiteral("klantopm"), withRemarkLines(m_k.text(u"klantopm"), m_remark));
        }
    }
    afterwards();
    changePlate(plate);
}

// Also runs after Escape, so it tidies fields that were not visited. An unvisited VAT entry still
// holds the stored number or the bare prefix, and vatToStore() turns that prefix back into
// nothing.
void CustomerScreen::afterwards()
{
    store(QStringLiteral("chassisnr"), m_k.text(u"chassisnr").toUpper());
    for (const char16_t *field : {u"klantnaam", u"straat", u"postcode", u"plaats"})
        store(QString::fromUtf16(field), withoutLeadingBlanks(m_k.text(field)));
    store(QStringLiteral("klantbtw"), m_k.fitted(u"klantbtw", vatToStore(m_vat)));
}

// Reads the table by record number, so the pointer of the work area stays on the customer being
// edited. That customer and deleted records are passed over. The plate must come in capitals
// without trailing blanks, as the stored ones are brought into that form; null means no other
// customer has it.
QString CustomerScreen::takenBy(const QString &plate) const
{
    const store::Table &t = *m_k.table();
    const int plateField = t.fieldIndex(u"nummerpl");
    const int nameField = t.fieldIndex(u"klantnaam");
    for (quint32 r = 1; r <= t.recordCount(); ++r) {
        if (r != m_k.recno() && !t.isDeleted(r)
            && withoutTrailingBlanks(t.value(r, plateField).toText()).toUpper() == plate)
            return t.value(r, nameField).toText();
    }
    return {};
}

// Asks again until the plate is accepted, the entry is blank or equal to the stored plate, or
// Escape is pressed.
void CustomerScreen::changePlate(QString entry)
{
    const QString stored = m_k.text(u"nummerpl");
    while (!entry.trimmed().isEmpty() && withoutTrailingBlanks(entry) != stored) {
        const QString plate = withoutTrailingBlanks(entry).toUpper();
        QString refusal;
        // Counted without trailing blanks: "AB12" is refused, "AB123" passes.
        if (plate.size() < minimumPlate) {
            refusal = PlateTooShortMessage;
        } else if (const QString name = takenBy(plate); !name.isNull()) {
            refusal = PlateTakenMessage + name;
        }
        if (refusal.isEmpty()) {
            // Typing abc123 over a stored ABC123 gets this far but differs in case only, so no
            // book is touched.
            if (plate != stored.toUpper()) {
                if (store::Error e = rename(stored, plate))
                    m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            }
            // Painted from the record, not from the entry, so the screen shows the plate the
            // customer now has.
            m_s.say(plateRow, plateCol, m_k.text(u"nummerpl").leftJustified(10));
            return;
        }
        m_s.setMessage(refusal);
        // The refused text is offered again, so that it can be corrected rather than retyped.
        const app::FieldResult again = m_s.get(plateRow, plateCol, {entry.leftJustified(10), {}});
        if (again.key == app::Key::Escape)
            return;
        entry = again.text;
    }
}

// The invoice headers, the quote book and the customer, all or none.
store::Error CustomerScreen::rename(const QString &from, const QString &to)
{
    store::WorkAreas &areas = m_ctx.workAreas();
    // Both books are opened before the unit of work starts, so a failure here returns before any
    // plate is changed. A slot that holds another table is given the one needed.
    for (const auto &[slot, table] : {std::pair{app::slot::header, QStringLiteral("factuur")},
                                      std::pair{quoteSlot, QStringLiteral("offerte")}}) {
        store::WorkArea &a = areas.area(slot);
        if (!a.isOpen() || a.alias().compare(table, Qt::CaseInsensitive) != 0) {
            if (store::Error e = areas.use(slot, table))
                return e;
        }
    }
    store::UnitOfWork unit(areas);
    store::Error error;
    for (int slot : {app::slot::header, quoteSlot}) {
        store::WorkArea &a = areas.area(slot);
        // The walk moves the pointer; it is put back below, so the caller's current invoice stays
        // current.
        const quint32 at = a.recno();
        // The first failed write ends the walk, and the error then keeps the next book and the
        // customer from being changed.
        for (a.goTop(); !a.eof() && error.ok(); a.skip()) {
            if (withoutTrailingBlanks(a.text(u"nummerpl")) == from)
                error = a.replace(u"nummerpl", to);
        }
        a.go(at);
    }
    if (error.ok())
        error = m_k.replace(u"nummerpl", to);
    // The unit's own status is asked before the commit. An error from a write, the status or the
    // commit leads to the roll back.
    if (error.ok())
        error = unit.status();
    if (error.ok())
        error = unit.commit();
    if (!error.ok())
        unit.rollBack();
    areas.select(app::slot::klanten);
    return error;
}

} // namespace

// Puts the prefix in the entry when no number is stored, so the user types on behind it.
QString vatEntry(const QString &klantbtw)
{
    const QString stored = klantbtw.trimmed();
    return stored.isEmpty() ? vatPrefix : stored;
}

// Trimming comes before the comparison, because the entry is padded to 15 characters and an
// untouched prefix would otherwise be stored as a number.
QString vatToStore(const QString &entry)
{
    const QString typed = entry.trimmed();
    return typed == vatPrefix ? QString() : typed;
}

// Two stored lines give those two and two empty ones; of six, the last two are left out.
QStringList remarkLines(const QString &klantopm)
{
    QStringList lines = splitLines(klantopm).mid(0, remarkCount);
    while (lines.size() < remarkCount)
        lines << QString();
    return lines;
}

// The memo is padded to four lines first, so that the replacement can index them. Replacing a, b,
// c, d, e by x and three blanks gives x, three empty lines and e: the blanks stay because e
// follows. Without e just x would be left.
QString withRemarkLines(const QString &klantopm, const QStringList &lines)
{
    QStringList all = splitLines(klantopm);
    while (all.size() < remarkCount)
        all << QString();
    for (int i = 0; i < remarkCount && i < lines.size(); ++i)
        all[i] = lines[i];
    while (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();
    return all.join(lineBreakOf(klantopm));
}

// At the end of the file there is no customer to show, so no screen is opened.
void haaltoon(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (areas.area(app::slot::klanten).eof())
        return;
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(
            22, 80, QStringLiteral("haaltoon"));
    // The temporary ends with this statement, before the screen it refers to is destroyed.
    CustomerScreen(ctx, *screen).run();
    areas.select(app::slot::klanten);
}

} // namespace lists
