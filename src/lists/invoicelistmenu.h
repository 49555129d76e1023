#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace config {
struct FcVar;
}

namespace lists {

enum class InvoiceListMode {
    Vehicle, // factlijst1
    General, // factlijst2: no vehicle columns, no Car-Pass
};

// The names of the list's operations on its current row, as the menu binds them.
namespace invoiceop {
inline const QString Wijzigfactuur = QStringLiteral("wijzigfactuur");
inline const QString Printenfactuur = QStringLiteral("printenfactuur");
inline const QString Herinnering = QStringLiteral("herinnering");
inline const QString Mailherinnering = QStringLiteral("mailherinnering");
inline const QString Verwijderfact = QStringLiteral("verwijderfact");
inline const QString Reorfactuur = QStringLiteral("reorfactuur");
inline const QString Alternplt = QStringLiteral("alternplt");
inline const QString Printreeks = QStringLiteral("printreeks");
inline const QString Wijzigklant = QStringLiteral("wijzigklant");
inline const QString Resetcarpass = QStringLiteral("resetcarpass");
} // namespace invoiceop

enum class InvoiceOp {
    Wijzigfactuur,
    Printenfactuur,
    Herinnering,
    Mailherinnering,
    Verwijderfact,
    Reorfactuur,
    Alternplt,
    Printreeks,
    Wijzigklant,
    Resetcarpass,
};

// The operation a menu name binds; none for a name the menu does not have.
std::optional<InvoiceOp> invoiceOperation(const QString &name);

struct InvoiceMenuItem
{
    QString operation;
    QString prompt;
    bool enabled = true;
};

// The right-click menu on an invoice of the given type and Car-Pass mark, in the language of
// the configuration; items that the configuration leaves out are not in the list at all.
QList<InvoiceMenuItem> invoiceListMenu(InvoiceListMode mode,
                                       const config::FcVar &fc,
                                       const QString &type,
                                       bool fccarpass);

} // namespace lists
