/*
 * Checks table definitions as plain data, without creating or opening a table. The helpers in the
 * unnamed namespace judge one name, field or key part at a time, and the first test runs them over
 * what tables::allTables() returns, the fields of a table before its tags. The other two tests pin
 * layouts that must agree with something else: the two document books with each other, and the
 * Car-Pass queue with the line of its batch file.
 */
#include "carpass/carpasstables.h"
#include "documents/doctables.h"
#include "tables/alltables.h"

#include <gtest/gtest.h>

#include <QSet>

#include <numeric>

namespace {

using store::FieldDef;
using store::KeyPart;
using store::TableDef;

// The limits every xBase reader this program meets can live with.
constexpr int MaxNameLength = 10;
constexpr int MaxCharacterLength = 254;
constexpr int MaxNumericLength = 20;
constexpr int MaxRecordLength = 4000;
constexpr int MaxFields = 255;

bool isValidName(const QString &name)
{
    // The empty check has to come first, because at(0) needs a character. Upper case is refused
    // here, so "factnr" passes and "FactNr" fails, although findField ignores case.
    if (name.isEmpty() || name.size() > MaxNameLength
        || !(name.at(0) >= u'a' && name.at(0) <= u'z'))
        return false;
    for (QChar c : name) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    return true;
}

// Empty when the field is well-formed, else why not.
QString fieldProblem(const FieldDef &f)
{
    if (!isValidName(f.name))
        return QStringLiteral("bad name");
    const bool noDecimals = f.decimals == 0;
    switch (f.type) {
    case 'C':
        return f.length >= 1 && f.length <= MaxCharacterLength && noDecimals ? QString()
                                                                             : "bad C width";
    case 'N':
    case 'F':
        // Room for the sign or a digit, the point and the decimals.
        if (f.length < 1 || f.length > MaxNumericLength || f.decimals < 0)
            return QStringLiteral("bad N width");
        // Two places are kept for the point and one position before it: length 5 allows at most 3
        // decimals, and length 2 or less allows none.
        return f.decimals == 0 || f.decimals <= f.length - 2 ? QString() : "bad N decimals";
    case 'D':
    case 'Y':
    case 'T':
    case 'B':
        // Of these four types B alone may carry decimals, and their number is not limited here.
        return f.length == 8 && (noDecimals || f.type == 'B') ? QString() : "bad fixed width";
    case 'L':
        return f.length == 1 && noDecimals ? QString() : "bad L width";
    case 'M':
        return (f.length == 4 || f.length == 10) && noDecimals ? QString() : "bad M width";
    case 'I':
        return f.length == 4 && noDecimals ? QString() : "bad I width";
    default:
        return QStringLiteral("unknown type");
    }
}

const FieldDef *findField(const TableDef &table, const QString &name)
{
    for (const FieldDef &f : table.fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

bool partFitsField(const KeyPart &part, const FieldDef &field)
{
    switch (part.form) {
    case KeyPart::Form::AsIs:
        // A memo field cannot be a key as it stands; the other forms shut it out by naming the
        // types they accept.
        return field.type != 'M';
    case KeyPart::Form::Upper:
        return field.type == 'C';
    case KeyPart::Form::DateYmd:
        return field.type == 'D';
    case KeyPart::Form::NumberText:
        return field.type == 'N' || field.type == 'F';
    }
    // A form without a case above fits no field, so a newly added form fails the tag checks until
    // it gets its own case.
    return false;
}

int recordLength(const TableDef &table)
{
    // Fields of 8 and 10 characters give 1 + 8 + 10 = 19.
    return std::accumulate(table.fields.cbegin(),
                           table.fields.cend(),
                           1, // the deleted flag
                           [](int sum, const FieldDef &f) { return sum + f.length; });
}

} // namespace

TEST(TableDefs, EveryTableIsWellFormed)
{
    const QList<TableDef> all = tables::allTables();
    // Without this an empty list would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(all.isEmpty());
    QSet<QString> tableNames;
    for (const TableDef &t : all) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_TRUE(isValidName(t.name));
        EXPECT_FALSE(tableNames.contains(t.name)) << "table defined twice";
        tableNames.insert(t.name);

        ASSERT_FALSE(t.fields.isEmpty());
        EXPECT_LE(t.fields.size(), MaxFields);
        EXPECT_LE(recordLength(t), MaxRecordLength);
        QSet<QString> fieldNames;
        for (const FieldDef &f : t.fields) {
            EXPECT_EQ(fieldProblem(f), QString()) << f.name.toStdString();
            // Compared in lower case, as findField does, so two names differing in case alone
            // count as the same field.
            EXPECT_FALSE(fieldNames.contains(f.name.toLower()))
                    << "field twice: " << f.name.toStdString();
            fieldNames.insert(f.name.toLower());
        }

        QSet<QString> tagNames;
        for (const store::TagDef &tag : t.tags) {
            EXPECT_TRUE(isValidName(tag.name)) << tag.name.toStdString();
            EXPECT_FALSE(tagNames.contains(tag.name)) << "tag twice: " << tag.name.toStdString();
            tagNames.insert(tag.name);
            EXPECT_FALSE(tag.parts.isEmpty()) << tag.name.toStdString();
            for (const KeyPart &part : tag.parts) {
                const FieldDef *field = findField(t, part.field);
                // Fatal because the next check dereferences the pointer; the tables after this one
                // are then not checked in that run.
                ASSERT_NE(field, nullptr)
                        << tag.name.toStdString() << " names " << part.field.toStdString();
                EXPECT_TRUE(partFitsField(part, *field)) << tag.name.toStdString();
            }
        }
    }
}

TEST(TableDefs, BothDocumentBooksShareTheirLayouts)
{
    const auto sameFields = [](const TableDef &a, const TableDef &b) {
        // The sizes must agree before the loop, which uses the index range of a on b as well.
        if (a.fields.size() != b.fields.size())
            return false;
        for (qsizetype i = 0; i < a.fields.size(); ++i) {
            const FieldDef &x = a.fields.at(i);
            const FieldDef &y = b.fields.at(i);
            if (x.name != y.name || x.type != y.type || x.length != y.length
                || x.decimals != y.decimals)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(sameFields(documents::factuurTable(), documents::offerteTable()));
    EXPECT_TRUE(sameFields(documents::verkoopTable(), documents::offverkTable()));
}

TEST(TableDefs, CarPassQueueRecordIsOneBatchLine)
{
    // 78 characters of batch fields behind the deleted flag, then the invoice the reading is
    // of, which the batch file leaves out.
    const store::TableDef def = carpass::carpassTable();
    // The sum is 87. It fixes the total length, so a field made wider and another made narrower by
    // the same amount would still pass.
    EXPECT_EQ(recordLength(def), 1 + 78 + 8);
    EXPECT_EQ(def.fields.last().name, "factnr");
}
