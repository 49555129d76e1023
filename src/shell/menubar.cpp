/*
 * Describes the three menu bars as plain data and marks access letters in captions. A pad starts
 * without an action; small helpers then take it by value, fill in one kind of action and hand it
 * back, so each bar reads as one nested expression. Building a bar runs none of its entries: they
 * are stored as callables that get the run context when the user of the definition invokes them.
 * Pads and lists that bars have in common come from shared functions, so a change there shows in
 * each bar that uses them.
 */
#include "shell/menubar.h"

#include "app/runcontext.h"
#include "carpass/carpassentries.h"
#include "codes/codeentries.h"
#include "config/config2.h"
#include "config/fcvarrecord.h"
#include "customers/customerentries.h"
#include "lists/listentries.h"
#include "maintenance/backup.h"
#include "maintenance/maintenanceentries.h"
#include "bookkeeping/bookkeepingentries.h"
#include "shell/shutdown.h"
#include "usedcarflows/usedcarflows.h"

namespace shell {

namespace {

using app::RunContext;
using Entry = void (*)(RunContext &);
constexpr codes::Language Dutch = codes::Language::Dutch;
constexpr codes::Language French = codes::Language::French;

// Only wraps the function pointer; the entry is called later, with the context given at that time.
MenuRun to(Entry entry)
{
    return [entry](RunContext &ctx) { entry(ctx); };
}

// The text in runs is a label and entry is what gets executed; nothing ties the two together, so
// change them as a pair. Captions are read as UTF-8, entry names as Latin-1. The empty last member
// means the bar is never disabled.
MenuBarItem bar(const char *caption, const char *runs, Entry entry, QChar access = {})
{
    return {QString::fromUtf8(caption), access, QString::fromLatin1(runs), to(entry), {}};
}

// A report of the code menu, in the bar's language.
MenuBarItem codeReport(const char *caption,
                       const char *runs,
                       void (*entry)(RunContext &, codes::Language),
                       codes::Language language,
                       QChar access = {})
{
    // The language is captured here because a MenuRun receives only the context; it stays fixed
    // for the life of the bar.
    return {QString::fromUtf8(caption),
            access,
            QString::fromLatin1(runs),
            [entry, language](RunContext &ctx) { entry(ctx, language); },
            {}};
}

// Works on its own copy of the bar and adds the condition. The stock setting is not read here but
// each time the condition is called, so a bar built while stock keeping was off can still become
// available later.
MenuBarItem withStock(MenuBarItem item)
{
    item.disabledWhen = [](const config::FcVar &fc) { return !fc.stockbeh; };
    return item;
}

// The values follow the member order of MenuPad, so a member added in the middle of that struct
// must be added here too. The four after the status text are runs, run, opensMain and bars: the
// pad does nothing until runs, opensMain or drops completes it.
MenuPad pad(const char *caption, QChar access, const char *shortcut, const char *status = "")
{
    return {QString::fromUtf8(caption),
            access,
            QString::fromLatin1(shortcut),
            QString::fromUtf8(status),
            {},
            {},
            false,
            {}};
}

MenuPad runs(MenuPad p, const char *entryName, MenuRun run)
{
    p.runs = QString::fromLatin1(entryName);
    p.run = std::move(run);
    return p;
}

// Leaves run empty, so whoever handles the pad must test opensMain first: calling an empty
// std::function throws std::bad_function_call.
MenuPad opensMain(MenuPad p, const char *entryName)
{
    p.runs = QString::fromLatin1(entryName);
    p.opensMain = true;
    return p;
}

// Leaves the pad's own run and runs empty; the actions are in the bars.
MenuPad drops(MenuPad p, QList<MenuBarItem> bars)
{
    p.bars = std::move(bars);
    return p;
}

// fcbackup takes a mode besides the context and so does not fit Entry; this wrapper fixes the
// mode. cloudMove does the same for the second argument of fccloud.
void backupOnDemand(RunContext &ctx)
{
    maintenance::fcbackup(ctx, maintenance::BackupMode::OnDemand);
}

void cloudMove(RunContext &ctx)
{
    maintenance::fccloud(ctx, QString());
}

// The Dutch pads and lists both Dutch bars have.

MenuPad exitPad()
{
    // The French bar uses this pad too, so a change here shows in all three bars.
    return runs(pad("Exit", u'x', "Alt+X"), "cleanup", to(cleanup));
}

MenuPad klantenPad()
{
    return drops(pad("Klanten", u'K', "Alt+K", "Klanten beheer"),
                 {bar("Beheer", "klantenlijst1", customers::klantenlijst1),
                  bar("Exporteer klantenlijst naar Excel", "klantenxls", customers::klantenxls),
                  bar("Etiketten op A4", "klanteneti1", customers::klanteneti1)});
}

// Shared by vehicle and general mode, so the yearly used-car balance is listed in both.
MenuPad boekhoudingPad()
{
    return drops(pad("Boekhouding", u'B', "Alt+B", "Rapporten voor de boekhouding"),
                 {bar("BTW Aangifte", "boekh1", printing::boekh1, u'A'),
                  bar("BTW Listing", "boekh2", printing::boekh2, u'L'),
                  bar("Kasregister", "boekk1", printing::boekk1),
                  bar("Verbruikte artikels in periode", "boekcp", printing::boekcp),
                  bar("Jaarbalans Okkazieverkoop", "autorap", usedcars::autorap)});
}

// The first nine bars of the maintenance list; the upgrade differs between the modes.
QList<MenuBarItem> onderhoudBars(MenuBarItem upgrade)
{
    // The caller's upgrade bar takes the seventh place, between recovery and viewing: dbreorg2 in
    // mainmenu, dbreorg in mainmena.
    return {bar("Diagnose database", "dbdiag2", maintenance::dbdiag2),
            bar("BTW nr -> Ond nr", "btwtoond", printing::btwtoond),
            bar("Ledigen/Verwijder alle gegevens", "cleandb", maintenance::cleandb),
            bar("Import Database", "importdb", maintenance::importdb),
            bar("Backup Database", "fcbackup(\"1\")", backupOnDemand),
            bar("Recover Database", "fcrecover", maintenance::fcrecover),
            upgrade,
            bar("View Database", "fcviewdb", maintenance::fcviewdb),
            bar("Move Data to Cloud", "fccloud(\"\")", cloudMove)};
}

} // namespace

MenuBarDef mainmenuDef()
{
    // Kept in a local list because this mode adds two bars after the shared nine, which makes
    // eleven.
    QList<MenuBarItem> onderhoud = onderhoudBars(
            bar("Upgrade Structuur Database", "dbreorg2", maintenance::dbreorg2));
    onderhoud.append(bar("Brandstof conversie", "brandstof", maintenance::brandstof));
    onderhoud.append(bar("Move facturen naar jaarmappen", "movefactuur", maintenance::movefactuur));
    return {QStringLiteral("mainmenu"),
            {exitPad(),
             opensMain(pad("Facturen", u'F', "Alt+F"), "mainprg"),
             klantenPad(),
             drops(pad("Codes", u'C', "Alt+C", "Codes beheer"),
                   {bar("Beheer", "codelijst1", codes::codelijst1, u'B'),
                    withStock(codeReport(
                            "Voorraad op dit moment", "coderap1", codes::coderap1, Dutch, u'V')),
                    withStock(codeReport(
                            "Bestelling uitprinten", "coderap2", codes::coderap2, Dutch)),
                    codeReport("Codes uitprinten", "coderap3", codes::coderap3, Dutch),
                    bar("Exporteer voorraad naar Excel", "codesxls", codes::codesxls)}),
             runs(pad("Werkfiches", u'W', "Alt+W"), "werkfm1", to(lists::werkfm1)),
             boekhoudingPad(),
             runs(pad("Carpass", {}, "Alt+C"), "carpasrap", to(carpass::carpasrap)),
             runs(pad("Administratie", u'A', "Alt+A"), "config2", to(config::config2)),
             drops(pad("Onderhoud", u'O', "Alt+O"), onderhoud)}};
}

// Compared with mainmenu, this bar has no Werkfiches or Carpass pad, no stock export and no extra
// maintenance bars. Its code reports call the same functions as there, under other names in runs:
// "stockwaarde" and "coderap1" both stand for codes::coderap1.
MenuBarDef mainmenaDef()
{
    // The reports of this bar are shown on screen directly.
    return {QStringLiteral("mainmena"),
            {exitPad(),
             opensMain(pad("Facturen", u'F', "Alt+F"), "mainprg"),
             klantenPad(),
             drops(pad("Codes", u'C', "Alt+C", "Codes beheer"),
                   {bar("Beheer", "codelijst1", codes::codelijst1, u'B'),
                    withStock(codeReport(
                            "Voorraad op dit moment", "stockwaarde", codes::coderap1, Dutch, u'V')),
                    withStock(
                            codeReport("Bestelling uitprinten", "bestel1", codes::coderap2, Dutch)),
                    codeReport("Codes uitprinten", "codes", codes::coderap3, Dutch)}),
             boekhoudingPad(),
             runs(pad("Administratie", u'A', "Alt+A"), "config2", to(config::config2)),
             drops(pad("Onderhoud", u'O', "Alt+O"),
                   onderhoudBars(
                           bar("Upgrade Structuur Database", "dbreorg", maintenance::dbreorg)))}};
}

// Only Exit and Factures have an access letter here; the other pads pass a null one and are shown
// without an underline. Five pads share Alt+C and two share Alt+F, so a shortcut alone does not
// identify a pad. The maintenance list is written out separately, so changes to onderhoudBars do
// not reach it.
MenuBarDef mainmenufDef()
{
    // Its status texts are the Dutch ones of the other bars.
    return {QStringLiteral("mainmenuf"),
            {exitPad(),
             opensMain(pad("Factures", u'F', "Alt+F"), "main"),
             drops(pad("Clients", {}, "Alt+C", "Klanten beheer"),
                   {bar("Gestion", "klantenlijst1", customers::klantenlijst1),
                    bar("Exporter liste de client vers excel",
                        "klantenxls",
                        customers::klantenxls)}),
             drops(pad("Codes", {}, "Alt+C", "Codes beheer"),
                   {bar("Gestion", "codelijst1", codes::codelijst1),
                    withStock(codeReport(
                            "Stock maintenant", "stockwaardef", codes::coderap1, French)),
                    withStock(codeReport("Ordre", "bestel1f", codes::coderap2, French)),
                    codeReport("Imprimer codes", "codesf", codes::coderap3, French)}),
             runs(pad("Fiche de travail", {}, "Alt+F"), "werkfm1", to(lists::werkfm1)),
             runs(pad("Carpass", {}, "Alt+C"), "carpasrap", to(carpass::carpasrap)),
             drops(pad("Comptabilité", {}, "Alt+C", "Rapporten voor de boekhouding"),
                   {bar("TVA Intervat", "boekh1", printing::boekh1),
                    bar("TVA listing 1 avril", "boekh2", printing::boekh2)}),
             runs(pad("Configuration", {}, "Alt+C"), "config2", to(config::config2)),
             drops(pad("Maintenance", {}, "Alt+M"),
                   {bar("Diagnose database", "dbdiag2", maintenance::dbdiag2),
                    bar("TVA n° -> Entreprise n°", "btwtoond", printing::btwtoond),
                    bar("Effacer databases", "cleandb", maintenance::cleandb),
                    bar("Backup databases", "fcbackup(\"1\")", backupOnDemand),
                    bar("Recover databases", "fcrecover", maintenance::fcrecover),
                    bar("Upgrade structure database", "dbreorg", maintenance::dbreorg)})}};
}

QString markedCaption(const QString &caption, QChar access)
{
    QString text = caption;
    // Must come before the marker is inserted, or the marker itself would be doubled and shown as
    // a plain '&'. For example, "A & B" with 'B' becomes "A && &B".
    text.replace(u'&', QStringLiteral("&&"));
    if (access.isNull())
        return text;
    // The exact letter case is tried over the whole caption first, and only then any case: 'A' in
    // "Kas A4" marks the A of A4, not the earlier small a. "Exit" with 'x' gives "E&xit".
    qsizetype at = text.indexOf(access);
    if (at < 0)
        at = text.indexOf(access, 0, Qt::CaseInsensitive);
    // A letter that does not occur in the caption leaves it unmarked.
    if (at >= 0)
        text.insert(at, u'&');
    return text;
}

} // namespace shell
