#pragma once

#include "app/formmodel.h"
#include "customers/dealerlists.h"
#include "customers/lookuprequest.h"

namespace customers {

class IdCardReader;

// `klantencopy`: asks the plate of a customer's new vehicle. "Volgende" shows only once the
// plate check has accepted a plate that no customer holds.
class KlantenCopyForm : public app::FormModel
{
public:
    explicit KlantenCopyForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("klantencopy"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    // "volgende", "terug".
    void press(const QString &button) override;

    // The accepted plate, in upper case.
    QString plate() const { return m_plate; }

private:
    app::RunContext &m_ctx;
    QString m_typed;
    QString m_plate;
};

// The copy to a new vehicle up to its new record: notes the current customer, asks the plate
// on `klantencopy` and gives the appended record that plate and the copied fields; the new car
// has a VIN of its own and is no dealer master, so the old car's VIN and the dealer marks stay
// behind. On the way `stopfactuur` and `nnplt` report the form's outcome; true when the record
// was made, and it is current.
bool copyToNewPlate(app::RunContext &ctx);

// What `klantenzoek` and `klantenzoek3` share: the lookup's rows as its filter and order
// left them, the new-customer buttons, Cancel, and the right-click menu.
class KlantenzoekBase : public KlantenRows
{
public:
    // `request`: what was searched for; a new customer gets its name, plate and VIN.
    KlantenzoekBase(app::RunContext &ctx, IdCardReader &reader, const LookupRequest &request);

    QString title() const override { return QStringLiteral("klantenzoek"); }
    QList<app::FormButton> buttons() const override;
    // "manueel", "idcard", "cancel".
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int row) override;
    QList<app::ListAction> menu(int row) const override;
    // "verwijder", "copieer".
    void trigger(int row, const QString &action) override;
    // Whether one of the new-customer buttons made the current customer.
    bool madeNew() const { return m_madeNew; }

protected:
    // Whether the menu offers the copy to a new plate.
    virtual bool offersCopy() const = 0;

    bool m_vehicleMode;

private:
    LookupRequest m_request;
    bool m_madeNew = false;
    void newCustomer();
    void newCustomerFromCard();
    // Appends the record of a new customer: the typed plate (or the placeholder), language
    // and VIN. False when the store refused.
    bool appendNew();
    void finishNew();
    void deleteRow(int row);
    void copyRow(int row);

    IdCardReader &m_reader;
    bool m_idCardShown;
};

// `klantenzoek`: with the vehicle columns.
class KlantenzoekList : public KlantenzoekBase
{
public:
    using KlantenzoekBase::KlantenzoekBase;
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;

protected:
    bool offersCopy() const override { return true; }
};

// `klantenzoek3`: the customer columns only.
class Klantenzoek3List : public KlantenzoekBase
{
public:
    using KlantenzoekBase::KlantenzoekBase;
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;

protected:
    bool offersCopy() const override { return m_vehicleMode; }
};

} // namespace customers
