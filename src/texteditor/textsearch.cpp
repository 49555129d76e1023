// The text editor's side steps: the odometer, the customer form and the description search.

#include "app/mask.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "codes/articlesearch.h"
#include "codes/codeseek.h"
#include "config/fcvarrecord.h"
#include "customers/klantedit.h"
#include "store/workareas.h"
#include "texteditor/texteditor.h"

namespace texteditor {

using store::Decimal;

// Asks for the reading on an otherwise empty screen, with the header's present `fckm` as the
// default, and stores the answer in the header.
void TextEditor::odometer()
{
    const app::ScreenImage saved = m_screen.save();
    m_screen.clear();
    const QString prompt = QStringLiteral("Geef nieuwe km-stand");
    m_screen.say(10, 10, prompt);
    // The input starts one blank after the prompt: 10 + 20 characters + 1 gives column 31.
    const app::NumberResult r = m_screen.getNumber(
            10, 11 + int(prompt.size()), QStringLiteral("999999"), header().number(u"fckm"));
    header().replace(u"fckm", r.value);
    m_screen.restore(saved);
    // Written after the restore, because the saved image still shows the old reading.
    m_screen.say(2,
                 50,
                 QStringLiteral("KM-stand       : ")
                         + QString::number(header().number(u"fckm").toInt()).rightJustified(8));
}

// Runs the customer form with the customer table selected and selects the header again before the
// data is copied.
void TextEditor::customer()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    areas.select(app::slot::klanten);
    customers::klantedit2(m_ctx);
    areas.select(app::slot::header);
    copyCustomer(false);
    // Clears and redraws the whole screen, header included, so the changed customer data appears
    // and the input row is set again.
    disfact(1);
}

// An empty answer asks again, and a text without matches shows a message above the prompt and asks
// again; only Escape or the pick list ends the loop. The search moves the codes table, so its
// current article means something to the caller only when true is returned.
bool TextEditor::zoekcode()
{
    const app::ScreenImage saved = m_screen.save();
    m_screen.clear();
    const QString prompt = QStringLiteral("Geef een stuk van de beschrijving");
    bool chosen = false;
    for (;;) {
        m_screen.say(10, 10, prompt);
        app::Field field;
        field.text = QString(15, u' ');
        field.width = 15;
        const app::FieldResult r = m_screen.get(10, 11 + int(prompt.size()), field);
        if (r.key == app::Key::Escape)
            break;
        const QString text = r.text.trimmed();
        if (text.isEmpty())
            continue;
        const QStringList entries = codelist(text);
        if (entries.isEmpty()) {
            m_screen.clear();
            m_screen.say(8,
                         10,
                         QStringLiteral("De codebeschrijving ") + text
                                 + QStringLiteral("  werd niet teruggevonden"));
            continue;
        }
        chosen = kiescode(entries);
        break;
    }
    m_screen.restore(saved);
    return chosen;
}

// One entry per article whose description holds the words, in code order.
QStringList TextEditor::codelist(const QString &text)
{
    const codes::SearchWords words = codes::splitSearchText(text);
    const bool withStock = m_stock->stockManagement();
    const app::Mask price(QStringLiteral("99999.99"));
    store::WorkArea &c = codes();
    QStringList entries;
    for (c.goTop(); !c.eof(); c.skip()) {
        if (!codes::descriptionMatches(c.text(u"beschrijf"), words))
            continue;
        // The code is padded or cut to exactly `codeLength`, because kiescode reads it back from
        // the first characters of the entry. The fixed widths also keep the columns aligned.
        QString entry = c.text(u"artikel").leftJustified(codes::codeLength, u' ', true) + u' '
                        + c.text(u"beschrijf").leftJustified(50, u' ', true) + u' '
                        + price.formatNumber(c.number(u"arteuros"));
        if (withStock)
            entry += u' ' + c.number(u"artstock").toString(2).rightJustified(6)
                     + QStringLiteral(" in voorraad");
        entries << entry;
    }
    return entries;
}

// The pick list, until an entry is chosen whose code is found, or Escape.
bool TextEditor::kiescode(const QStringList &entries)
{
    app::Popup list;
    list.top = 2;
    list.left = 2;
    list.bottom = 45;
    list.right = 175;
    list.entries = entries;
    for (;;) {
        const int index = m_screen.popup(list);
        if (index < 0)
            return false;
        if (codes::seekCode(codes(), entries.at(index).left(codes::codeLength)))
            return true;
        // The code was not found, so the list opens again on the same entry instead of at the top.
        list.current = index;
    }
}

} // namespace texteditor
