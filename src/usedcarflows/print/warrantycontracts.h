#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}
namespace store {
class WorkAreas;
}

// The printed warranty contracts of a sold used car, streamed onto the job of the invoice they
// follow, each from a new page: the invoice date, the buyer, the car, the maintenance and the
// remarks of the sale's warranty record, the state of the car, the clauses and the signatures.
namespace usedcars {

struct ContractFacts
{
    QDate factdatum; // of the sale invoice
    // the buyer
    QString klantnaam, straat, postcode, plaats, telefoon;
    // the car
    QString merk, chassis, cilinder, kw, brandstof;
    QDate ingebruik;
    store::Decimal kmstand;
    bool benzine = false, diesel = false, hibride = false, electr = false;
    // the warranty record: all empty without one
    QDate datond1, datond2;
    store::Decimal kmond1, kmond2, kmdriem1, kmdriem2;
    QString opmond1, opmond2, opmond3, opmsl1, opmsl2, opmsl3;
    QString garage; // the garage's name as printed
};

// The header of slot 1, the buyer of slot 2, the car of slot 9, the warranty record current in
// slot 11 when it is the sale's, the configuration of slot 10.
ContractFacts contractFacts(store::WorkAreas &areas);

// One page in French, "CONTRAT DE GARANTIE", in its three faces.
void garant2f(print::PrintJob &job, const ContractFacts &f);
// Three pages in Dutch, "GARANTIECONTRACT".
void garant1(print::PrintJob &job, const ContractFacts &f);
// Three pages in French in one face.
void garant2(print::PrintJob &job, const ContractFacts &f);

// The same on the records of the run; slot 9 ends selected.
void garant2f(app::RunContext &ctx, print::PrintJob &job);
void garant1(app::RunContext &ctx, print::PrintJob &job);
void garant2(app::RunContext &ctx, print::PrintJob &job);

} // namespace usedcars
