#pragma once

// An invoice book longer than a few screens of the list: out of number order in the file, some
// records deleted, some unpaid.

#include "lists_invoicelist_fixture.h"

namespace liststest {

constexpr int BookSize = 260;

class InvoiceListPagesTest : public liststest::InvoiceBookFixture
{
protected:
    void SetUp() override
    {
        InvoiceBookFixture::SetUp();
        ctx->setHideDeleted(true);
        // Out of number order in the file; every seventh is deleted, every third is unpaid.
        for (int i = 0; i < BookSize; ++i) {
            const qint64 number = 20250000 + (i * 97) % BookSize;
            add({number, number % 3 == 0 ? "Peeters" : "Janssens"});
            ASSERT_TRUE(book().replace(u"betaald", number % 3 != 0).ok());
            if (number % 7 == 0) {
                ASSERT_TRUE(book().deleteRecord().ok());
            }
        }
    }

    // The numbers the list must show, newest first.
    static QList<qint64> expected(bool onlyPeeters)
    {
        QList<qint64> numbers;
        for (qint64 n = 20250000 + BookSize - 1; n >= 20250000; --n)
            if (n % 7 != 0 && (!onlyPeeters || n % 3 == 0)) {
                numbers << n;
            }
        return numbers;
    }

    static void readAll(lists::InvoiceList &list)
    {
        while (list.moreRows() > 0) {
            const int before = list.rowCount();
            const int more = list.moreRows();
            list.fetchMore();
            ASSERT_EQ(list.rowCount(), before + more);
        }
    }
};

} // namespace liststest
