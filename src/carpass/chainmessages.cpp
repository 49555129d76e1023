#include "carpass/chainmessages.h"

#include <QDir>

namespace carpass::messages {

QString unreachable(bool french)
{
    return french ? QStringLiteral("Le serveur carpass n'est pas accissible. (Vous etes online? / "
                                   "Firewall / Virusscanner)")
                  : QStringLiteral("De carpass server is niet bereikbaar (Bent u online? / "
                                   "Firewall / Virusscanner)");
}

QString refusedCredentials(bool french)
{
    return french ? QStringLiteral("Carpass ID et/ou mot de passe ne sont pas correct")
                  : QStringLiteral("Carpass ID en het paswoord komen niet overeen of zijn niet "
                                   "juist");
}

QString passwordUnreadable(bool french)
{
    return french ? QStringLiteral("Le mot de passe car-pass n'a pas pu être lu; rien n'a été "
                                   "envoyé")
                  : QStringLiteral("Het car-pass paswoord kon niet gelezen worden; er werd niets "
                                   "verstuurd");
}

QString notConfigured(bool french, const QString &iniPath, const QStringList &keys)
{
    const QString file = QDir::toNativeSeparators(iniPath);
    return french ? QStringLiteral("Le service car-pass n'est pas configuré : remplissez ")
                            + keys.join(QStringLiteral(" et ")) + QStringLiteral(" dans ") + file
                            + QStringLiteral("; rien n'a été envoyé")
                  : QStringLiteral("De car-pass dienst is niet ingesteld: vul ")
                            + keys.join(QStringLiteral(" en ")) + QStringLiteral(" in in ") + file
                            + QStringLiteral("; er werd niets verstuurd");
}

} // namespace carpass::messages
