#pragma once

// A run with `klanten` in slot 2 and the configuration in slot 10, in a temporary directory,
// and a form script, plugged into the Ui, that plays the user's part.

#include "app/formmodel.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <variant>

namespace customerstest {

// The 19 lines `eidenv -p` prints, with the surname and first names given.
inline QString cardDump(const QString &surname, const QString &firstNames)
{
    const char *const keys[] = {"CARDNUMBER",
                                "CHIPNUMBER",
                                "VALIDFROM",
                                "VALIDTILL",
                                "DELIVERINGMUNICIPALITY",
                                "NATIONALNUMBER",
                                "NAME",
                                "FIRSTNAMES",
                                "INITIAL",
                                "NATIONALITY",
                                "BIRTHLOCATION",
                                "BIRTHDATE",
                                "SEX",
                                "NOBLECONDITION",
                                "DOCUMENTTYPE",
                                "SPECIALSTATUS",
                                "STREETANDNUMBER",
                                "ZIPCODE",
                                "MUNICIPALITY"};
    QString dump;
    for (const char *key : keys) {
        const QString k = QString::fromLatin1(key);
        const QString value = k == u"NAME"              ? surname
                              : k == u"FIRSTNAMES"      ? firstNames
                              : k == u"STREETANDNUMBER" ? QStringLiteral("Rue Haute 5")
                              : k == u"ZIPCODE"         ? QStringLiteral("1000")
                              : k == u"MUNICIPALITY"    ? QStringLiteral("Bruxelles")
                                                        : QStringLiteral("x");
        dump += QStringLiteral("BELPIC_") + k + QStringLiteral(": ") + value + u'\n';
    }
    return dump;
}

// Each form or list that opens takes the next step of the script; a form the step left open
// is closed with Escape and noted, as is one that finds no step of its kind.
class ScriptedHost : public app::FormScript
{
public:
    using FormStep = std::function<void(app::FormModel &)>;
    using ListStep = std::function<void(app::ListModel &)>;

    void form(FormStep step) { m_steps.emplace_back(std::move(step)); }
    void list(ListStep step) { m_steps.emplace_back(std::move(step)); }

    void run(app::FormModel &form) override { play(form); }
    void run(app::ListModel &list) override { play(list); }

    QStringList shown;    // titles, in the order the forms and lists opened
    QStringList problems; // what went off script
    int pending() const { return int(m_steps.size()); }

private:
    template<typename Step, typename Model>
    void play(Model &model)
    {
        shown << model.title();
        if (m_steps.empty() || !std::holds_alternative<Step>(m_steps.front())) {
            problems << QStringLiteral("no step for ") + model.title();
        } else {
            Step step = std::get<Step>(std::move(m_steps.front()));
            m_steps.pop_front();
            step(model);
        }
        if (!model.isClosed()) {
            problems << model.title() + QStringLiteral(" left open");
            model.escape();
        }
    }
    void play(app::FormModel &form) { play<FormStep>(form); }
    void play(app::ListModel &list) { play<ListStep>(list); }

    std::deque<std::variant<FormStep, ListStep>> m_steps;
};

class CustomersFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        ui.setFormScript(&host);
        store::WorkAreas &areas = ctx->workAreas();
        areas.define(customers::klantenTable());
        areas.define(config::fcvarTable());
        store::Error error;
        const QString klanten = dir.filePath(QStringLiteral("klanten.dbf"));
        ASSERT_TRUE(store::Table::create(klanten, customers::klantenTable().fields, &error))
                << s(error.reason);
        const QString fcvar = dir.filePath(QStringLiteral("fcvar.dbf"));
        ASSERT_TRUE(store::Table::create(fcvar, config::fcvarTable().fields, &error))
                << s(error.reason);
        ASSERT_TRUE(areas.use(app::slot::fcvar, fcvar).ok());
        ASSERT_TRUE(areas.area(app::slot::fcvar).appendBlank().ok());
        configure([](config::FcVar &) {});
        ASSERT_TRUE(areas.use(app::slot::klanten, klanten).ok());
        areas.select(app::slot::klanten);
    }

    // The configuration of a fresh installation in vehicle mode, changed by `change`.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        fc.autobeh = true;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(ctx->workAreas().area(app::slot::fcvar), fc).ok());
    }
    void configureFlag(config::FlagSlot slot, const QString &value)
    {
        configure([&](config::FcVar &fc) { fc.setFlag(slot, value); });
    }

    store::WorkArea &klanten() const { return ctx->workAreas().area(app::slot::klanten); }

    // Appends a record with the plate and fields; it stays current. Returns its number.
    quint32 add(const QString &plate, const QList<std::pair<QString, store::Value>> &fields = {})
    {
        EXPECT_TRUE(klanten().appendBlank().ok());
        EXPECT_TRUE(klanten().replace(u"nummerpl", plate).ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(klanten().replace(name, value).ok()) << s(name);
        return klanten().recno();
    }

    // A field of a record, read without moving the work area.
    store::Value field(quint32 recno, const QString &name) const
    {
        const store::Table *table = klanten().table();
        return table->value(recno, table->fieldIndex(name));
    }
    QString text(quint32 recno, const QString &name) const { return field(recno, name).toText(); }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    ScriptedHost host;
};

} // namespace customerstest
