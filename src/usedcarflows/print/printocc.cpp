#include "usedcarflows/print/printocc.h"

#include "app/runcontext.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"
#include "store/workareas.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/salememo.h"

namespace usedcars {

namespace {

using store::Decimal;

QString fuelWord(const QString &brandstof)
{
    switch (brandstof.isEmpty() ? u' ' : brandstof.at(0).toUpper().unicode()) {
    case u'D':
        return QStringLiteral("Diesel");
    case u'B':
        return QStringLiteral("Benzine");
    case u'L':
        return QStringLiteral("LPG");
    case u'H':
        return QStringLiteral("Hybride");
    case u'E':
        return QStringLiteral("Elektrisch");
    case u'C':
        return QStringLiteral("CNG");
    }
    return {};
}

// Eight positions with cents; from 100000 on the cents give way so the amount still fits.
QString amount(const Decimal &value)
{
    if (value >= Decimal(100000) || value <= Decimal(-100000))
        return value.rounded(0).toString(0).rightJustified(8);
    return printing::direct::amount(value);
}

// A whole rate as two digits, one with decimals in five positions with two.
QString rateText(const Decimal &rate, double *col, double q)
{
    if (rate == rate.rounded(0)) {
        *col = 15 + q;
        return rate.toString(0).rightJustified(2, u'0') + u'%';
    }
    *col = 13 + q;
    return rate.toString(2).rightJustified(5) + u'%';
}

class DutchSale
{
public:
    DutchSale(app::RunContext &ctx, print::PrintJob &job, const SaleAmounts &a)
        : m_ctx(ctx)
        , m_job(job)
        , m_a(a)
        , m_pc(printing::printContext(ctx))
        , m_layout(printing::dutchLayout(m_pc.fcvar))
        , m_q(m_layout.q)
        , m_car(ctx.workAreas().area(app::slot::okkazie))
    {}

    void print()
    {
        m_row = printing::txtprinb(m_pc, m_layout, m_job);
        carBlock();
        notes();
        remark();
        vatBlock();
        m_job.image(m_row + 2,
                    3,
                    9,
                    90,
                    m_pc.bitmapPath(QStringLiteral("footer.bmp")),
                    print::Fit::Stretch);
    }

private:
    void put(double col, const QString &text) { m_job.text(m_row, col + m_q, text, m_layout.font); }
    void down(double step, double col, const QString &text)
    {
        m_row += step;
        // A body that reaches the VAT block goes on below the header of a new page.
        if (m_row > m_layout.regel2 + 1e-9) {
            m_job.text(m_row,
                       10 + m_q,
                       QStringLiteral("Vervolg factuur op volgende bladzijde"),
                       m_layout.font);
            m_job.eject();
            m_row = printing::txtprinb(m_pc, m_layout, m_job);
        }
        put(col, text);
    }
    QString text(const char16_t *field) const { return m_car.text(field).trimmed(); }

    void carLine(double step, const QString &label, const QString &value)
    {
        down(step, 2, label);
        put(21, value);
    }

    void carBlock()
    {
        down(0, 2, QStringLiteral("Betreffende de verkoop van een tweedehandsvoertuig:"));
        double step = 2;
        auto optional = [&](const QString &label, const QString &value) {
            if (value.isEmpty())
                return;
            carLine(step, label, value);
            step = 1.2;
        };
        optional(QStringLiteral("Wagenmerk      :"), text(u"merk"));
        optional(QStringLiteral("Chassisnummer  :"), text(u"chassis"));
        carLine(step,
                QStringLiteral("1") + QChar(0x00B0) + QStringLiteral(" ingebruik   :"),
                printing::direct::dmy(m_car.date(u"ingebruik")));
        carLine(1.2, QStringLiteral("KMstand        :"), m_car.number(u"kmstand").toString(0));
        carLine(1.2, QStringLiteral("Brandstof      :"), fuelWord(text(u"brandstof")));
        step = 1.2;
        optional(QStringLiteral("Cilinderinhoud :"), m_car.text(u"cilinder").trimmed());
        if (!text(u"kw").isEmpty()) {
            carLine(1.2, QStringLiteral("Vermogen       :"), m_car.text(u"kw"));
            put(25, QStringLiteral(" KW"));
        }
        optional(QStringLiteral("Bandenmaat     :"), text(u"bandenmaat"));
        optional(QStringLiteral("Kleurcode      :"), text(u"kleur"));
        optional(QStringLiteral("Motor code     :"), text(u"motornr"));
        optional(QStringLiteral("Sleutel nummer :"), text(u"sleutelnr"));
        optional(QStringLiteral("PVG nummer     :"), text(u"pvg"));
        carLine(2,
                QStringLiteral("Leveringsdatum :"),
                printing::direct::dmy(m_car.date(u"levdatum")));
    }

