/*
 * Checks the row menu of the invoice list as a pure function of four inputs: the list's mode, the
 * configuration, the invoice's type and the Car-Pass mark. No table or window is needed; a small
 * Config is turned into a full configuration record and handed to invoiceListMenu. The tests look
 * separately at the prompts, the operation keys and the enabled flags, because an item can be
 * absent from the menu or present but greyed, and those are different results.
 */
#include "config/fcvar.h"
#include "lists/invoicelistmenu.h"

#include <gtest/gtest.h>

using lists::InvoiceListMode;

namespace {

// Filled by position: {true} means French with mail off and the plain garage name, and {false,
// true} means Dutch with mail on.
struct Config
{
    bool french = false;
    bool mail = false;
    const char *fcnaam = "Garage Test";
};

// Starts from the defaults, so the settings that Config does not carry are the same in each case.
config::FcVar fcvar(const Config &c)
{
    config::FcVar fc = config::defaultFcVar();
    fc.frans = c.french;
    fc.fcnaam = QString::fromUtf8(c.fcnaam);
    fc.setSwitch(config::eserver::MailDocuments, c.mail);
    return fc;
}

// The prompts, a greyed one marked with a leading "-".
QStringList shown(InvoiceListMode mode, const Config &c, const QString &type, bool mark = false)
{
    // The leading "-" folds the enabled flag into the text, so one list comparison covers wording,
    // order and greying together.
    QStringList result;
    for (const lists::InvoiceMenuItem &item : lists::invoiceListMenu(mode, fcvar(c), type, mark))
        result << (item.enabled ? QString() : QStringLiteral("-")) + item.prompt;
    return result;
}

TEST(InvoiceListMenu, ItemsPerConfiguration)
{
    // An empty items list means that no exact prompts are given for the case; the general cases
    // are then checked by their number of items.
    struct Case
    {
        const char *name;
        InvoiceListMode mode;
        Config config;
        QStringList items;
    };
    // Short names keep the table below readable; V is the vehicle list and G the general one.
    const auto V = InvoiceListMode::Vehicle;
    const auto G = InvoiceListMode::General;
    const Case cases[] = {
            {"dutch plain",
             V,
             {},
             {"Wijzig factuur",
              "Uitdrukken factuur op printer",
              "Printen herinnering factuur",
              "Verwijderen factuur",
              "Factuur nr wijzigen",
              "Printen reeks facturen",
              "Wijzig klant factuur",
              "Reset/Set Car-Pass"}},
            {"dutch, mail and bremvolt",
             V,
             {false, true, "Garage BremVolt"},
             {"Wijzig factuur",
              "Uitdrukken factuur op printer",
              "Printen herinnering factuur",
              "Email herinnering factuur ",
              "Verwijderen factuur",
              "Factuur nr wijzigen",
              "Alternatieve nummerplaat",
              "Printen reeks facturen",
              "Wijzig klant factuur",
              "Reset/Set Car-Pass"}},
            {"french, mail and bremvolt, mark off",
             V,
             {true, true, "bremvolt"},
             {"Modifier facture",
              "Imprimer facture",
              "Imprimer rappel facture",
              "Email rappel facture",
              "Supprimer facture",
              "Changer n° facture",
              "Alternatieve nummerplaat",
              "Imprimer plusieur facture",
              "Changer client facture",
              "-Reset Car-Pass"}},
            {"general plain",
             G,
             {},
             {"Wijzig factuur",
              "Uitdrukken factuur op printer",
              "Printen herinnering factuur",
              "Verwijderen factuur",
              "Factuur nr wijzigen",
              "Printen reeks facturen",
              "Wijzig klant factuur"}},
            {"general, mail only", G, {false, true}, {}},
            {"general, bremvolt only", G, {false, false, "bremvolt"}, {}},
            {"general, both", G, {false, true, "bremvolt"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList items = shown(c.mode, c.config, {});
        // Prompts are compared to the letter, including the blank at the end of the Dutch mail
        // reminder.
        if (!c.items.isEmpty()) {
            EXPECT_EQ(items, c.items);
        }
        if (c.mode == G) {
            // This contains() minds upper and lower case, which is enough because the general
            // cases spell the word in lower case. The vehicle case "Garage BremVolt" shows that
            // the menu itself accepts mixed case.
            const bool bremvolt = QString::fromLatin1(c.config.fcnaam).contains("bremvolt");
            // Seven items are the general menu without options, and the mail switch and the name
            // each add one: both together give 9. The Car-Pass item is not among them in this
            // mode.
            EXPECT_EQ(items.size(), 7 + int(c.config.mail) + int(bremvolt));
        }
    }
}

// The list starts a flow by its operation key and not by its prompt, so the keys and their order
// are fixed here apart from the language.
TEST(InvoiceListMenu, OperationsInOrder)
{
    QStringList ops;
    for (const lists::InvoiceMenuItem &item : lists::invoiceListMenu(
                 InvoiceListMode::Vehicle, fcvar({false, true, "bremvolt"}), {}, false))
        ops << item.operation;
    EXPECT_EQ(ops,
              QStringList({"wijzigfactuur",
                           "printenfactuur",
                           "herinnering",
                           "mailherinnering",
                           "verwijderfact",
                           "reorfactuur",
                           "alternplt",
                           "printreeks",
                           "wijzigklant",
                           "resetcarpass"}));
}

// Which reminders can be chosen: by type, letterhead, language and mode.
TEST(InvoiceListMenu, RemindersByTypeLetterheadAndLanguage)
{
    // paper and mail say whether the printed and the mailed reminder can be chosen for the invoice
    // type in that row.
    struct Case
    {
        const char *name;
        InvoiceListMode mode;
        bool french;
        const char *fcnaam;
        const char *type;
        bool paper;
        bool mail;
    };
    const auto V = InvoiceListMode::Vehicle;
    const auto G = InvoiceListMode::General;
    // The word after the hash in the garage name is a second letterhead. It is trimmed and matched
    // in capitals against the type as stored: "Garage#  kervel  " accepts "KERVEL", while a type
    // of "kervel" is refused. A match opens the paper reminder but not the mailed one, and does so
    // in the Dutch vehicle list; the French and the general case refuse both. An empty type allows
    // both reminders in each case listed.
    const Case cases[] = {
            {"plain", V, false, "Garage", "", true, true},
            {"credit note", V, false, "Garage", "Credit", false, false},
            {"used-car sale", V, false, "Garage", "okkaz  0", false, false},
            {"second letterhead", V, false, "Garage Mol#kervel", "KERVEL", true, false},
            {"second letterhead, trailing blanks",
             V,
             false,
             "Garage#  kervel  ",
             "KERVEL",
             true,
             false},
            {"credit with letterhead", V, false, "Garage Mol#kervel", "Credit", false, false},
            {"letterhead word in lower case",
             V,
             false,
             "Garage Mol#kervel",
             "kervel",
             false,
             false},
            {"french letterhead", V, true, "Garage Mol#kervel", "KERVEL", false, false},
            {"french plain", V, true, "Garage Mol#kervel", "", true, true},
            {"general letterhead", G, false, "Garage Mol#kervel", "KERVEL", false, false},
            {"general plain", G, false, "Garage Mol#kervel", "", true, true},
            {"no hash", V, false, "Garage KERVEL", "KERVEL", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both start as false, so an item that is absent counts the same as one that is greyed.
        bool paper = false;
        bool mail = false;
        // Mail is switched on for all cases; otherwise the mail item would be missing from the
        // menu and its column would say nothing about the type.
        const config::FcVar fc = fcvar({c.french, true, c.fcnaam});
        for (const lists::InvoiceMenuItem &item :
             lists::invoiceListMenu(c.mode, fc, QString::fromLatin1(c.type), false)) {
            if (item.operation == lists::invoiceop::Herinnering)
                paper = item.enabled;
            if (item.operation == lists::invoiceop::Mailherinnering)
                mail = item.enabled;
        }
        EXPECT_EQ(paper, c.paper);
        EXPECT_EQ(mail, c.mail);
    }
}

TEST(InvoiceListMenu, CarPassItemGreyedInFrenchWithoutTheMark)
{
    // Relies on the Car-Pass item being the last one of the vehicle menu; an item added after it
    // would make these checks look at the wrong one.
    const auto last = [](bool french, bool mark) {
        return lists::invoiceListMenu(InvoiceListMode::Vehicle, fcvar({french}), {}, mark).last();
    };
    EXPECT_TRUE(last(false, false).enabled);
    EXPECT_TRUE(last(false, true).enabled);
    // Only French without the mark is greyed, as its prompt offers just a reset and there is then
    // nothing to reset. The Dutch item can also set the mark, so it stays enabled either way.
    EXPECT_FALSE(last(true, false).enabled);
    EXPECT_TRUE(last(true, true).enabled);
    EXPECT_EQ(last(true, true).prompt, QStringLiteral("Reset Car-Pass"));
}

TEST(InvoiceListMenu, EveryOtherItemIsAlwaysEnabled)
{
    // The types include a credit note, for which both reminders are greyed, to show that the
    // greying does not spread to other items.
    for (const char *type : {"", "Credit", "wagenbtw", "huurauto"}) {
        for (const lists::InvoiceMenuItem &item :
             lists::invoiceListMenu(InvoiceListMode::Vehicle,
                                    fcvar({false, true, "bremvolt"}),
                                    QString::fromLatin1(type),
                                    false)) {
            // The two reminders depend on the type and have their own test above. The Car-Pass
            // item passes here because the configuration is Dutch.
            if (item.operation != lists::invoiceop::Herinnering
                && item.operation != lists::invoiceop::Mailherinnering) {
                EXPECT_TRUE(item.enabled) << type << " " << item.operation.toStdString();
            }
        }
    }
}

} // namespace
