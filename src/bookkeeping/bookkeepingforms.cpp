/*
 * Holds the dialogs that ask for a report's period or year, and the rules for accepting them. The
 * factory functions fill in texts and a proposed period, and PeriodForm derives its boxes from
 * whichever texts are set. Edits are stored as they come and checked only when the on button is
 * pressed. A refusal shows a message and leaves the form open; the caller reads skip() first and
 * the accepted values after it.
 */
#include "bookkeeping/bookkeepingforms.h"

#include "app/ui.h"

#include <algorithm>

namespace printing {

namespace {

// boxes() and buttons() hand out these names and the other methods compare against them, so a
// control and its value meet only through the same constant.
const QString startBox = QStringLiteral("datum1");
const QString endBox = QStringLiteral("datum2");
const QString optionBox = QStringLiteral("periode");
const QString checkBoxName = QStringLiteral("printrap");
const QString yearBox = QStringLiteral("datumjaar");
const QString onButton = QStringLiteral("verder");
const QString backButton = QStringLiteral("terug");

bool isFrench(const app::Ui &ui)
{
    return ui.language() == app::Language::French;
}

// No length is passed on, so both texts must end in a null character, as u"" literals do.
QString say(const app::Ui &ui, const char16_t *dutch, const char16_t *french)
{
    return QString::fromUtf16(isFrench(ui) ? french : dutch);
}

} // namespace

// m_accepted starts with two null dates and is filled only by a successful press, so accepted()
// means nothing while skip() is true.
PeriodForm::PeriodForm(app::Ui &ui,
                       PeriodFormText text,
                       const Period &proposal,
                       const QDate &today,
                       int option,
                       OptionPeriod optionPeriod)
    : m_ui(ui)
    , m_text(std::move(text))
    , m_period(proposal)
    , m_today(today)
    , m_option(option)
    , m_optionPeriod(std::move(optionPeriod))
{}

QList<app::Box> PeriodForm::boxes() const
{
    // The start box is the one part that is always there; the others depend on their text.
    QList<app::Box> boxes{app::dateBox(startBox, m_text.startLabel)};
    if (!m_text.endLabel.isEmpty())
        boxes << app::dateBox(endBox, m_text.endLabel);
    if (!m_text.options.isEmpty()) {
        app::Box options;
        options.name = optionBox;
        options.kind = app::BoxKind::Choice;
        options.options = m_text.options;
        boxes << options;
    }
    if (!m_text.checkLabel.isEmpty())
        boxes << app::checkBox(checkBoxName, m_text.checkLabel);
    return boxes;
}

QList<app::FormButton> PeriodForm::buttons() const
{
    return {{onButton, m_text.on}, {backButton, m_text.back}};
}

QDate PeriodForm::date(const QString &box) const
{
    if (box == startBox)
        return m_period.from;
    if (box == endBox)
        return m_period.to;
    return {};
}

// Stores the date even when it is invalid, since press() does the checking. The chosen option
// stays as it was, also when the dates no longer match it.
void PeriodForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == startBox)
        m_period.from = date;
    else if (box == endBox)
        m_period.to = date;
}

int PeriodForm::choice(const QString &box) const
{
    // The proposed option may itself be -1, meaning that none is chosen.
    return box == optionBox ? m_option : -1;
}

void PeriodForm::choose(const QString &box, int option)
{
    // The option is used as an index, so one outside the shown list is ignored and the dates stay.
    if (box != optionBox || option < 0 || option >= m_text.options.size())
        return;
    m_option = option;
    // Replaces both dates, including any typed by hand.
    if (m_optionPeriod)
        m_period = m_optionPeriod(option);
}

bool PeriodForm::isChecked(const QString &box) const
{
    return box == checkBoxName && m_checked;
}

void PeriodForm::setChecked(const QString &box, bool on)
{
    if (box == checkBoxName)
        m_checked = on;
}

