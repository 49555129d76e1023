/*
 * Builds the configuration dialog in three columns and ties its controls to a ConfigScreen, which
 * holds the values and decides what is enabled or shown. A user action calls the model first; the
 * text boxes then read their own value back, while the check boxes call refresh, which sets check
 * marks, enabled states and visibility from the model. The add helpers create a control, connect
 * it and, for check boxes, record it in the lists that refresh walks. refresh uses the member
 * pointers without checking them, so it may run only after the constructor has built everything.
 */
#include "config/forms/config2dialog.h"
#include "app/forms/plainlabel.h"

#include "config/config2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

namespace config::forms {

namespace {

// Longest text accepted by the three directory boxes: backupdir, eaccount and datadir.
constexpr int directoryLength = 254;

QGridLayout *column(QHBoxLayout *columns)
{
    auto *grid = new QGridLayout;
    // Columns differ in their number of rows; top alignment keeps a shorter one from spreading its
    // rows over the full height.
    grid->setAlignment(Qt::AlignTop);
    columns->addLayout(grid);
    return grid;
}

int nextRow(QGridLayout *grid)
{
    // An empty QGridLayout already reports one row, so the count decides whether row 0 is still
    // free. Once a row's label is added, a second call gives the next row, which is why callers
    // putting two widgets side by side keep the result in a variable.
    return grid->count() == 0 ? 0 : grid->rowCount();
}

QValidator *digits(int count, QObject *parent)
{
    // The lower bound of 0 lets the box be emptied. A count of 10 gives the pattern [0-9]{0,10}.
    // The parent passed in owns the validator, and callers pass the edit itself so that both go
    // together.
    return new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(count)), parent);
}

QString decimalText(const store::Decimal &value)
{
    return value.toString(2);
}

} // namespace

