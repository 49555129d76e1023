#include "customers/eid.h"
#include "customers/kilometer.h"
#include "customers_fixture.h"
#include "platform/idcardtool.h"

#include <QDir>
#include <QFile>

using namespace app;
using namespace customers;

namespace {

// The 19 lines of `eidenv -p` for a Belgian card, as KEY: value.
const QList<std::pair<const char *, QString>> cardLines = {
        {"BELPIC_CARDNUMBER", "592123456789"},
        {"BELPIC_CHIPNUMBER", "534C494E336600296CFF2623660B0826"},
        {"BELPIC_VALIDFROM", "12.03.2021"},
        {"BELPIC_VALIDTILL", "12.03.2031"},
        {"BELPIC_DELIVERINGMUNICIPALITY", "Leuven"},
        {"BELPIC_NATIONALNUMBER", "85071512345"},
        {"BELPIC_NAME", "Lefèvre-Ménégoz"},
        {"BELPIC_FIRSTNAMES", "Élodie Thérèse"},
        {"BELPIC_INITIAL", "M"},
        {"BELPIC_NATIONALITY", "Belg"},
        {"BELPIC_BIRTHLOCATION", "Leuven"},
        {"BELPIC_BIRTHDATE", "15 JUL 1985"},
        {"BELPIC_SEX", "F"},
        {"BELPIC_NOBLECONDITION", ""},
        {"BELPIC_DOCUMENTTYPE", "1"},
        {"BELPIC_SPECIALSTATUS", "0"},
        {"BELPIC_STREETANDNUMBER", "Naamsestraat 102 bus 3"},
        {"BELPIC_ZIPCODE", "3000"},
        {"BELPIC_MUNICIPALITY", "Leuven"},
};

// The dump with some values replaced, cut after `lines` lines.
QString cardDump(const QMap<QString, QString> &values = {}, int lines = 19)
{
    QString dump;
    for (int i = 0; i < lines && i < cardLines.size(); ++i) {
        const QString key = QString::fromLatin1(cardLines[i].first);
        dump += key + QStringLiteral(": ") + values.value(key, cardLines[i].second) + u'\n';
    }
    return dump;
}

// ------------------------------------------------------------------------ the layout

TEST(EidDump, ReadsEachItemAtItsLineAndColumn)
{
    const EidDump dump(cardDump());
    EXPECT_EQ(dump.value(eid::NationalNumber), QStringLiteral("85071512345"));
    EXPECT_EQ(dump.value(eid::Surname), QStringLiteral("Lefèvre-Ménégoz"));
    EXPECT_EQ(dump.value(eid::FirstNames), QStringLiteral("Élodie Thérèse"));
    EXPECT_EQ(dump.value(eid::BirthDate), QStringLiteral("15 JUL 1985"));
    EXPECT_EQ(dump.value(eid::Street), QStringLiteral("Naamsestraat 102 bus 3"));
    EXPECT_EQ(dump.value(eid::Postcode), QStringLiteral("3000"));
    EXPECT_EQ(dump.value(eid::Municipality), QStringLiteral("Leuven"));
}

TEST(EidDump, TakesTheWidthFromTheColumnBlanksIncluded)
{
    // 40 characters, accented ones among them: the item is the first 32 characters.
    const QString surname = QStringLiteral("Ñàéèêëîïôöùûüç-Verhaegen  Van Den Bé");
    const EidDump dump(cardDump({{"BELPIC_NAME", surname}, {"BELPIC_ZIPCODE", "  3000  "}}));
    EXPECT_EQ(dump.value(eid::Surname), surname.left(32));
    EXPECT_EQ(dump.value(eid::Postcode), QStringLiteral("  3000  "));
}

TEST(EidDump, ALineOfAnotherItemOrMissingIsNoValue)
{
    QString shifted = cardDump();
    shifted.prepend(QStringLiteral("Using reader with a card: ACS ACR38U\n"));
    const EidDump moved(shifted);
    EXPECT_FALSE(moved.value(eid::Surname));
    EXPECT_FALSE(moved.value(eid::Street));

    const EidDump early(cardDump({}, 17));
    EXPECT_TRUE(early.value(eid::Street));
    EXPECT_FALSE(early.value(eid::Postcode));
    EXPECT_FALSE(early.value(eid::Municipality));

    const EidDump crlf(cardDump().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    EXPECT_EQ(crlf.value(eid::Municipality), QStringLiteral("Leuven"));
}

// -------------------------------------------------------------------------- eidlees

class Eidlees : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        record = add(QStringLiteral("1ABC123"),
                     {{"klantnaam", "Oude Naam"},
                      {"straat", "Oude Straat 1"},
                      {"postcode", "9000"},
                      {"plaats", "Gent"},
                      {"chassisnr", "WVWZZZ1JZXW000001"},
                      {"frans", true},
                      {"telefoon", "09 123 45 67"}});
    }

