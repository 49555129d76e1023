// A customer window refused by the store says why in the screen's language.

#include "customers/klanteditform.h"
#include "customers_fixture.h"

#include "store/table.h"

namespace customerstest {
namespace {

class CustomerRefusal : public CustomersFixture
{};

// Another workstation holds the customers' appends while a new customer is made here.
TEST_F(CustomerRefusal, ANewCustomerWhileAnotherWorkstationAppendsSaysWhyInTheScreensLanguage)
{
    store::Error e;
    const auto other = store::Table::open(klanten().table()->path(), store::OpenMode::Shared, &e);
    ASSERT_TRUE(other) << s(e.reason);
    ASSERT_TRUE(other->lockAppends().ok());
    const std::pair<app::Language, const char *> cases[] = {
            {app::Language::Dutch, "een ander programma houdt klanten.dbf bezig"},
            {app::Language::French, "un autre programme occupe klanten.dbf"},
    };
    for (const auto &[language, text] : cases) {
        SCOPED_TRACE(text);
        ui.setLanguage(language);
        const qsizetype before = ui.messages().size();
        EXPECT_EQ(customers::klantedit(*ctx, 0), app::FormExit::Escape);
        EXPECT_EQ(ui.messages().mid(before), QStringList{QString::fromUtf8(text)});
    }
    other->unlockAppends();
}

} // namespace
} // namespace customerstest