Config2Dialog::Config2Dialog(ConfigScreen &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
{
    setWindowTitle(QStringLiteral("Config2"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    // Identity, Car-Pass account, printer, directories.
    QGridLayout *fields = column(columns);
    addText(fields, QStringLiteral("Naam van de Garage"), QStringLiteral("fcnaam"), 64, true);
    addText(fields, QStringLiteral("Car-pass senderid"), QStringLiteral("cpsenderid"), 10, true);
    {
        const int row = nextRow(fields);
        auto *label = ::forms::plainLabel(QStringLiteral("Paswoord Car-Pass"), this);
        // The password has its own pair of model calls and does not pass through text and
        // leaveText, so addText cannot build this box.
        auto *edit = new QLineEdit(m_model.carPassPassword(), this);
        edit->setObjectName(QStringLiteral("cppass"));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(24);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        vehicleOnly(label);
        vehicleOnly(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            m_model.leaveCarPassPassword(edit->text());
            // Shows what the model made of the input, which may differ from what was typed.
            // setText does not emit editingFinished, so the handler does not call itself.
            edit->setText(m_model.carPassPassword());
        });
    }
    QLineEdit *btwnummer = addText(
            fields, QStringLiteral("BTW nr. (10 cijfers)"), QStringLiteral("btwnummer"), 10, false);
    // A line edit holds editingFinished back while its validator finds the input unacceptable.
    // This pattern accepts fewer than ten digits too, so a partly filled or empty number still
    // reaches the model.
    btwnummer->setValidator(digits(10, btwnummer));
    addText(fields, QStringLiteral("Printer naam"), QStringLiteral("printnaam"), 30, false);
    {
        const int row = nextRow(fields);
        auto *label = ::forms::plainLabel(QStringLiteral("BTW voet"), this);
        auto *edit = new QLineEdit(decimalText(m_model.btwvoet()), this);
        edit->setObjectName(QStringLiteral("btwvoet"));
        // Up to two digits, then optionally a comma or point with up to two more: 21 and 21,5 and
        // an empty box pass, 100 does not.
        edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,2}([.,][0-9]{0,2})?")), edit));
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            // Both separators may be typed, so the comma becomes a point before parsing: 21,5 is
            // parsed as 21.5. An empty box counts as 0.
            QString text = edit->text().trimmed().replace(u',', u'.');
            if (text.isEmpty())
                text = QStringLiteral("0");
            if (const auto value = store::Decimal::parse(text))
                m_model.leaveBtwvoet(*value);
            // Runs after a failed parse as well: the model then keeps its earlier value, and this
            // line puts that value back in the box.
            edit->setText(decimalText(m_model.btwvoet()));
        });
    }
    addText(fields,
            QStringLiteral("Backup Directory "),
            QStringLiteral("backupdir"),
            directoryLength,
            false);
    addFieldBox(fields,
                QStringLiteral("Facturen importeren van werkplaatsmodule tarvwerk ?"),
                QStringLiteral("fcimport"),
                true);
    {
        const int row = nextRow(fields);
        auto *label = ::forms::plainLabel(QStringLiteral("Onedrive map"), this);
        auto *edit = new QLineEdit(m_model.text(QStringLiteral("eaccount")), this);
        auto *example = ::forms::plainLabel(
                QStringLiteral("bvb :   c:\\Users\\tolm\\OneDrive\\tarvtran"), this);
        edit->setObjectName(QStringLiteral("eaccount"));
        edit->setMaxLength(directoryLength);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        // The example takes a row of its own under the edit, so this block uses two rows and the
        // next call of nextRow lands below both.
        fields->addWidget(example, row + 1, 1);
        // refresh shows or hides these three together, by transferDirectoryShown and not by
        // vehicle mode.
        m_transferDirectory = {label, edit, example};
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            m_model.leaveText(QStringLiteral("eaccount"), edit->text());
            edit->setText(m_model.text(QStringLiteral("eaccount")));
        });
    }

    // Switches of the record, then the first flag string.
    QGridLayout *switches = column(columns);
    addFieldBox(switches,
                QStringLiteral("Beheer van voertuigen/Garage"),
                QStringLiteral("autobeh"),
                false);
    addFieldBox(switches,
                QStringLiteral("Verkoop van nieuwe wagens of stockwagens"),
                QStringLiteral("nw"),
                true);
    addFieldBox(
            switches, QStringLiteral("Voorraad/Stock Beheer"), QStringLiteral("stockbeh"), false);
    addFieldBox(switches,
                QStringLiteral("Betalingswijze op factuur plaatsen"),
                QStringLiteral("betwijze"),
                false);
    addFieldBox(switches, QString::fromUtf8("Version Français"), QStringLiteral("frans"), false);
    // The boxes kept in a member are those whose enabled state refresh sets from the model; the
    // others need only their entry in the lists.
    m_viewFirst = addFieldBox(switches,
                              QStringLiteral("Eerst factuur bekijken op 't scherm"),
                              QStringLiteral("fcdepannag"),
                              false);
    m_mail = addFlagBox(switches,
                        QStringLiteral("Email facturen (thunderbird software vereist)"),
                        &FlagEdits::mail,
                        "mail",
                        false);
    m_idCard = addFlagBox(switches,
                          QStringLiteral("ID card lezer (Estonia id software vereist) "),
                          &FlagEdits::idCardReader,
                          "idCardReader",
                          true);
    m_rental = addFlagBox(
            switches, QStringLiteral("Verhuur van wagens"), &FlagEdits::rental, "rental", true);
    {
        const int row = nextRow(switches);
        auto *label = ::forms::plainLabel(QStringLiteral("Layout van de factuur "), this);
        m_layout = new QLineEdit(m_model.edits().layoutLetter, this);
        auto *hint = ::forms::plainLabel(QStringLiteral("(a, b , c, d of e)"), this);
        m_layout->setObjectName(QStringLiteral("layoutLetter"));
        m_layout->setMaxLength(1);
        label->setBuddy(m_layout);
        // The grid has two columns, so the letter box and its hint share the second cell through a
        // nested layout.
        auto *row2 = new QHBoxLayout;
        row2->addWidget(m_layout);
        row2->addWidget(hint);
        switches->addWidget(label, row, 0);
        switches->addLayout(row2, row, 1);
        connect(m_layout, &QLineEdit::editingFinished, this, [this] {
            m_model.leaveLayoutLetter(m_layout->text());
            // refresh does not write to text boxes, so the handler puts the model's letter back
            // itself before refresh updates the other controls.
            m_layout->setText(m_model.edits().layoutLetter);
            refresh();
        });
    }
    m_codes = addFlagBox(switches,
                         QStringLiteral("Codes/Artikel op factuur zetten"),
                         &FlagEdits::codesOnDocument,
                         "codesOnDocument",
                         true);
    m_vatPerLine = addFlagBox(switches,
                              QStringLiteral("%BTW voor elk artikel op factuur"),
                              &FlagEdits::vatPerLine,
                              "vatPerLine",
                              false);
    addFlagBox(switches,
               QStringLiteral("Verkoopsvoorwaarden factuur appart afprinten"),
               &FlagEdits::conditionsOfSale,
               "conditionsOfSale",
               false);
    // The digit count also limits the range: one digit allows 0 to 9 copies, and the two digits of
    // the next box allow 0 to 99 days.
    addNumber(switches,
              QStringLiteral("Aantal x afdrukken"),
              "copies",
              1,
              m_model.edits().copies,
              &ConfigScreen::setCopies);
    addNumber(switches,
              QStringLiteral("Aantal dagen betaling factuur"),
              "paymentDays",
              2,
              m_model.edits().paymentDays,
              &ConfigScreen::setPaymentDays);
    addFlagBox(switches,
               QStringLiteral("Totaal Factuur ingeven (bandencentrales)"),
               &FlagEdits::enterTotal,
               "enterTotal",
               true);
    addFlagBox(switches,
               QStringLiteral("Installatie in buitenland"),
               &FlagEdits::abroad,
               "abroad",
               false);
    addFlagBox(switches,
               QStringLiteral("Vaste artikel beschrijving en -prijs"),
               &FlagEdits::fixedArticles,
               "fixedArticles",
               true);
    addFlagBox(switches,
               QStringLiteral("Kilometerstand verplicht inbrengen "),
               &FlagEdits::odometerMandatory,
               "odometerMandatory",
               true);
    addFlagBox(switches,
               QStringLiteral("Garantievoorwaarden occassie uitprinten"),
               &FlagEdits::warrantyConditions,
               "warrantyConditions",
               true);
    addFlagBox(switches,
               QStringLiteral("Leveringsbon ipv bestek maken (bandencentrales)"),
               &FlagEdits::deliveryNote,
               "deliveryNote",
               true);
    addFlagBox(switches,
               QStringLiteral("Oude offertes automatisch verwijderen "),
               &FlagEdits::deleteOldQuotes,
               "deleteOldQuotes",
               true);

    // The second flag string.
    QGridLayout *second = column(columns);
    addFlagBox(second,
               QStringLiteral("Voorgedrukte formulieren voor factuur"),
               &FlagEdits::preprintedPaper,
               "preprintedPaper",
               false);
    {
        auto *group = new QGroupBox(this);
        group->setObjectName(QStringLiteral("defaultPayment"));
        auto *options = new QVBoxLayout(group);
        m_payment = new QButtonGroup(this);
        // The ids run from 1 for "Geen vermelding" to 5 for "Niet afgewerkt" and are the very
        // numbers passed to setDefaultPayment and looked up by refresh. Moving or inserting a
        // caption would therefore change what an already chosen number means.
        int id = 1;
        for (const char *caption :
             {"Geen vermelding", "Contant", "Overschrijving", "Bancontact", "Niet afgewerkt"}) {
            auto *option = new QRadioButton(QString::fromUtf8(caption), group);
            options->addWidget(option);
            m_payment->addButton(option, id++);
        }
        // idClicked comes from the user's click and not from setChecked, so refresh can select a
        // button without calling the model again.
        connect(m_payment, &QButtonGroup::idClicked, this, [this](int option) {
            m_model.setDefaultPayment(option);
        });
        second->addWidget(group, nextRow(second), 0, 1, 2);
    }
    addFlagBox(second,
               QStringLiteral("Artikels/codes inclusief BTW invoeren"),
               &FlagEdits::vatIncluded,
               "vatIncluded",
               false);
    addFlagBox(second,
               QStringLiteral("Beheer/verkoop van motorfietsen"),
               &FlagEdits::motorbikes,
               "motorbikes",
               true);
    addFlagBox(second,
               QStringLiteral("Codes inlezen met barcodescanner"),
               &FlagEdits::barcodeScanner,
               "barcodeScanner",
               false);
    addFlagBox(second,
               QStringLiteral("Traxio bestelbon"),
               &FlagEdits::federationOrderForm,
               "federationOrderForm",
               true);
    addFlagBox(second,
               QStringLiteral("Factuur database sluiten na nieuwe factuur"),
               &FlagEdits::closeInvoiceList,
               "closeInvoiceList",
               false);
    addFlagBox(second,
               QStringLiteral("Geschiedenis uiitprinten bij werkfiche"),
               &FlagEdits::historyWithWorkOrder,
               "historyWithWorkOrder",
               true);
    addFlagBox(second,
               QStringLiteral("Eerst werkfiche bekijken op 't scherm"),
               &FlagEdits::workOrderShownFirst,
               "workOrderShownFirst",
               true);
    addFlagBox(second,
               QStringLiteral("Carpass met JSON vesturen  (2024) "),
               &FlagEdits::carPassJson,
               "carPassJson",
               true);
    // Has to come before the first refresh, which uses the cloud widgets created there.
    addCloudSection(second);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter moves between the fields, as it always did; only a click or Space presses these.
    for (QPushButton *b : {ok, cancel}) {
        // A focused push button handles Enter itself while it is autoDefault or default. With both
        // off the key goes on to the dialog's keyPressEvent, which moves the focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, [this] {
        // The model acts while the dialog is still open, and accept follows whatever the outcome.
        // Text boxes that report on editingFinished have handed over their text by then if the
        // click moved the focus away from them.
        m_model.ok();
        accept();
    });
    // Cancel closes without calling ok. Changes were passed to the model as they were made, and
    // the dialog does not take them back.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), this),
            &QShortcut::activated,
            this,
            [this] {
                // The model holds the toggled state; the box itself changes only when refresh
                // reads rentalEnabled.
                m_model.toggleRentalEnabled();
                refresh();
            });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), this),
            &QShortcut::activated,
            this,
            [this] {
                m_model.openCloudSection();
                refresh();
            });

    // The check boxes and payment buttons were created without a state, so this first call gives
    // them their initial marks as well as setting what is enabled and visible.
    refresh();
}

