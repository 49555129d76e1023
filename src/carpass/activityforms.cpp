/*
 * Runs the forms that add activities to the invoice current in slot 1. An entry point reads the
 * invoice number, opens the tables and runs one form; a click picks a catalogue row, the boxes
 * take the extra inputs, and the shared save appends a record to `cp3`. The forms and the activity
 * grid hold record numbers, not copies, and move the shared work areas whenever they read a row,
 * so none of them may count on where an area stands. Row lists and chosen indexes belong together
 * and are reset together.
 */
#include "carpass/activityforms.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "carpass/jsonchain.h"
#include "store/workareas.h"

namespace carpass {

namespace {

QString trimmed(const store::WorkArea &a, QStringView field)
{
    return a.text(field).trimmed();
}

// The letters the French job description loses, as the service's older side wanted.
QString plainFrench(QString text)
{
    // "l'été" becomes "l ete". Only the six lower-case letters listed are replaced; other
    // characters, such as "ê" or capitals with accents, stay as typed.
    text.replace(QLatin1Char('\''), QLatin1Char(' '));
    const std::pair<char16_t, char16_t> letters[] = {
            {u'ô', u'o'}, {u'é', u'e'}, {u'è', u'e'}, {u'ç', u'c'}, {u'à', u'a'}, {u'î', u'i'}};
    for (const auto &[from, to] : letters)
        text.replace(QChar(from), QChar(to));
    return text;
}

// Opens the table in its slot unless it is there already.
bool openIn(app::RunContext &ctx, int slot, const QString &name)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &a = areas[slot];
    // A table already in its slot is used as it stands, without being opened again. The comparison
    // ignores case, so "CP2" counts as "cp2".
    if (a.isOpen() && a.alias().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    const store::Error e = areas.use(slot, name);
    if (!e.ok())
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return e.ok();
}

qint64 invoiceNumber(app::RunContext &ctx)
{
    return ctx.workAreas()[app::slot::header].number(u"factnr").toInt();
}

} // namespace

// Only the winter letter depends on the form; "A" works on all of them, and everything else, an
// empty box included, counts as summer. So "h " gives "WINTER" on the French form but "SUMMER" on
// the Dutch ones.
QString tyreType(EntryForm form, const QString &letter)
{
    const QString l = letter.trimmed().toUpper();
    const QString winter = form == EntryForm::French ? QStringLiteral("H") : QStringLiteral("W");
    if (l == winter)
        return QStringLiteral("WINTER");
    if (l == u"A")
        return QStringLiteral("ALL_SEASONS");
    return QStringLiteral("SUMMER");
}

// A text of blanks only counts as no text, and the names are then joined with one blank: "Banden"
// and "Wissel" give "Banden Wissel". On the French form the accents and apostrophes are replaced
// in either case; on the others a typed text is kept exactly as it is.
QString jobDescription(EntryForm form, const QString &text, const CatalogueRow &row)
{
    if (form == EntryForm::French)
        return plainFrench(text.trimmed().isEmpty()
                                   ? row.fr1.trimmed() + QLatin1Char(' ') + row.fr2.trimmed()
                                   : text);
    return text.trimmed().isEmpty() ? row.nl1.trimmed() + QLatin1Char(' ') + row.nl2.trimmed()
                                    : text;
}

// --- the invoice's activities ---

ActivityGrid::ActivityGrid(store::WorkArea &cp3, qint64 factnr, EntryForm form)
    : m_cp3(cp3)
    , m_factnr(factnr)
    , m_form(form)
{
    refresh();
}

// Scans the whole table for the invoice's rows with `send` set and keeps their record numbers,
// leaving `cp3` at its end.
void ActivityGrid::refresh()
{
    m_rows.clear();
    const store::Decimal number = store::Decimal::fromInt(m_factnr);
    for (m_cp3.goTop(); !m_cp3.eof(); m_cp3.skip())
        if (m_cp3.number(u"factnr") == number && m_cp3.logical(u"send"))
            m_rows.append(m_cp3.recno());
}

QString ActivityGrid::title() const
{
    return m_form == EntryForm::French ? QStringLiteral("Activités de la facture")
                                       : QStringLiteral("Activiteiten van de factuur");
}

QList<app::ListColumn> ActivityGrid::columns() const
{
    // The column order here fixes the numbers that `cell` switches on: the Dutch form has columns
    // 0 to 7, the other two have 0 to 3.
    QList<app::ListColumn> c{{QStringLiteral("Send"), false, true},
                             {QStringLiteral("Factnr"), false, false, true}};
    if (m_form == EntryForm::Dutch) {
        for (const char *name : {"Nl2", "Nl1", "Tmerk"})
            c.append({QLatin1String(name)});
        c.append({QStringLiteral("Tr"), false, false, true});
        c.append({QStringLiteral("Tt")});
        c.append({QStringLiteral("Tn"), false, false, true});
    } else {
        c.append({QStringLiteral("Main")});
        c.append({QStringLiteral("Sub")});
    }
    return c;
}

QString ActivityGrid::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // The area is shared with the entry form, so it is moved to the row's record before each read.
    m_cp3.go(m_rows[row]);
    if (column == 1)
        return m_cp3.number(u"factnr").toString(0);
    const bool fr = m_form == EntryForm::French;
    // Adding 10 keeps the two layouts apart in one switch: column 3 is 3 on the Dutch form, giving
    // `nl1`, and 13 on the others, giving `fr2` or `nl2`. Column 0 falls to the default and has no
    // text, because `isChecked` supplies its tick.
    switch (m_form == EntryForm::Dutch ? column : column + 10) {
    case 2:
        return m_cp3.text(u"nl2");
    case 3:
        return m_cp3.text(u"nl1");
    case 4:
        return m_cp3.text(u"tmerk");
    case 5:
        return m_cp3.number(u"tr").toString(0);
    case 6:
        return m_cp3.text(u"tt");
    case 7:
        return m_cp3.number(u"tn").toString(0);
    case 12:
        return m_cp3.text(fr ? u"fr1" : u"nl1");
    case 13:
        return m_cp3.text(fr ? u"fr2" : u"nl2");
    default:
        return {};
    }
}