    struct Fields
    {
        QString name, street, postcode, town;
    };
    Fields stored() const
    {
        return {text(record, "klantnaam"),
                text(record, "straat"),
                text(record, "postcode"),
                text(record, "plaats")};
    }
    void expectUnchanged() const
    {
        const Fields f = stored();
        EXPECT_EQ(f.name, QStringLiteral("Oude Naam"));
        EXPECT_EQ(f.street, QStringLiteral("Oude Straat 1"));
        EXPECT_EQ(f.postcode, QStringLiteral("9000"));
        EXPECT_EQ(f.town, QStringLiteral("Gent"));
    }

    // A stand-in for the tool: a program that prints the text and ends with the code.
    QString tool(const QString &output, int exitCode = 0, bool hang = false)
    {
        const QString out = dir.filePath(QStringLiteral("dump.out"));
        QFile dumpFile(out);
        EXPECT_TRUE(dumpFile.open(QIODevice::WriteOnly));
        dumpFile.write(output.toUtf8());
        dumpFile.close();
        const QString path = dir.filePath(QStringLiteral("eidenv"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n[ \"$1\" = -p ] || exit 2\n%1cat '%2'\nexit %3\n")
                             .arg(hang ? QStringLiteral("sleep 5\n") : QString(), out)
                             .arg(exitCode)
                             .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    quint32 record = 0;
};

TEST_F(Eidlees, FillsNameAndAddressAndNothingElse)
{
    FakeIdCardReader reader(cardDump());
    EXPECT_TRUE(eidlees(*ctx, reader));
    EXPECT_TRUE(ui.messages().isEmpty());
    const Fields f = stored();
    // Accents count as one character each: 30 characters fit the field whole.
    EXPECT_EQ(f.name, QStringLiteral("Lefèvre-Ménégoz Élodie Thérèse"));
    EXPECT_EQ(f.street, QStringLiteral("Naamsestraat 102 bus 3"));
    EXPECT_EQ(f.postcode, QStringLiteral("3000"));
    EXPECT_EQ(f.town, QStringLiteral("Leuven"));
    EXPECT_EQ(text(record, "nummerpl"), QStringLiteral("1ABC123"));
    EXPECT_EQ(text(record, "chassisnr"), QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_TRUE(field(record, "frans").toBool());
    EXPECT_EQ(text(record, "telefoon"), QStringLiteral("09 123 45 67"));
}

struct NameCase
{
    const char *label;
    const char *surname;
    const char *firstNames;
    const char *stored;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.label;
}

class EidName : public Eidlees, public ::testing::WithParamInterface<NameCase>
{};

TEST_P(EidName, OneBlankBetweenSurnameAndFirstNamesCutAt32)
{
    FakeIdCardReader reader(
            cardDump({{"BELPIC_NAME", QString::fromUtf8(GetParam().surname)},
                      {"BELPIC_FIRSTNAMES", QString::fromUtf8(GetParam().firstNames)}}));
    ASSERT_TRUE(eidlees(*ctx, reader));
    EXPECT_EQ(s(stored().name), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
        Names,
        EidName,
        ::testing::Values(
                NameCase{"trailing_blanks", "Peeters     ", "Jan Frans", "Peeters Jan Frans"},
                NameCase{"leading_blanks", "  Van Damme", "Anna", "Van Damme Anna"},
                NameCase{"over_32",
                         "Vandenbroucke-Verhaegen",
                         "Marie-Christine Joséphine",
                         "Vandenbroucke-Verhaegen Marie-Ch"},
                // far more than 32 bytes, cut at 32 characters
                NameCase{"accents_cut_by_characters",
                         "Çelik-Özdemir",
                         "Zoë Noémie Hélènette",
                         "Çelik-Özdemir Zoë Noémie Hélènet"}));

TEST_F(Eidlees, AFailedReadShowsTheMessageAndChangesNothing)
{
    struct Case
    {
        const char *what;
        std::optional<QString> dump;
    };
    const Case cases[] = {
            {"no card read", std::nullopt},
            {"empty dump", QString()},
            {"blank surname", cardDump({{"BELPIC_NAME", "    "}})},
            {"ends before the street", cardDump({}, 16)},
            {"ends before the town", cardDump({}, 18)},
            {"another layout", QStringLiteral("Name: Peeters\n") + cardDump()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = ui.messages().size();
        FakeIdCardReader reader(c.dump);
        EXPECT_FALSE(eidlees(*ctx, reader));
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last(), idCardUnreadable);
        EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).last().buttons, app::Buttons::Ok);
        expectUnchanged();
    }
}

TEST_F(Eidlees, EachReadRunsTheToolAndOverwrites)
{
    FakeIdCardReader reader(cardDump());
    ASSERT_TRUE(eidlees(*ctx, reader));
    reader.m_dump = cardDump({{"BELPIC_NAME", "Janssens"},
                              {"BELPIC_FIRSTNAMES", "Piet"},
                              {"BELPIC_STREETANDNUMBER", "Markt 1"}});
    ASSERT_TRUE(eidlees(*ctx, reader));
    EXPECT_EQ(reader.reads(), 2);
    EXPECT_EQ(stored().name, QStringLiteral("Janssens Piet"));
    EXPECT_EQ(stored().street, QStringLiteral("Markt 1"));
    // A later failed read does not fall back on the earlier dump.
    reader.m_dump.reset();
    EXPECT_FALSE(eidlees(*ctx, reader));
    EXPECT_EQ(stored().name, QStringLiteral("Janssens Piet"));
}

TEST_F(Eidlees, RunsTheToolAndKeepsItsOutputInMemory)
{
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>(tool(cardDump()));
    EXPECT_TRUE(eidlees(*ctx));
    EXPECT_EQ(stored().name, QStringLiteral("Lefèvre-Ménégoz Élodie Thérèse"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("eid.txt"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(u"eid", Qt::CaseInsensitive),
              QStringList{QStringLiteral("eidenv")});
}

TEST_F(Eidlees, AToolThatFailsHangsOrIsMissingReadsNoCard)
{
    {
        platform::FakeIdCardTool failing(tool(cardDump(), 1));
        EidenvReader reader(failing);
        EXPECT_FALSE(reader.readDump());
    }
    {
        platform::FakeIdCardTool hanging(tool(cardDump(), 0, true));
        EidenvReader reader(hanging, 300);
        EXPECT_FALSE(reader.readDump());
    }
    {
        platform::FakeIdCardTool missing;
        EidenvReader reader(missing);
        EXPECT_FALSE(reader.readDump());
    }
    ctx->probes.idCard = std::make_unique<platform::FakeIdCardTool>();
    EXPECT_FALSE(eidlees(*ctx));
    EXPECT_EQ(ui.messages(), QStringList{idCardUnreadable});
    expectUnchanged();
}

// ------------------------------------------------------------------------ kilometer

TEST(KilometerForm, CancelAndEscapeGiveBackTheReadingPassedIn)
{
    struct Case
    {
        const char *typed;
        const char *action; // "ok", "cancel", "leave", "escape"
        int result;
    };
    const Case cases[] = {
            {"123456", "ok", 123456},
            {"123456", "leave", 123456},
            {"123456", "cancel", 98000},
            {"123456", "escape", 98000},
            {"", "ok", 0},
            {"99999999", "ok", 99999999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.action);
        KilometerForm form(98000, false);
        EXPECT_EQ(form.text("km"), QStringLiteral("98000"));
        ASSERT_TRUE(form.type(QString::fromLatin1(c.typed)));
        const QString action = QString::fromLatin1(c.action);
        if (action == u"leave")
            form.leave("km", QString::fromLatin1(c.typed));
        else if (action == u"escape")
            form.escape();
        else
            form.press(action);
        EXPECT_TRUE(form.isClosed());
        EXPECT_EQ(form.result(), c.result);
    }
}

TEST(KilometerForm, TakesUpToEightDigitsOnly)
{
    KilometerForm form(0, false);
    EXPECT_FALSE(form.type("123456789"));
    EXPECT_FALSE(form.type("12a"));
    EXPECT_FALSE(form.type("-5"));
    EXPECT_EQ(form.text("km"), QStringLiteral("0"));
    EXPECT_TRUE(form.type("12345678"));
    EXPECT_EQ(form.boxes().value(0).maxLength, 8);
    EXPECT_TRUE(form.boxes().value(0).digitsOnly);
    EXPECT_FALSE(form.leavesBeforePress());
}

TEST(KilometerForm, LabelAndButtons)
{
    EXPECT_EQ(KilometerForm(0, false).boxes().value(0).label,
              QStringLiteral("Geef de kilometerstand van de wagen "));
    EXPECT_EQ(KilometerForm(0, true).boxes().value(0).label,
              QStringLiteral("Donnez le kilometrage svp"));
    QStringList captions;
    for (const FormButton &b : KilometerForm(0, false).buttons())
        captions << b.caption;
    EXPECT_EQ(captions, QStringList({"Cancel", "OK"}));
}

class Kilometer : public customerstest::CustomersFixture
{};

TEST_F(Kilometer, HandsTheReadingToTheCaller)
{
    host.form([](FormModel &f) {
        f.edited("km", "15");
        f.edited("km", "150400");
        f.press("ok");
    });
    EXPECT_EQ(kilometer(*ctx, 150000), 150400);
    host.form([](FormModel &f) {
        f.edited("km", "160000");
        f.press("cancel");
    });
    EXPECT_EQ(kilometer(*ctx, 150000), 150000);
    configure([](config::FcVar &fc) { fc.frans = true; });
    host.form([](FormModel &f) {
        EXPECT_EQ(f.boxes().value(0).label, QStringLiteral("Donnez le kilometrage svp"));
        f.leave("km", "7");
    });
    EXPECT_EQ(kilometer(*ctx, 150000), 7);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
}

TEST_F(Kilometer, UnderATestUiWithoutScriptNothingWaits)
{
    EXPECT_EQ(kilometer(*ctx, 4200), 4200);
}

} // namespace