// Creates all cloud controls at once, whatever the state of the section. Which of them can be seen
// or used is left to refresh, so opening the section later needs no new widgets.
void Config2Dialog::addCloudSection(QGridLayout *grid)
{
    m_cloudBox = new QCheckBox(QStringLiteral("Data in the Cloud (Onedrive)"), this);
    m_cloudBox->setObjectName(QStringLiteral("cloud"));
    grid->addWidget(m_cloudBox, nextRow(grid), 0, 1, 2);
    connect(m_cloudBox, &QCheckBox::clicked, this, [this](bool on) {
        m_model.tickCloud(on);
        refresh();
    });

    const int row = nextRow(grid);
    m_cloudLabel = ::forms::plainLabel(QStringLiteral("Onedrive map"), this);
    m_cloudLabel->setObjectName(QStringLiteral("cloudLabel"));
    m_cloudDir = new QLineEdit(m_model.typedCloudDirectory(), this);
    m_cloudDir->setObjectName(QStringLiteral("datadir"));
    m_cloudDir->setMaxLength(directoryLength);
    m_cloudLabel->setBuddy(m_cloudDir);
    grid->addWidget(m_cloudLabel, row, 0);
    grid->addWidget(m_cloudDir, row, 1);
    // Unlike the other directory boxes this one reports every change of its text, so the model has
    // the current path when the cloud OK is clicked, whether or not the box has lost focus. The
    // text is not written back, which leaves the cursor where the user is typing.
    connect(m_cloudDir, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model.setTypedCloudDirectory(text);
    });

    m_cloudChoices = new QGroupBox(this);
    m_cloudChoices->setObjectName(QStringLiteral("cloudChoice"));
    auto *options = new QVBoxLayout(m_cloudChoices);
    auto *choices = new QButtonGroup(this);
    const std::pair<const char *, CloudChoice> captions[] = {
            {"Master PC, lokale data wordt gecopieerd naar onedrive", CloudChoice::Master},
            {"Slave PC, De data bevindt zich reeds in onedrive", CloudChoice::Slave},
            {"Geen actie op de cloud uitvoeren ", CloudChoice::NoAction}};
    for (const auto &[caption, choice] : captions) {
        auto *option = new QRadioButton(QString::fromUtf8(caption), m_cloudChoices);
        // The choice is shown from the model only here, since refresh sets the group's visibility
        // but not its buttons. If no caption matches the model's choice, none is selected.
        option->setChecked(choice == m_model.cloudChoice());
        options->addWidget(option);
        // The enum value serves as the button id and is cast back in the handler below. No choice
        // may have the value -1, because addButton takes that as a request to pick an id itself.
        choices->addButton(option, static_cast<int>(choice));
    }
    connect(choices, &QButtonGroup::idClicked, this, [this](int choice) {
        m_model.chooseCloud(static_cast<CloudChoice>(choice));
    });
    grid->addWidget(m_cloudChoices, nextRow(grid), 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    m_cloudOk = new QPushButton(QStringLiteral("OK"), this);
    m_cloudOk->setObjectName(QStringLiteral("cloudOk"));
    m_cloudBack = new QPushButton(QStringLiteral("Terug"), this);
    m_cloudBack->setObjectName(QStringLiteral("cloudBack"));
    for (QPushButton *b : {m_cloudOk, m_cloudBack}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    // The OK moves the tables and ends the program; Terug has no action of its own.
    connect(m_cloudOk, &QPushButton::clicked, this, [this] { m_model.cloudOk(); });
    grid->addLayout(buttons, nextRow(grid), 0, 1, 2);
}

// Builds a labelled text box for one named field. The name is both the key for the model's text
// and leaveText and the widget's object name, so it must be a field the model knows. The typed
// text goes to the model when editing finishes, not on each keystroke.
QLineEdit *Config2Dialog::addText(QGridLayout *grid,
                                  const QString &caption,
                                  const QString &field,
                                  int maxLength,
                                  bool vehicle)
{
    const int row = nextRow(grid);
    auto *label = ::forms::plainLabel(caption, this);
    auto *edit = new QLineEdit(m_model.text(field), this);
    edit->setObjectName(field);
    edit->setMaxLength(maxLength);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    if (vehicle) {
        vehicleOnly(label);
        vehicleOnly(edit);
    }
    // The lambda outlives this call, so it holds its own copy of field and not the caller's
    // reference.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
        m_model.leaveText(field, edit->text());
        // The model has the last word: the box shows the field as it stands after leaveText, even
        // if that is not what was typed.
        edit->setText(m_model.text(field));
    });
    return edit;
}