bool ActivityGrid::isChecked(int row, int column) const
{
    if (column != 0 || row < 0 || row >= m_rows.size())
        return false;
    m_cp3.go(m_rows[row]);
    return m_cp3.logical(u"send");
}

QList<app::FormButton> ActivityGrid::buttons() const
{
    return {{QStringLiteral("back"),
             m_form == EntryForm::French ? QStringLiteral("Retour") : QStringLiteral("Terug")}};
}

void ActivityGrid::press(const QString &button)
{
    if (button == u"back")
        close(app::FormExit::Terug);
}

void ActivityGrid::click(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_cp3.go(m_rows[row]);
    // The list is rebuilt only once the write is accepted, and the row then drops out because
    // `send` is no longer set.
    if (m_cp3.replace(u"send", false).ok())
        refresh();
}

// --- what the entry forms share ---

ActivityEntry::ActivityEntry(app::RunContext &ctx,
                             store::WorkArea &cp2,
                             store::WorkArea &cp3,
                             qint64 factnr,
                             EntryForm form)
    : m_ctx(ctx)
    , m_cp2(cp2)
    , m_cp3(cp3)
    , m_factnr(factnr)
    , m_form(form)
{}

QList<app::Box> ActivityEntry::boxes() const
{
    const bool fr = m_form == EntryForm::French;
    QList<app::Box> out;
    app::Box brand = app::textBox(QStringLiteral("merk"),
                                  20,
                                  fr ? QStringLiteral("marque de pneu") : QStringLiteral("Merk"));
    // The older Dutch form shares this heading with the French one; only the newer Dutch form has
    // its own.
    brand.above = m_form == EntryForm::Dutch ? QStringLiteral("Kenmerken van nieuwe banden ")
                                             : QStringLiteral("Tyres ");
    app::Box size = app::textBox(QStringLiteral("size"), 2, QStringLiteral("Size (inch)"));
    size.after = QStringLiteral("R");
    size.digitsOnly = true;
    app::Box type = app::textBox(QStringLiteral("type"),
                                 1,
                                 fr ? QStringLiteral("(H)iver / (E)te / (A)ll season")
                                    : QStringLiteral("(W)in / (Z)om / A(ll)"));
    app::Box count = app::textBox(QStringLiteral("aantal"),
                                  1,
                                  fr ? QStringLiteral("nombre de pneus")
                                     : QStringLiteral("Aantal "));
    count.digitsOnly = true;
    // The four tyre boxes are part of the list at all times and are merely hidden while no tyre
    // activity is chosen, so what was typed in them is kept.
    for (app::Box b : {brand, size, type, count}) {
        b.visible = m_tyres;
        out.append(b);
    }
    // Three labels for three forms: the first test takes the newer Dutch form, the second the
    // French one, and the older Dutch form is what remains.
    const QString label = m_form == EntryForm::Dutch
                                  ? QStringLiteral("aanvullende tekst bij werkbeschrijving "
                                                   "(optioneel)")
                          : fr ? QStringLiteral("Description du travail")
                               : QStringLiteral("werkbeschrijving 1");
    out.append(app::textBox(QStringLiteral("werk1"), 100, label));
    return out;
}

