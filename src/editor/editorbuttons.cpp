/*
 * Carries out the editor's buttons and Ctrl+W, and the Car-Pass steps reached from them. press()
 * turns a button into its control, ignores it when that control is hidden or disabled, and then
 * saves, cancels or opens a form. What the driver should do afterwards goes back through the
 * shared `printnum` and `email`, so a failed save undoes what the button changed in them and the
 * editor stays open. The Car-Pass steps work on the invoice through the work areas, and slot 1 is
 * selected again after them.
 */
#include "editor/documenteditor.h"

#include "app/runcontext.h"
#include "carpass/carpassservices.h"

namespace editor {

using store::Decimal;

namespace {

constexpr int activitySlot = 14;

Control controlOf(Button button)
{
    switch (button) {
    case Button::SavePrint:
        return Control::SavePrint;
    case Button::Save:
        return Control::Save;
    case Button::SaveMail:
        return Control::SaveMail;
    case Button::Cancel:
        return Control::Cancel;
    case Button::Customer:
        return Control::Customer;
    case Button::CarPassSend:
        return Control::CarPassSend;
    case Button::CarPassWork:
        break;
    }
    return Control::CarPassWork;
}

} // namespace

void DocumentEditor::press(Button button)
{
    const Control c = controlOf(button);
    if (m_closed || !isVisible(c) || !isEnabled(c))
        return;
    app::SharedVars &vars = m_ctx.vars;
    switch (button) {
    case Button::SavePrint:
        if (carPassQuestionDue())
            askCarPassActivities();
        if (saveandprint())
            close();
        break;
    case Button::Save: {
        // Save is the same save with no copies. With `printnum` at 0, save() also skips its
        // message on an empty invoice; on failure the chosen number, say 2, comes back for the
        // next try.
        const int copies = vars.printnum;
        vars.printnum = 0;
        if (saveandprint())
            close();
        else
            vars.printnum = copies;
        break;
    }
    case Button::SaveMail:
        if (carPassQuestionDue())
            askCarPassActivities();
        vars.email = true;
        if (saveandmail())
            close();
        else
            vars.email = false; // nothing was saved: the driver must not mail it
        break;
    case Button::Cancel:
        vars.printnum = -1;
        close();
        break;
    case Button::Customer:
        customerButton();
        break;
    case Button::CarPassSend:
        carPassSend();
        break;
    case Button::CarPassWork:
        carPassActivityForm();
        break;
    }
}

void DocumentEditor::ctrlW()
{
    // Unlike Save + Print, the shortcut asks no Car-Pass question and doesn't look at a button's
    // state.
    if (!m_closed && saveandprint())
        close();
}

bool DocumentEditor::carPassQuestionDue() const
{
    // All of these must hold, so a reading of 0 or an unticked box is enough to save without the
    // question.
    return !senderId().isEmpty()
           && m_ctx.vars.factdb.startsWith(QStringLiteral("factuur"), Qt::CaseInsensitive)
           && m_fcvar.carPassJson() && header().number(u"fckm") > Decimal(0) && m_carPassTicked;
}

void DocumentEditor::askCarPassActivities()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    store::WorkArea &activities = areas.area(activitySlot);
    bool recorded = false;
    // The slot is reused when `cp3` is already open in it. If it can't be opened, `recorded` stays
    // false and the user is asked as if nothing had been entered.
    if (activities.alias().compare(u"cp3", Qt::CaseInsensitive) == 0
        || areas.use(activitySlot, QStringLiteral("cp3")).ok()) {
        const Decimal number = Decimal::fromInt(m_number);
        recorded = activities.locate(
                [&number](const store::WorkArea &a) { return a.number(u"factnr") == number; });
    }
    areas.select(app::slot::header);
    if (recorded)
        return;
    const QString question = french() ? QStringLiteral("Aucun travail n'a été saisi pour cette "
                                                       "facture à car-pass, souhaitez-vous les "
                                                       "saisir maintenant?")
                                      : QStringLiteral("Er werden geen werkzaamheden ingegeven "
                                                       "voor deze factuur aan car-pass, wilt u ze "
                                                       "nu inbrengen?");
    if (m_ctx.ui().askYesNo(question, false, app::Icon::Stop))
        carPassActivityForm();
}

void DocumentEditor::carPassActivityForm()
{
    header(); // the forms work on the invoice current in slot 1
    m_ctx.workAreas().select(app::slot::header);
    carpass::CarPassServices &services = carpass::carPassServices(m_ctx);
    if (french())
        services.carpasst(m_ctx);
    else
        services.carpassw3(m_ctx);
    m_ctx.workAreas().select(app::slot::header);
}

void DocumentEditor::carPassSend()
{
    carpass::CarPassServices &services = carpass::carPassServices(m_ctx);
    // carpasjson0 is called only with carPassJson() true and a reading above 0; a reading of 0
    // goes to carpasweb0, without the question on activities.
    if (m_fcvar.carPassJson() && header().number(u"fckm") > Decimal(0)) {
        askCarPassActivities();
        header();
        services.carpasjson0(m_ctx);
    } else {
        header();
        m_ctx.workAreas().select(app::slot::header);
        services.carpasweb0(m_ctx);
    }
    m_ctx.workAreas().select(app::slot::header);
    if (header().logical(u"fccarpass"))
        markReported();
}

} // namespace editor