// Builds a check box for a field addressed by name. It gets no mark here: the entry in
// m_fieldBoxes lets refresh set it from isTicked.
QCheckBox *Config2Dialog::addFieldBox(QGridLayout *grid,
                                      const QString &caption,
                                      const QString &field,
                                      bool vehicle)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(field);
    grid->addWidget(box, nextRow(grid), 0, 1, 2);
    if (vehicle)
        vehicleOnly(box);
    m_fieldBoxes.append({box, field});
    // clicked is emitted for user actions and not for setChecked, whereas toggled would fire for
    // both. With toggled, refresh would call the model again for each box it changes.
    connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
        m_model.tickField(field, on);
        // One tick may affect other controls, so all are brought in line. The clicked box is set
        // from the model too, and loses its new mark if the model did not take it.
        refresh();
    });
    return box;
}

// Builds a check box for one bool of FlagEdits, chosen by a pointer to member, so one handler and
// one loop in refresh serve every flag. With &FlagEdits::mail, for instance, a click calls tick
// for that member and refresh reads edits.mail.
QCheckBox *Config2Dialog::addFlagBox(QGridLayout *grid,
                                     const QString &caption,
                                     bool FlagEdits::*edit,
                                     const char *name,
                                     bool vehicle)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    grid->addWidget(box, nextRow(grid), 0, 1, 2);
    if (vehicle)
        vehicleOnly(box);
    m_flagBoxes.append({box, edit});
    connect(box, &QCheckBox::clicked, this, [this, edit](bool on) {
        m_model.tick(edit, on);
        refresh();
    });
    return box;
}