app::ListLook ActivityEntry::look() const
{
    app::ListLook l;
    l.minWidth = 760;
    l.boxRows = true;
    return l;
}

QString ActivityEntry::boxText(const QString &box) const
{
    if (box == u"merk")
        return m_inputs.brand;
    if (box == u"size")
        return m_inputs.size;
    if (box == u"type")
        return m_inputs.type;
    if (box == u"aantal")
        return m_inputs.count;
    if (box == u"werk1")
        return m_inputs.text;
    return {};
}

// The text is kept as typed; cutting and conversion to numbers wait until `save`. A box name not
// listed here is ignored.
void ActivityEntry::editBox(const QString &box, const QString &text)
{
    if (box == u"merk")
        m_inputs.brand = text;
    else if (box == u"size")
        m_inputs.size = text;
    else if (box == u"type")
        m_inputs.type = text;
    else if (box == u"aantal")
        m_inputs.count = text;
    else if (box == u"werk1")
        m_inputs.text = text;
}

// The values are filled in by position, so their order must follow the fields of `CatalogueRow`.
// They are trimmed, which lets names be compared and joined without padding. The call leaves `cp2`
// on the given record.
CatalogueRow ActivityEntry::catalogueRow(quint32 recno) const
{
    m_cp2.go(recno);
    return {trimmed(m_cp2, u"nl1"),
            trimmed(m_cp2, u"nl2"),
            trimmed(m_cp2, u"fr1"),
            trimmed(m_cp2, u"fr2"),
            trimmed(m_cp2, u"en1"),
            trimmed(m_cp2, u"en2")};
}

