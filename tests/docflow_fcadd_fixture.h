#pragma once

// A run for the new-invoice flow and the start dialogs: the customers' run (klanten in slot 2,
// the configuration in slot 10, a form script) with the invoice book in slots 1 and 4,
// the articles on the search path and an identity card in a fake reader.

#include "codes/codestable.h"
#include "customers/eid.h"
#include "customers_fixture.h"
#include "documents/doctables.h"
#include "store/decimal.h"
#include "testutil.h"

namespace docflowtest {

using customerstest::cardDump;

class DocflowFixture : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        store::WorkAreas &areas = ctx->workAreas();
        areas.setSearchPath({dir.path()});
        for (const store::TableDef &def :
             {documents::factuurTable(), documents::verkoopTable(), codes::codesTable()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
            areas.define(def);
        }
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        areas.select(app::slot::header);
    }

    store::WorkArea &headers() const { return ctx->workAreas().area(app::slot::header); }

    // Appends an invoice header with the number; deleted when asked. Returns its record.
    quint32 addInvoice(qint64 number, bool deleted = false)
    {
        store::WorkArea &h = headers();
        EXPECT_TRUE(h.appendBlank().ok());
        EXPECT_TRUE(h.replace(u"factnr", store::Decimal::fromInt(number)).ok());
        if (deleted) {
            EXPECT_TRUE(h.deleteRecord().ok());
        }
        return h.recno();
    }

    void expectOnScript() const
    {
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
        EXPECT_EQ(host.pending(), 0);
    }

    customers::FakeIdCardReader card;
};

inline QStringList buttonNames(const QList<app::FormButton> &buttons, bool visibleOnly)
{
    QStringList out;
    for (const app::FormButton &b : buttons) {
        if (b.visible || !visibleOnly)
            out << b.name;
    }
    return out;
}

inline QStringList boxNames(const app::FormModel &form, bool visibleOnly = true)
{
    QStringList out;
    for (const app::Box &b : form.boxes()) {
        if (b.visible || !visibleOnly)
            out << b.name;
    }
    return out;
}

inline QString label(const app::FormModel &form, const QString &box)
{
    const std::optional<app::Box> b = form.box(box);
    return b ? b->label : QStringLiteral("<no box>");
}

} // namespace docflowtest
