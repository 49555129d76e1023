#include "app/forms/listdialog.h"
#include "lists_invoicelist_fixture.h"
#include "qtapp.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using lists::InvoiceListMode;

namespace {

class InvoiceListDialogTest : public liststest::InvoiceBookFixture
{
protected:
    // Qt widgets need an application object before the first one is made, so this runs once ahead
    // of all tests in the suite.
    static void SetUpTestSuite() { testutil::ensureQtApplication(); }

    void SetUp() override
    {
        InvoiceBookFixture::SetUp();
        addBook();
    }

    // Widgets are found by their object name, so renaming one in the dialog breaks the tests that
    // ask for it. The failure message shows the name.
    template<typename T>
    static T *child(QWidget &parent, const char *name)
    {
        T *w = parent.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    static QStringList headers(const QTableView *table)
    {
        QStringList result;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            result << table->model()->headerData(c, Qt::Horizontal).toString();
        return result;
    }

    // Labels come first and then the buttons, which is the order the expected lists follow.
    // isHidden() asks whether the button itself was hidden, so a button switched off by a setting
    // is left out.
    static QStringList texts(QWidget &dialog)
    {
        QStringList result;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            result << label->text();
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            if (!button->isHidden())
                result << button->text();
        return result;
    }

    // Handling the waiting events lets the layout settle before cells are clicked. The dialog is
    // made the active window for the tests that send keys.
    static void show(QDialog &dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }

    // The middle of a cell on the screen of the grid.
    static QPoint cellCentre(QTableView *table, int row, int column = 0)
    {
        // The position is relative to the viewport of the table, so clicks have to be sent to the
        // viewport and not to the table.
        return table->visualRect(table->model()->index(row, column)).center();
    }
};

TEST_F(InvoiceListDialogTest, TitleFlagsCaptionsAndColumnsPerModeAndLanguage)
{
    // `firstHeaders` covers the first five columns; the full number, 13 or 8, is checked apart.
    // `texts` holds the two labels and then the four visible buttons.
    struct Case
    {
        InvoiceListMode mode;
        bool french;
        const char *title;
        QStringList firstHeaders;
        QStringList texts;
    };
    const Case cases[] = {
            {InvoiceListMode::Vehicle,
             false,
             "factlijst1",
             {"factnr", "factdatum", "nummerpl", "type", "klantnaam"},
             {"Zoeken op ",
              "In Veld",
              "Zoek",
              "Clear",
              "Nieuwe Factuur",
              "Alg. Boodschap op factuur"}},
            {InvoiceListMode::Vehicle,
             true,
             "factlijst1",
             {"N° fact", "Date fact", "Plaque N°", "typ", "Nom Client"},
             {"Chercher",
              "champs",
              "Chercher",
              "Clear",
              "Nouvelle facture",
              "Message général facture"}},
            {InvoiceListMode::General,
             false,
             "factlijst2",
             {"factnr", "factdatum", "klantnaam", "fcexc", "fcinc"},
             {"Zoeken op ",
              "In Veld",
              "Zoek",
              "Clear",
              "Nieuwe Factuur",
              "Alg. Boodschap op factuur"}},
            {InvoiceListMode::General,
             true,
             "factlijst2",
             {"N° fact", "Date fact", "Nom Client", "fcexc", "Montant"},
             {"Chercher",
              "champs",
              "Chercher",
              "Clear",
              "Nouvelle facture",
              "Message général facture"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.french ? " french" : " dutch"));
        // With `betwijze` off the payments button is hidden, which is why it is absent from the
        // expected texts.
        configure([&](config::FcVar &fc) {
            fc.frans = c.french;
            fc.betwijze = false;
        });
        auto list = open(c.mode);
        forms::ListDialog dialog(*list);
        show(dialog);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(dialog.isModal());
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(headers(dialog.table()).mid(0, 5), c.firstHeaders);
        EXPECT_EQ(dialog.table()->model()->columnCount(),
                  c.mode == InvoiceListMode::Vehicle ? 13 : 8);
        EXPECT_EQ(texts(dialog), c.texts);
        // The choice of search fields depends on the mode as well: five for a vehicle, two for the
        // general list, with the first one selected at the start.
        EXPECT_EQ(child<QComboBox>(dialog, "searchField")->count(),
                  c.mode == InvoiceListMode::Vehicle ? 5 : 2);
        EXPECT_EQ(child<QComboBox>(dialog, "searchField")->currentIndex(), 0);
        EXPECT_EQ(dialog.table()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(InvoiceListDialogTest, PaymentsButtonOnlyWithThePaymentSetting)
{
    // The list is opened anew for each value, after the setting was written.
    for (const bool betwijze : {false, true}) {
        configure([&](config::FcVar &fc) { fc.betwijze = betwijze; });
        auto list = open();
        forms::ListDialog dialog(*list);
        show(dialog);
        // isVisible() is true just when the dialog itself is on the screen, so show() has to come
        // before this check.
        QPushButton *payments = child<QPushButton>(dialog, "betalingsoverzicht");
        EXPECT_EQ(payments->isVisible(), betwijze);
        if (betwijze) {
            payments->click();
            EXPECT_EQ(calls.last(), QStringLiteral("betaald"));
        }
    }
}

TEST_F(InvoiceListDialogTest, OpenInvoicesAreYellowAndChecksShowTheMarks)
{
    auto list = open();
    forms::ListDialog dialog(*list);
    // The model answers for colours and marks without a visible window, so this test skips show().
    const QAbstractItemModel *model = dialog.table()->model();
    // Rows: 20260004 transfer with Car-Pass mark, 20260003 open, 20260002 card paid, 20260001.
    for (int row = 0; row < 4; ++row) {
        // The colour belongs to the whole row: all 13 cells of the open invoice are yellow, and
        // the cells of the other three rows stay white.
        for (int column = 0; column < 13; ++column) {
            const QColor colour
                    = model->index(row, column).data(Qt::BackgroundRole).value<QColor>();
            EXPECT_EQ(colour, row == 1 ? QColor(255, 255, 0) : QColor(255, 255, 255))
                    << row << " " << column;
        }
    }
    // Column 10 holds the Car-Pass mark and column 11 the paid mark.
    const auto check = [&](int row, int column) {
        return model->index(row, column).data(Qt::CheckStateRole);
    };
    EXPECT_EQ(check(0, 10), QVariant(Qt::Checked));
    EXPECT_EQ(check(1, 10), QVariant(Qt::Unchecked));
    EXPECT_EQ(check(2, 11), QVariant(Qt::Checked));
    EXPECT_EQ(check(1, 11), QVariant(Qt::Unchecked));
    // A text column such as the customer name gives an invalid value for the check state, which
    // keeps Qt from drawing a box in it.
    EXPECT_FALSE(check(0, 4).isValid());
    // The boxes are for display. Without these flags a click on a cell cannot change the mark.
    EXPECT_FALSE(model->flags(model->index(2, 11)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model->flags(model->index(2, 11)) & Qt::ItemIsEditable);
    // The last column shows how an invoice was paid and stays empty for the open one.
    EXPECT_EQ(model->index(3, 12).data().toString(), QStringLiteral("Cash"));
    EXPECT_EQ(model->index(1, 12).data().toString(), QString());
}

TEST_F(InvoiceListDialogTest, SearchThroughTheWidgetsAndClear)
{
    auto list = open();
    forms::ListDialog dialog(*list);
    show(dialog);
    auto *text = child<QLineEdit>(dialog, "searchText");
    auto *field = child<QComboBox>(dialog, "searchField");
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("%ab"));
    field->setCurrentIndex(1);
    // Qt emits activated() when a user chooses an entry, not when code sets the index, so the test
    // sends the signal itself.
    emit field->activated(1);
    child<QPushButton>(dialog, "zoek")->click();
    EXPECT_EQ(dialog.table()->model()->rowCount(), 1);
    EXPECT_EQ(dialog.table()->model()->index(0, 0).data().toString(), QStringLiteral("20260002"));

    text->clear();
    // A search without a hit shows the message and brings back all four rows, so the user does not
    // end up with an empty list.
    QTest::keyClicks(text, QStringLiteral("niemand"));
    child<QPushButton>(dialog, "zoek")->click();
    EXPECT_EQ(ui.messages(), QStringList({lists::NothingFoundMessage}));
    EXPECT_EQ(dialog.table()->model()->rowCount(), 4);

    // The last field is searched here with no text at all, and still narrows the list to two rows.
    field->setCurrentIndex(4);
    emit field->activated(4);
    text->clear();
    child<QPushButton>(dialog, "zoek")->click();
    EXPECT_EQ(dialog.table()->model()->rowCount(), 2);

    // Clearing empties the text and restores the rows with the first one current, but the chosen
    // search field stays as it was.
    child<QPushButton>(dialog, "clear")->click();
    EXPECT_EQ(dialog.table()->model()->rowCount(), 4);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(field->currentIndex(), 4);
    EXPECT_EQ(dialog.table()->currentIndex().row(), 0);
}

TEST_F(InvoiceListDialogTest, AClickAndEnterOpenTheInvoice)
{
    auto list = open();
    forms::ListDialog dialog(*list);
    show(dialog);
    QTableView *table = dialog.table();
    // One click is enough to open the invoice; row 2 is 20260002. It also asks the list once to
    // scroll left.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 2));
    EXPECT_EQ(calls, QStringList({"fcedit 20260002"}));
    EXPECT_EQ(list->scrollLeftRequests(), 1);
    EXPECT_EQ(table->currentIndex().row(), 2);

    // Enter goes to the current row, so the focus and the row are set first. The count of scroll
    // requests stays at 1, because the keyboard adds none.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(3, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(calls.last(), QStringLiteral("fcedit 20260001"));
    EXPECT_EQ(list->scrollLeftRequests(), 1);
    // Opening an invoice leaves the list on the screen.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InvoiceListDialogTest, NewInvoiceClosesTheWindowWhenSetSo)
{
    configure([](config::FcVar &fc) {
        fc.setFlag(config::eadres::CloseInvoiceListAfterNew, QStringLiteral("1"));
    });
    newInvoice = liststest::Invoice{20260005, "Nieuw"};
    // Both modes run with the same setting, which has an effect in the vehicle list alone: the
    // general list stays open and shows the new number at the top.
    for (const InvoiceListMode mode : {InvoiceListMode::General, InvoiceListMode::Vehicle}) {
        auto list = open(mode);
        forms::ListDialog dialog(*list);
        show(dialog);
        child<QPushButton>(dialog, "nieuweFactuur")->click();
        if (mode == InvoiceListMode::General) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.table()->model()->index(0, 0).data().toString(),
                      QStringLiteral("20260005"));
            // The second pass works on the same book, so it needs a number that is still free.
            newInvoice = liststest::Invoice{20260006, "Nog een"};
        } else {
            EXPECT_FALSE(dialog.isVisible());
            // Accepted sets this way of closing apart from a dialog that was dismissed.
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
}

TEST_F(InvoiceListDialogTest, TheMenuShowsItsItemsGreyedAsTheRowWants)
{
    configure([](config::FcVar &fc) { fc.frans = true; });
    auto list = open();
    forms::ListDialog dialog(*list);
    // Row 3 is the credit note 20260001, without Car-Pass mark.
    std::unique_ptr<QMenu> menu = dialog.contextMenu(3);
    ASSERT_TRUE(menu);
    QStringList items;
    // A minus sign in front marks a greyed item, so one comparison covers captions, order and
    // state.
    for (const QAction *a : menu->actions())
        items << (a->isEnabled() ? QString() : QStringLiteral("-")) + a->text();
    EXPECT_EQ(items,
              QStringList({"Modifier facture",
                           "Imprimer facture",
                           "-Imprimer rappel facture",
                           "Supprimer facture",
                           "Changer n° facture",
                           "Imprimer plusieur facture",
                           "Changer client facture",
                           "-Reset Car-Pass"}));
    // The action carries the name of its operation as data, so the choice does not depend on the
    // caption or the language.
    EXPECT_EQ(menu->actions().at(6)->data().toString(), lists::invoiceop::Wijzigklant);
    // Rows run from 0 to 3, so row 4 lies past the end and gives no menu.
    EXPECT_FALSE(dialog.contextMenu(4));
}

TEST_F(InvoiceListDialogTest, EscapeClosesTheList)
{
    auto list = open();
    forms::ListDialog dialog(*list);
    show(dialog);
    // The key goes to the table and still has to reach the dialog. The list object must learn of
    // the closing too, not just the window.
    QTest::keyClick(dialog.table(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(list->isClosed());
}

} // namespace