// Gathers all values first, then appends a blank record and fills it field by field. The first
// error ends the writing and is shown, and the false result tells the form to keep its choice.
bool ActivityEntry::save(const CatalogueRow &row)
{
    // `send` is stored as true so that the new record shows up in the activity grid, which skips
    // rows without it.
    QList<std::pair<const char16_t *, store::Value>> fields{
            {u"factnr", store::Decimal::fromInt(m_factnr)},
            {u"en1", row.en1},
            {u"en2", row.en2},
            {u"nl1", row.nl1},
            {u"nl2", row.nl2},
            {u"send", true},
    };
    // The French names are stored only from the French form; the Dutch and English ones are stored
    // from each form.
    if (m_form == EntryForm::French) {
        fields.append({u"fr1", row.fr1});
        fields.append({u"fr2", row.fr2});
    }
    // The tyre fields are written only for a tyre activity, so text left in the hidden boxes from
    // an earlier entry does not reach the record.
    if (m_tyres) {
        fields.append({u"tmerk", m_cp3.fitted(u"tmerk", m_inputs.brand)});
        // At most two characters are converted: "17" gives 17, while an empty or non-numeric text
        // gives 0.
        fields.append({u"tr", m_inputs.size.trimmed().left(2).toInt()});
        fields.append({u"tt", tyreType(m_form, m_inputs.type)});
        fields.append({u"tn", m_inputs.count.trimmed().left(1).toInt()});
    }
    fields.append({u"werk1", m_cp3.fitted(u"werk1", jobDescription(m_form, m_inputs.text, row))});
    store::Error e = m_cp3.appendBlank();
    for (const auto &[field, value] : fields) {
        if (!e.ok())
            break;
        e = m_cp3.replace(field, value);
    }
    if (!e.ok())
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    return e.ok();
}

void ActivityEntry::showActivities()
{
    // The grid is built anew on each opening, so it includes what was saved just before.
    ActivityGrid grid(m_cp3, m_factnr, m_form);
    m_ctx.ui().runList(grid);
}

// --- carpassw3 ---

Carpassw3Form::Carpassw3Form(app::RunContext &ctx,
                             store::WorkArea &cp2,
                             store::WorkArea &cp3,
                             qint64 factnr)
    : ActivityEntry(ctx, cp2, cp3, factnr, EntryForm::Dutch)
{
    // A blank search lists the whole catalogue, so the form opens with all rows.
    search({});
}

// Lists the catalogue rows with the text in either Dutch name, ignoring case. The rows are
// replaced, so callers must drop an earlier `m_chosen`, which would point at another row.
void Carpassw3Form::search(const QString &text)
{
    const QString wanted = text.trimmed();
    m_rows.clear();
    for (m_cp2.goTop(); !m_cp2.eof(); m_cp2.skip()) {
        if (wanted.isEmpty() || m_cp2.text(u"nl2").contains(wanted, Qt::CaseInsensitive)
            || m_cp2.text(u"nl1").contains(wanted, Qt::CaseInsensitive))
            m_rows.append(m_cp2.recno());
    }
}

QList<app::ListColumn> Carpassw3Form::columns() const
{
    return {{QStringLiteral("Werken")}, {QStringLiteral("Main")}};
}

QString Carpassw3Form::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    m_cp2.go(m_rows[row]);
    return m_cp2.text(column == 0 ? u"nl2" : u"nl1");
}

QList<app::Box> Carpassw3Form::boxes() const
{
    QList<app::Box> out{app::textBox(
            QStringLiteral("zoek"), 50, QStringLiteral("Zoeken op werkbeschrijving:"))};
    // The search box goes in front of the shared boxes, whose texts and edits are passed on to the
    // base class.
    out.append(ActivityEntry::boxes());
    return out;
}

QString Carpassw3Form::boxText(const QString &box) const
{
    return box == u"zoek" ? m_search : ActivityEntry::boxText(box);
}

void Carpassw3Form::editBox(const QString &box, const QString &text)
{
    if (box == u"zoek")
        m_search = text;
    else
        ActivityEntry::editBox(box, text);
}

QList<app::FormButton> Carpassw3Form::boxButtons() const
{
    return {{QStringLiteral("zoek"), QStringLiteral("Zoek")},
            {QStringLiteral("clear"), QStringLiteral("Clear")}};
}

QList<app::FormButton> Carpassw3Form::buttons() const
{
    // The save button carries whether a row is chosen; the other two have no such condition.
    return {{QStringLiteral("save"),
             QStringLiteral("Sla activiteit op voor factuur"),
             m_chosen >= 0},
            {QStringLiteral("grid"), QStringLiteral("Activiteiten van de factuur")},
            {QStringLiteral("back"), QStringLiteral("Terug naar factuur")}};
}