    void notes()
    {
        const QString flags = m_ctx.workAreas().area(app::slot::header).text(u"betveld");
        if (m_a.marginNote) {
            down(2,
                 2,
                 QStringLiteral("Bijzondere regeling van belastingheffing over de marge, BTW"));
            down(1.2,
                 2,
                 QStringLiteral("niet aftrekbaar en dit voor de som van ")
                         + amount(m_car.number(u"catprijs")).trimmed() + QStringLiteral(" EURO"));
        }
        const Decimal voorschot = m_car.number(u"voorschot");
        if (!voorschot.isZero())
            down(2,
                 2,
                 QStringLiteral("Voorschot van ") + voorschot.rounded(0).toString(0)
                         + QStringLiteral(" EURO ontvangen op ")
                         + printing::direct::dmy(m_car.date(u"voordat")));
        if (m_car.logical(u"okkdoc")) {
            down(2,
                 2,
                 QStringLiteral("De wagen wordt geleverd met de volgende officiele documenten:"));
            down(1.3,
                 2,
                 m_car.logical(u"okkcarp")
                         ? QStringLiteral("roos kentekenbewijs,keuringsbewijs,gelijkvormigheid- "
                                          "en Car-pass attest")
                         : QStringLiteral("roos kentekenbewijs,keuringsbewijs en "
                                          "gelijkvormigheidsattest."));
        }
        if (m_car.logical(u"okkgar"))
            down(1.5, 2, QStringLiteral("12 maanden wettelijke garantie"));
        if (flags.mid(1, 1) == u"1")
            down(1.5, 2, QStringLiteral("24 maanden garantie"));
        if (m_car.logical(u"okkexp"))
            down(1.5, 2, QStringLiteral("De wagen is voor export : geen garantie"));
        if (m_a.taxing == SaleTaxing::Exempt && m_car.logical(u"verkocht")) {
            down(2, 2, QStringLiteral("Intracommunautaire levering - Vrij van BTW,"));
            down(1.2, 2, QStringLiteral("bij toepassing van artikel 39bis, 1ste W.B.T.W"));
        } else if (m_a.exportNote) {
            down(2, 2, QStringLiteral("Uitvoer buiten de Europese Unie - Vrij van BTW,"));
            down(1.2, 2, QStringLiteral("bij toepassing van artikel 39, par. 1 W.B.T.W"));
        }
        if (flags.mid(2, 1) == u"1")
            down(1.5,
                 2,
                 QStringLiteral(
                         "Distributieriem en waterpomp zijn vervangen bij levering okkazie"));
    }

    void remark()
    {
        m_row += 1.2;
        const QStringList lines = saleMemoLines(m_pc.header.factopm, 254);
        if (lines.isEmpty())
            return;
        down(1.2, 2, QStringLiteral("Opmerkingen bij de verkoop"));
        down(1.2, 2, QStringLiteral("=========================="));
        for (const QString &line : lines)
            down(1.2, 2, line);
    }

    void vatBlock()
    {
        const bool six = m_a.taxing == SaleTaxing::Six;
        const bool taxed = !m_a.excbtw.isZero();
        const bool zero = !m_a.nulbtw.isZero();
        m_row = m_layout.regel2;
        auto rule = [&] {
            m_row += 1.2;
            m_job.text(
                    m_row, 2 + m_q, printing::direct::singleRule(), printing::direct::ruleFont());
        };
        m_row += 1.2;
        put(2, QStringLiteral("BTW %"));
        if (taxed && six) {
            put(45, QStringLiteral("6%"));
        } else if (taxed) {
            double col = 0;
            const QString rate = rateText(m_a.rate, &col, m_q);
            m_job.text(m_row, col, rate, m_layout.font);
        }
        if (zero)
            put(30, QStringLiteral("0%"));
        rule();
        m_row += 1.2;
        put(2, QStringLiteral("Basis"));
        if (taxed)
            put(six ? 40 : 11, amount(m_a.excbtw));
        if (zero)
            put(25, amount(m_a.nulbtw));
        put(63, QStringLiteral("BTW Excl"));
        put(73, amount(m_a.printedNet));
        rule();
        m_row += 1.2;
        put(2, QStringLiteral("BTW"));
        if (taxed)
            put(six ? 40 : 11, amount(m_a.vat));
        if (zero)
            put(25, QStringLiteral("   00.00"));
        put(68, QStringLiteral("BTW"));
        put(73, amount(m_a.vat));
        rule();
        m_row += 1;
        put(56, QStringLiteral("Te betalen EUR"));
        put(73, amount(m_a.totals.including));
        m_row += six ? 1.2 : 1;
        if (m_pc.fcvar.fcnaam.toLower().left(8) == u"van brok") {
            put(2, QStringLiteral("Verkoopsvoorwaarden: zie keerzijde"));
            put(46, QStringLiteral("Uiterste betaaldatum: ../../.."));
        }
    }

    app::RunContext &m_ctx;
    print::PrintJob &m_job;
    const SaleAmounts &m_a;
    printing::PrintContext m_pc;
    printing::DirectLayout m_layout;
    double m_q;
    store::WorkArea &m_car;
    double m_row = 0;
};

} // namespace

bool printocc(app::RunContext &ctx, print::PrintJob &job)
{
    SaleAmounts a;
    if (store::Error e = storeSaleAmounts(ctx, &a)) {
        ctx.ui().message(e.reason, app::Icon::Stop);
        return false;
    }
    DutchSale(ctx, job, a).print();
    ctx.workAreas().select(app::slot::okkazie);
    return true;
}

} // namespace usedcars
