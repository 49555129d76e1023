#pragma once

#include "usedcarflows/stock/carrecordform.h"

namespace usedcars {

// What the data screens of a paper on a car of `okkazie` (slot 9) share, the order's and the
// delivery note's: "printnum" edits the shared copies; leaving the chassis box with 1 to 16
// characters warns, the entry stays; "print" and Ctrl+W close it only with a chassis number of
// 17 characters; "cancel" sets `stopfactuur`. Opening it gives a car without intake date
// today's.
class CarPaperForm : public CarRecordForm
{
public:
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    // "print", "cancel".
    void press(const QString &button) override;

protected:
    CarPaperForm(app::RunContext &ctx, customers::Fuel fuel);

private:
    void save(app::FormExit exit) override;
    void cancel() override;
};

} // namespace usedcars