void Carpassw3Form::click(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_chosen = row;
    // The Dutch sub-activity name decides whether the tyre boxes appear. Choosing another row
    // decides it afresh, so the boxes can disappear again.
    m_tyres = isTyreActivityNl(catalogueRow(m_rows[row]).nl2);
}

void Carpassw3Form::press(const QString &button)
{
    if (button == u"zoek") {
        search(m_search);
        // The chosen index belonged to the previous rows, and the tyre boxes belonged to that
        // choice, so both go.
        m_chosen = -1;
        m_tyres = false;
    } else if (button == u"clear") {
        m_search.clear();
        search({});
        m_chosen = -1;
        m_tyres = false;
    } else if (button == u"save" && m_chosen >= 0) {
        // After a refused save the choice, the search and the inputs stay, so the user can try
        // again.
        if (!save(catalogueRow(m_rows[m_chosen])))
            return;
        m_chosen = -1;
        m_tyres = false;
        m_search.clear();
        search({});
    } else if (button == u"grid") {
        showActivities();
    } else if (button == u"back") {
        close(app::FormExit::Terug);
    }
}

// --- carpasst and carpassw ---

TwoListForm::TwoListForm(app::RunContext &ctx,
                         store::WorkArea &cp1,
                         store::WorkArea &cp2,
                         store::WorkArea &cp3,
                         qint64 factnr,
                         EntryForm form)
    : ActivityEntry(ctx, cp2, cp3, factnr, form)
    , m_cp1(cp1)
{
    showMain();
}

// Puts the form back at its first step, with no choice, both buttons off and the rows taken from
// `cp1`. It serves as the start state, as the cancel and as the step after a successful save; the
// box texts are not cleared.
void TwoListForm::showMain()
{
    m_sub = false;
    m_chosen = -1;
    m_tyres = false;
    m_saveEnabled = false;
    m_cancelEnabled = false;
    m_rows.clear();
    for (m_cp1.goTop(); !m_cp1.eof(); m_cp1.skip())
        m_rows.append(m_cp1.recno());
}

QString TwoListForm::title() const
{
    return french() ? QStringLiteral("carpasst") : QStringLiteral("carpassw");
}

QList<app::ListColumn> TwoListForm::columns() const
{
    return {{m_sub ? QStringLiteral("Subactivity") : QStringLiteral("Main Activity")}};
}

QString TwoListForm::cell(int row, int) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // `m_sub` tells which table the record numbers in `m_rows` belong to: `cp1` for main
    // activities, `cp2` for sub-activities.
    if (!m_sub) {
        m_cp1.go(m_rows[row]);
        return m_cp1.text(french() ? u"fr0" : u"nl0");
    }
    m_cp2.go(m_rows[row]);
    return m_cp2.text(french() ? u"fr2" : u"nl2");
}

QList<app::FormButton> TwoListForm::buttons() const
{
    const bool fr = french();
    return {{QStringLiteral("save"),
             fr ? QStringLiteral("Enregistrer l' activité") : QStringLiteral("Sla activiteit op "),
             m_saveEnabled},
            {QStringLiteral("cancel"), QStringLiteral("Cancel "), m_cancelEnabled},
            {QStringLiteral("grid"),
             fr ? QStringLiteral("Activités de la facture")
                : QStringLiteral("Activiteiten van de factuur")},
            {QStringLiteral("back"),
             fr ? QStringLiteral("Retour a la facture") : QStringLiteral("Terug naar Factuur")}};
}