void PeriodForm::press(const QString &button)
{
    // A closed form keeps its outcome: a second press can change neither skip() nor the accepted
    // period.
    if (isClosed())
        return;
    if (button == backButton) {
        m_skip = true;
        close(app::FormExit::Terug);
        return;
    }
    if (button != onButton)
        return;
    const bool hasEnd = !m_text.endLabel.isEmpty();
    // With an end box the end is cut at today; without one it is today, whatever m_period.to
    // holds. On 10 March, an end of 31 March becomes 10 March.
    const Period cut = hasEnd ? cutAtToday(m_period, m_today) : Period{m_period.from, m_today};
    if (!cut.from.isValid() || (hasEnd && !cut.to.isValid())) {
        m_ui.message(say(m_ui, u"Geef een geldige datum in.", u"Donnez une date valable."),
                     app::Icon::Exclamation);
        return;
    }
    // Without an end box a start after today is allowed: it lists nothing.
    if (hasEnd && cut.from > cut.to) {
        // The comparison uses the cut end, so a start in the future also ends up here: on 10
        // March, 15 to 31 March is cut to 15 to 10 March.
        m_ui.message(say(m_ui,
                         u"De start-datum ligt na de eind-datum.",
                         u"La date de début est après la date de fin."),
                     app::Icon::Exclamation);
        return;
    }
    // The cut period goes into m_accepted only; m_period keeps what the dialog shows.
    m_accepted = cut;
    m_skip = false;
    close(app::FormExit::Ok);
}

std::unique_ptr<PeriodForm> declarationForm(app::Ui &ui, const QDate &today)
{
    const bool french = isFrench(ui);
    PeriodFormText text;
    text.title = QStringLiteral("Boekh1");
    if (french) {
        text.heading = QStringLiteral("Donner tous les facturens pendant la period");
        text.startLabel = QStringLiteral("A partir de");
        text.endLabel = QStringLiteral("Jusque");
        // The order must follow DeclarationOption, because the position in this list is cast to it
        // below; the Dutch list obeys the same rule.
        text.options = {QStringLiteral("Trimestre 1"),
                        QStringLiteral("Trimestre 2"),
                        QStringLiteral("Trimestre 3"),
                        QStringLiteral("Trimestre 4"),
                        QStringLiteral("Annee")};
        text.on = QStringLiteral("Suivant");
        text.back = QStringLiteral("Retour");
    } else {
        text.heading = QStringLiteral("Overzicht van alle facturen (rapport BTW aangifte)");
        text.startLabel = QStringLiteral("Geef de start-datum in : ");
        text.endLabel = QStringLiteral("Geef de eind-datum in : ");
        text.options = {QStringLiteral("Kwartaal 1"),
                        QStringLiteral("Kwartaal 2"),
                        QStringLiteral("Kwartaal 3"),
                        QStringLiteral("Kwartaal 4"),
                        QStringLiteral("Jaar")};
        // Set for Dutch only, so boxes() offers no check box on a French screen.
        text.checkLabel = QStringLiteral("Rapport opslaan in een excel bestand");
        text.on = QStringLiteral("Verder");
        text.back = QStringLiteral("Terug");
    }
    const DeclarationProposal proposal = declarationProposal(today);
    // The callback outlives this function inside the form, so it captures today by value. The
    // option passed before it only marks the proposal as chosen; the dates come from
    // proposal.period.
    return std::make_unique<PeriodForm>(
            ui, text, proposal.period, today, int(proposal.option), [today](int option) {
                return declarationOption(DeclarationOption(option), today);
            });
}

std::unique_ptr<PeriodForm> cashForm(app::Ui &ui, const QDate &today)
{
    PeriodFormText text;
    text.title = QStringLiteral("Boekk1");
    text.heading = QStringLiteral("Cash geld in kassa");
    text.startLabel = QStringLiteral("Ontvangen geld in kassa sinds :");
    text.on = QStringLiteral("Verder");
    text.back = QStringLiteral("Terug");
    // No end label is set, so press() takes today as the end. No options are given either, and the
    // choice stays at -1.
    return std::make_unique<PeriodForm>(ui, text, Period{cashStart(today), today}, today);
}

