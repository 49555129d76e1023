// A rental window refused by the store says why in the screen's language.

#include "rental_fixture.h"
#include "rentalflows/contractform.h"

namespace rentaltest {
namespace {

class RentalRefusal : public RentalFixture
{};

// A contract number wider than the contract's number field.
TEST_F(RentalRefusal, ANewContractWhoseNumberDoesNotFitSaysWhyInTheScreensLanguage)
{
    const std::pair<app::Language, const char *> cases[] = {
            {app::Language::Dutch, "123456789 past niet in het veld HUURNR"},
            {app::Language::French, "123456789 ne tient pas dans le champ HUURNR"},
    };
    for (const auto &[language, text] : cases) {
        SCOPED_TRACE(text);
        ui.setLanguage(language);
        ctx->vars.zoekfc = 123456789;
        const qsizetype before = ui.messages().size();
        rental::huurcont(*ctx, rental::ContractMode::New, reader);
        EXPECT_EQ(ui.messages().mid(before), QStringList{QString::fromUtf8(text)});
        EXPECT_TRUE(host.shown.isEmpty()) << s(host.shown.join(u' '));
    }
}

} // namespace
} // namespace rentaltest