// The first click opens the sub-activities of a main one; a click in that second list chooses the
// activity to save.
void TwoListForm::click(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    if (!m_sub) {
        // The sub-activities of the main one, linked by the Dutch name on both forms.
        m_cp1.go(m_rows[row]);
        const QString link = trimmed(m_cp1, u"nl0");
        // The flag and the rows have to change together, since a record number of `cp1` read in
        // `cp2` would show an unrelated row. Cancel is enabled at once as the way back, while save
        // waits for a sub-activity.
        m_sub = true;
        m_chosen = -1;
        m_saveEnabled = false;
        m_cancelEnabled = true;
        m_rows.clear();
        for (m_cp2.goTop(); !m_cp2.eof(); m_cp2.skip())
            if (trimmed(m_cp2, u"nl1") == link)
                m_rows.append(m_cp2.recno());
        return;
    }
    m_chosen = row;
    const CatalogueRow chosen = catalogueRow(m_rows[row]);
    // Each language has its own test on its own sub-activity name, though the link between the
    // lists is Dutch on both forms.
    m_tyres = french() ? isTyreActivityFr(chosen.fr2) : isTyreActivityNl(chosen.nl2);
    // With tyres the buttons wait until the brand box is typed in.
    m_saveEnabled = !m_tyres;
    m_cancelEnabled = !m_tyres;
}

void TwoListForm::editBox(const QString &box, const QString &text)
{
    ActivityEntry::editBox(box, text);
    // An edit of the brand box is what counts, not its content. A brand left from an earlier save
    // therefore does not enable the buttons until the box is edited again.
    if (box == u"merk" && m_tyres && m_chosen >= 0) {
        m_saveEnabled = true;
        m_cancelEnabled = true;
    }
}

void TwoListForm::press(const QString &button)
{
    // The enabled flags are tested here as well, so a press that arrives while a button is off has
    // no effect.
    if (button == u"save" && m_saveEnabled && m_chosen >= 0) {
        // Only a stored activity leads back to the main list; after an error the sub-activities
        // and the choice remain.
        if (save(catalogueRow(m_rows[m_chosen])))
            showMain();
    } else if (button == u"cancel" && m_cancelEnabled) {
        showMain();
    } else if (button == u"grid") {
        showActivities();
    } else if (button == u"back") {
        close(app::FormExit::Terug);
    }
}

// --- entry points ---

namespace {

void runEntry(app::RunContext &ctx, EntryForm form)
{
    // The number is taken once, before the form runs, and the whole form works for that invoice.
    const qint64 factnr = invoiceNumber(ctx);
    store::WorkAreas &areas = ctx.workAreas();
    // True for the French and the older Dutch form, which both start from the main activities in
    // `cp1`.
    const bool twoLists = form != EntryForm::Dutch;
    // The tests run in order and stop at the first table that does not open, so the form runs only
    // with its tables in place. The one-list form never asks for `cp1`.
    if ((!twoLists || openIn(ctx, slot::cp1, QStringLiteral("cp1")))
        && openIn(ctx, slot::cp2, QStringLiteral("cp2"))
        && openIn(ctx, slot::cp3, QStringLiteral("cp3"))) {
        // Held until the form has closed, since it lives to the end of this block.
        app::MenuBarOff guard(ctx.ui());
        if (twoLists) {
            TwoListForm entry(
                    ctx, areas[slot::cp1], areas[slot::cp2], areas[slot::cp3], factnr, form);
            ctx.ui().runList(entry);
        } else {
            Carpassw3Form entry(ctx, areas[slot::cp2], areas[slot::cp3], factnr);
            ctx.ui().runList(entry);
        }
    }
    // Reached whether or not the form ran, so the caller gets slot 1 selected even when a table
    // failed to open.
    areas.select(app::slot::header);
}

} // namespace

void carpassw3(app::RunContext &ctx)
{
    runEntry(ctx, EntryForm::Dutch);
}

void carpasst(app::RunContext &ctx)
{
    runEntry(ctx, EntryForm::French);
}

void carpassw(app::RunContext &ctx)
{
    runEntry(ctx, EntryForm::OlderDutch);
}

} // namespace carpass