// Builds a box for a small number. The set argument names the model's setter, and count limits
// both the length and the digits the validator accepts.
QLineEdit *Config2Dialog::addNumber(QGridLayout *grid,
                                    const QString &caption,
                                    const char *name,
                                    int count,
                                    int value,
                                    void (ConfigScreen::*set)(int))
{
    const int row = nextRow(grid);
    auto *label = ::forms::plainLabel(caption, this);
    auto *edit = new QLineEdit(QString::number(value), this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(count);
    edit->setValidator(digits(count, edit));
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    // Reports each change at once: typing 30 sends 3 and then 30. An empty box sends 0, since
    // toInt gives 0 for text that is not a number, and the box itself stays empty. The connection
    // is made after the initial text is set, so building the box does not call the setter.
    connect(edit, &QLineEdit::textChanged, this, [this, set](const QString &text) {
        (m_model.*set)(text.toInt());
    });
    return edit;
}

// Copies the model's state to the check boxes, the payment buttons and the enabled and visible
// states. Text contents are left alone, so input in progress is not overwritten. It is called from
// the click handlers and must not set anything in the model.
void Config2Dialog::refresh()
{
    const FlagEdits &edits = m_model.edits();
    for (const FlagBox &b : m_flagBoxes)
        b.box->setChecked(edits.*b.edit);
    for (const FieldBox &b : m_fieldBoxes)
        b.box->setChecked(m_model.isTicked(b.field));
    // button returns null for an id without a button, for example 0, as the ids here are 1 to 5.
    if (QAbstractButton *option = m_payment->button(edits.defaultPayment)) {
        option->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all buttons are cleared and restored afterwards. Without this the former
        // choice would stay visible.
        m_payment->setExclusive(false);
        for (QAbstractButton *b : m_payment->buttons())
            b->setChecked(false);
        m_payment->setExclusive(true);
    }

    m_viewFirst->setEnabled(m_model.viewFirstEnabled());
    m_mail->setEnabled(m_model.mailEnabled());
    m_idCard->setEnabled(m_model.idCardEnabled());
    m_rental->setEnabled(m_model.rentalEnabled());
    // Both line-related boxes follow one condition of the model, so they are enabled and disabled
    // together.
    m_codes->setEnabled(m_model.codesAndVatEnabled());
    m_vatPerLine->setEnabled(m_model.codesAndVatEnabled());

    const bool vehicle = m_model.vehicleMode();
    // Hiding touches only the widgets; the values behind them stay in the model and show again
    // when vehicle mode returns.
    for (QWidget *w : m_vehicleOnly)
        w->setVisible(vehicle);
    for (QWidget *w : m_transferDirectory)
        w->setVisible(m_model.transferDirectoryShown());

    // The tick box stays visible but disabled until the section is open, while the controls below
    // it are hidden or shown by conditions of their own.
    m_cloudBox->setEnabled(m_model.cloudSectionOpen());
    m_cloudBox->setChecked(m_model.cloudTicked());
    m_cloudLabel->setVisible(m_model.cloudFieldShown());
    m_cloudDir->setVisible(m_model.cloudFieldShown());
    // The path can be visible without being editable; read-only still lets the user select and
    // copy it.
    m_cloudDir->setReadOnly(!m_model.cloudFieldEditable());
    m_cloudChoices->setVisible(m_model.cloudChoicesShown());
    m_cloudOk->setVisible(m_model.cloudButtonsShown());
    m_cloudBack->setVisible(m_model.cloudButtonsShown());
}

// A line edit passes Enter on to its parent after emitting editingFinished, so its value has
// reached the model before the focus moves. Returning without calling QDialog keeps the base class
// from looking for a default button to press. Other keys, Escape among them, keep their usual
// handling.
void Config2Dialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogConfigScreenHost::run(ConfigScreen &screen)
{
    // The dialog keeps a reference to screen and lives on the stack, so it is gone before screen
    // can be. Without an active window the parent is null and the dialog stands alone.
    Config2Dialog dialog(screen, QApplication::activeWindow());
    // Blocks until the dialog closes. The result code is dropped, so a caller can tell OK from
    // Cancel only by what the model did in ok.
    dialog.exec();
}

} // namespace config::forms