std::unique_ptr<PeriodForm> articlesForm(app::Ui &ui, const QDate &today)
{
    const bool french = isFrench(ui);
    PeriodFormText text;
    text.title = QStringLiteral("Boekcp");
    text.heading = french ? QStringLiteral("Codes/articles utilisée pendant la period")
                          : QStringLiteral("Gebruikte codes gedurende de periode :");
    text.startLabel = french ? QStringLiteral("Start Date")
                             : QStringLiteral("Geef de start-datum in : ");
    text.endLabel = french ? QStringLiteral("Jusque ") : QStringLiteral("Geef de eind-datum in : ");
    text.on = QStringLiteral("Verder");
    text.back = QStringLiteral("Terug");
    // The dates are the only input here: no options and no check label are filled in.
    return std::make_unique<PeriodForm>(ui, text, articlesProposal(today), today);
}

ListingForm::ListingForm(app::Ui &ui, const QDate &today)
    : m_ui(ui)
    , m_year(QString::number(listingYear(today)))
{}

// Asked of the Ui on each call, whereas a PeriodForm keeps the texts it was built with.
bool ListingForm::french() const
{
    return isFrench(m_ui);
}

QString ListingForm::heading() const
{
    return french() ? QStringLiteral("TVA listing de 1 avril")
                    : QStringLiteral("Verplichte BTW listing van 1 april");
}

QList<app::Box> ListingForm::boxes() const
{
    QList<app::Box> boxes{app::textBox(yearBox,
                                       4,
                                       french() ? QStringLiteral("Année ")
                                                : QStringLiteral("BTW listing van jaartal :"))};
    // Limits the typing only; press() still checks the length and the digits.
    boxes.first().digitsOnly = true;
    if (!french())
        boxes << app::checkBox(checkBoxName, QStringLiteral("Rapport opslaan in een txt bestand"));
    return boxes;
}

QList<app::FormButton> ListingForm::buttons() const
{
    if (french())
        return {{onButton, QStringLiteral("Suivant")}, {backButton, QStringLiteral("Retour")}};
    return {{onButton, QStringLiteral("Verder")}, {backButton, QStringLiteral("Terug")}};
}

QString ListingForm::text(const QString &box) const
{
    return box == yearBox ? m_year : QString();
}

// Accepts any text, because edited() also comes through here on half-typed years. The check waits
// for press().
bool ListingForm::leave(const QString &box, const QString &text)
{
    if (box == yearBox)
        m_year = text;
    return true;
}

bool ListingForm::isChecked(const QString &box) const
{
    return box == checkBoxName && m_checked;
}

void ListingForm::setChecked(const QString &box, bool on)
{
    // French screens have no such box, so a value for it is dropped and checked() stays false.
    if (box == checkBoxName && !french())
        m_checked = on;
}

void ListingForm::press(const QString &button)
{
    if (isClosed())
        return;
    if (button == backButton) {
        m_skip = true;
        close(app::FormExit::Terug);
        return;
    }
    if (button != onButton)
        return;
    const QString year = m_year.trimmed();
    // Compares with 0 to 9 directly, so digits of other scripts are refused.
    const bool fourDigits = year.size() == 4 && std::all_of(year.begin(), year.end(), [](QChar c) {
                                return c >= u'0' && c <= u'9';
                            });
    // "0000" has four digits but is no year, hence the second test.
    if (!fourDigits || year.toInt() < 1) {
        m_ui.message(say(m_ui,
                         u"Geef een jaartal van vier cijfers in.",
                         u"Donnez une année de quatre chiffres."),
                     app::Icon::Exclamation);
        return;
    }
    // Keeps the trimmed text that was checked, which year() then converts.
    m_year = year;
    m_skip = false;
    close(app::FormExit::Ok);
}

} // namespace printing
