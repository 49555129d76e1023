#pragma once

#include "customers/dealerlists.h"
#include "customers/listfilter.h"

namespace customers {

// The seven fields the customer list searches in, in the order of its field list.
enum class SearchField {
    Nummerplaat,
    Naam,
    Adres, // street, postcode or town
    Auto,
    Chassis,
    Handelaar, // the dealer masters; the search text plays no part
    Opmerking, // the remarks memo
};

// Whether the current record of `klanten` passes the search: the field holds the text, with
// its outer blanks removed, anywhere and in any case; the text is only ever a value.
bool matchesCustomerSearch(const store::WorkArea &klanten, SearchField field, const QString &text);

inline const QString noCustomersFound = QStringLiteral(
        "Er werden geen klanten gevonden met deze zoekcriteria");

// `klantenlijst1`'s list: every customer in plate order, narrowed by a search, from which the
// user edits, makes, deletes and copies customers, opens a customer's invoice history and
// manages a dealer's cars.
class KlantenLijst : public KlantenRows
{
public:
    KlantenLijst(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("Klantenlijst1"); }
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    // "zoek", "clear", "nieuw".
    void press(const QString &button) override;
    void click(int row) override { edit(row); }
    void enter(int row) override { edit(row); }
    QList<app::ListAction> menu(int row) const override;
    // "wijzig", "verwijder", "facturen", "copieer", "handelaar".
    void trigger(int row, const QString &action) override;

    // The search text "zoektekst" and the field list "veld".
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;
    int boxChoice(const QString &box) const override;
    void chooseOption(const QString &box, int option) override;

    bool filtered() const { return m_filter.active(); }

private:
    void search();
    void narrow(SearchField field, const QString &text);
    void clearSearch();
    void edit(int row);
    void newCustomer();
    void deleteRow(int row);
    void history(int row);
    void copyRow(int row);
    void dealerCars(int row);
    // Reads the rows again and shows the current record when it is among them.
    void reload();

    ListFilter m_filter;
    QString m_searchText;
    SearchField m_field = SearchField::Naam;
};

// The customer list from the menu: opens `fcvar` and `klanten`, shows the list, and closes
// every table afterwards but `fcvar`.
void klantenlijst1(app::RunContext &ctx);

} // namespace customers
